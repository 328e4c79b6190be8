#pragma once

#include <array>
#include <cstdint>

#include "colour_model.h"
#include "screen_types.h"

// When the counter is at or above this at the top of a column (or before a planned click), the run
// stops. A game deals 200 bricks, so a run whose clicks all removed what it counted never reaches it.
inline constexpr int32_t ELIMINATION_BUDGET = 214;

// A brick that a click should remove: where a probe met it, and the game's colour it showed there.
struct ExpectedRemoval {
    ScreenPoint at;
    Colour colour;
};

// The bricks of one click that no look has shown gone yet, each where it lies from the board's
// origin, so that they are found again after the board moved.
struct UnshownClick {
    std::array<ExpectedRemoval, 4> fromOrigin{};
    int32_t bricks = 0;
};

// The clicks in a row that no look has shown, oldest first: the latest of them is the one still
// being confirmed, and only the earlier ones are kept, since one more unshown ends the run.
struct UnshownClicks {
    std::array<UnshownClick, 2> earlier{};
    int32_t count = 0;  // of the clicks in a row unshown, at most earlier.size()
};

// The run record shared by the run control, the origin location, the scale choice and the sweep.
// Read and written on the window thread only; any field may change across PumpPendingMessages,
// because a nested hotkey press runs there.
struct RunState {
    int32_t stopped = 0;          // 1: no run is active; 0: a run is active
    int32_t intervalMs = 0;       // pause after each click
    int32_t eliminatedCount = 0;  // bricks counted as removed by the current run
    ScreenPoint anchor;           // the pointer position at the start of the run
    ScreenPoint origin;           // the board origin, once located
    double scale = 1.0;           // screen pixels per pixel of the game's page, once the board verified
    ColourModel colours;          // how the screen shows the game's colours, once the board verified
    int32_t lightParity = -1;     // the parity of column + row whose empty cells show the light shade,
                                  // once the board verified; -1 while no board has
    bool planned = false;         // this run clears the board by a plan instead of the column sweep
    uint32_t runsBegun = 0;       // how many starts have begun a run (LeftByNestedRun)
    UnshownClicks unshown;        // the run's latest clicks in a row whose bricks no look has shown gone
};

// Whether the run that began when `runsBegun` was `begunAs` has been left by a run begun since, in
// one of its pumps: a stop and a start there run a whole run on this same record. The record is then
// that run's, origin, scale and colours included, so the earlier run reads and clicks nothing more
// from it and returns.
inline bool LeftByNestedRun(const RunState& run, uint32_t begunAs) {
    return run.runsBegun != begunAs;
}

// The program's one run record, all zero at process start but for the scale; the window's created
// handler sets `stopped` to 1.
RunState& TheRunState();
