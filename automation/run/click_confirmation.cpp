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

bool AnyStillShown(ScreenServices& screen, const UnshownClick& click, ScreenPoint origin, const ColourModel& colours) {
    std::array<ExpectedRemoval, 4> onScreen{};
    for (int32_t i = 0; i < click.bricks; ++i) {
        const ExpectedRemoval& brick = click.fromOrigin[i];
        onScreen[i] = {{brick.at.x + origin.x, brick.at.y + origin.y}, brick.colour};
    }
    return AnyStillShown(screen, std::span(onScreen.data(), click.bricks), colours);
}

// Tests the looked-at board for the earlier unshown clicks, newest first: the first that shows,
// late, is answered, and so are those before it.
void ForgetEarlierShown(RunState& run, ScreenServices& screen) {
    UnshownClicks& unshown = run.unshown;
    for (int32_t i = unshown.count; i-- > 0;) {
        if (AnyStillShown(screen, unshown.earlier[i], run.origin, run.colours)) continue;
        std::move(unshown.earlier.begin() + i + 1, unshown.earlier.begin() + unshown.count, unshown.earlier.begin());
        unshown.count -= i + 1;
        return;
    }
}

// Looks as AwaitRemovals does; each look that still shows one of `bricks` also tests the earlier
// unshown clicks.
bool AwaitClick(RunState& run, ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks) {
    return LookUntil(screen, region, [&] {
        if (!AnyStillShown(screen, bricks, run.colours)) return true;
        ForgetEarlierShown(run, screen);
        return false;
    });
}

// Counts the latest click, `bricks` on the board at the run's origin, as shown or not; false when
// that ends the run.
bool CountShown(RunState& run, ScreenServices& screen, bool shown, std::span<const ExpectedRemoval> bricks) {
    UnshownClicks& unshown = run.unshown;
    if (shown) {
        unshown.count = 0;
        return true;
    }
    if (unshown.count + 1 < UNSHOWN_CLICKS_BOUND) {
        UnshownClick& latest = unshown.earlier[unshown.count++];
        latest.bricks = static_cast<int32_t>(std::min(bricks.size(), latest.fromOrigin.size()));
        for (int32_t i = 0; i < latest.bricks; ++i) {
            latest.fromOrigin[i] = {{bricks[i].at.x - run.origin.x, bricks[i].at.y - run.origin.y}, bricks[i].colour};
        }
        return true;
    }
    unshown.count = 0;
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
    bool shown = AwaitClick(run, screen, board, bricks);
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
        shown = AwaitClick(run, screen, BoardRegion(run.origin, run.scale), bricks) || shown;
    }
    return CountShown(run, screen, shown, bricks) ? seen : BoardInView::Lost;
}
