#include "run_state.h"

RunState& TheRunState() {
    static RunState runState;
    return runState;
}
