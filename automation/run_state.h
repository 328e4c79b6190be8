#pragma once

#include <cstdint>

#include "screen_types.h"

// The run record shared by the run control, the origin location and the sweep.
// Read and written on the window thread only; any field may change across PumpPendingMessages,
// because a nested hotkey press runs there.
struct RunState {
    int32_t stopped = 0;          // 1: no run is active; 0: a run is active
    int32_t intervalMs = 0;       // pause after each click
    int32_t eliminatedCount = 0;  // bricks counted as removed by the current run
    ScreenPoint anchor;           // the pointer position at the start of the run
    ScreenPoint origin;           // the board origin, once located
};

// The program's one run record, all zero at process start; the window's created handler sets
// `stopped` to 1.
RunState& TheRunState();
