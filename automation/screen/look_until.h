#pragma once

#include <cstdint>

#include "screen_services.h"

// How the screen is awaited to show something: a click's bricks gone, the board where the window
// lay. Browsers show a click from a few milliseconds to a few display frames (16 to 100 ms) after
// it; a second is ten times the slowest of those, and what a click that never shows (a covered
// board, a lost click) costs. When the clock moved during a look and its checks, as it always does
// during a look that costs a frame, the next look follows at once; otherwise a wait of
// CONFIRMATION_STEP_MS comes first, which holds cheap looks to about one a millisecond.
inline constexpr int64_t CONFIRMATION_BOUND_MS = 1000;
inline constexpr int32_t CONFIRMATION_STEP_MS = 1;

// Looks at `region` until `done()` holds after a look, for at most CONFIRMATION_BOUND_MS, waiting
// as above. Handles no window message. The latest look serves the reads that follow. Whether
// `done()` held: false once the bound has passed without it.
template <typename Done>
bool LookUntil(ScreenServices& screen, ScreenRect region, Done done) {
    int64_t lookBegan = screen.NowMs();
    const int64_t deadline = lookBegan + CONFIRMATION_BOUND_MS;
    // Waits that the clock did not see pass are counted, so that a clock that stands still cannot
    // hold the run here; on a real clock a wait of a step moves it.
    for (int64_t unseenWaits = 0;;) {
        screen.Look(region);
        if (done()) return true;
        const int64_t now = screen.NowMs();
        if (now >= deadline) return false;
        if (now != lookBegan) {
            lookBegan = now;
            continue;
        }
        if (unseenWaits >= CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS) return false;
        screen.WaitMs(CONFIRMATION_STEP_MS);
        lookBegan = screen.NowMs();
        if (lookBegan == now) ++unseenWaits;
    }
}
