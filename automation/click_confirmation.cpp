#include "click_confirmation.h"

#include <algorithm>

namespace {

bool AnyStillShown(ScreenServices& screen, std::span<const ExpectedRemoval> bricks, const ColourModel& colours) {
    return std::any_of(bricks.begin(), bricks.end(), [&](const ExpectedRemoval& brick) {
        return colours.BrickOf(screen.CheckPixel(brick.at.x, brick.at.y)) == brick.colour;
    });
}

}  // namespace

void AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks,
                   const ColourModel& colours) {
    LookUntil(screen, region, [&] { return !AnyStillShown(screen, bricks, colours); });
}

void ClickAndConfirm(RunState& run, ScreenServices& screen, ScreenPoint at, int32_t bricksRemoved,
                     ScreenRect board, std::span<const ExpectedRemoval> bricks) {
    run.eliminatedCount += bricksRemoved;
    screen.ClickAt(at.x, at.y);
    screen.PauseMs(run.intervalMs);
    AwaitRemovals(screen, board, bricks, run.colours);
}
