#pragma once

#include <cstdint>

#include "screen_services.h"

// The wait between two looks while the screen is awaited to show something, and the longest it may
// take. Browsers show a click one to a few display frames later (16 to 100 ms); a second is ten
// times the slowest of those, and what a click that never shows (a covered board, a lost click)
// costs.
inline constexpr int32_t CONFIRMATION_STEP_MS = 10;
inline constexpr int64_t CONFIRMATION_BOUND_MS = 1000;

// Looks at `region` until `done()` holds after a look, waiting CONFIRMATION_STEP_MS between looks,
// for at most CONFIRMATION_BOUND_MS. Handles no window message. The latest look serves the reads
// that follow.
template <typename Done>
void LookUntil(ScreenServices& screen, ScreenRect region, Done done) {
    const int64_t deadline = screen.NowMs() + CONFIRMATION_BOUND_MS;
    // Counted as well as timed, so that a clock that stands still cannot hold the run here.
    for (int64_t waits = 0;; ++waits) {
        screen.Look(region);
        if (done() || screen.NowMs() >= deadline) return;
        if (waits >= CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS) return;
        screen.WaitMs(CONFIRMATION_STEP_MS);
    }
}
