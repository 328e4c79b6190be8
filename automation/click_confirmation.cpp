#include "click_confirmation.h"

#include <algorithm>
#include <array>

#include "board_model.h"

namespace {

bool AnyStillShown(ScreenServices& screen, std::span<const ExpectedRemoval> bricks, const ColourModel& colours) {
    return std::any_of(bricks.begin(), bricks.end(), [&](const ExpectedRemoval& brick) {
        return colours.BrickOf(screen.CheckPixel(brick.at.x, brick.at.y)) == brick.colour;
    });
}

// Counts a click as shown or not; false when that ends the run.
bool CountShown(RunState& run, ScreenServices& screen, bool shown) {
    run.unshownClicks = shown ? 0 : run.unshownClicks + 1;
    if (run.unshownClicks < UNSHOWN_CLICKS_BOUND) return true;
    run.stopped = 1;
    screen.ShowNote(NothingToPlay::GameNotAnswering);
    return false;
}

}  // namespace

bool AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks,
                   const ColourModel& colours) {
    return LookUntil(screen, region, [&] { return !AnyStillShown(screen, bricks, colours); });
}

BoardInView ClickAndConfirm(RunState& run, ScreenServices& screen, ScreenPoint at, int32_t bricksRemoved,
                            ScreenRect board, std::span<const ExpectedRemoval> bricks) {
    run.eliminatedCount += bricksRemoved;
    screen.ClickAt(at.x, at.y);
    screen.PauseMs(run.intervalMs);
    bool shown = AwaitRemovals(screen, board, bricks, run.colours);
    std::array<ExpectedRemoval, 4> moved{};
    BoardInView seen = BoardInView::Unchanged;
    for (;;) {
        const ScreenPoint before = run.origin;
        const BoardInView now = KeepBoardInView(run, screen);
        if (now == BoardInView::Lost) return now;
        if (now != BoardInView::Moved) break;
        seen = now;
        // The page moved with the click's bricks on it, before or after it showed the click.
        const size_t count = std::min(bricks.size(), moved.size());
        for (size_t i = 0; i < count; ++i) {
            moved[i] = {{bricks[i].at.x + run.origin.x - before.x, bricks[i].at.y + run.origin.y - before.y},
                        bricks[i].colour};
        }
        bricks = std::span<const ExpectedRemoval>(moved.data(), count);
        shown = AwaitRemovals(screen, BoardRegion(run.origin, run.scale), bricks, run.colours) || shown;
    }
    return CountShown(run, screen, shown) ? seen : BoardInView::Lost;
}
