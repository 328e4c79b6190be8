#include "exit_routine.h"

namespace {
void (*exitRoutine)() = nullptr;
}

void RegisterExitRoutine(void (*routine)()) {
    exitRoutine = routine;
}

void RunExitRoutine() {
    void (*routine)() = exitRoutine;
    exitRoutine = nullptr;
    if (routine) routine();
}
