#include "click_confirmation.h"

#include <algorithm>

namespace {

bool AnyStillShown(ScreenServices& screen, std::span<const ExpectedRemoval> bricks) {
    return std::any_of(bricks.begin(), bricks.end(), [&](const ExpectedRemoval& brick) {
        return screen.CheckPixel(brick.at.x, brick.at.y) == brick.colour;
    });
}

}  // namespace

void AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks) {
    const int64_t deadline = screen.NowMs() + CONFIRMATION_BOUND_MS;
    // Counted as well as timed, so that a clock that stands still cannot hold the run here.
    for (int64_t waits = 0;; ++waits) {
        screen.Look(region);
        if (!AnyStillShown(screen, bricks) || screen.NowMs() >= deadline) return;
        if (waits >= CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS) return;
        screen.WaitMs(CONFIRMATION_STEP_MS);
    }
}
