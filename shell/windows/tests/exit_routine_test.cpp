#include "exit_routine.h"

#include <gtest/gtest.h>

namespace {

int runs = 0;

TEST(ExitRoutine, RunsTheRegisteredRoutineOnce) {
    RunExitRoutine();  // nothing registered: nothing to run
    RegisterExitRoutine([] { ++runs; });
    RunExitRoutine();
    RunExitRoutine();
    EXPECT_EQ(runs, 1);
}

}  // namespace
