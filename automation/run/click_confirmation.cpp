#include "click_confirmation.h"

#include <algorithm>
#include <array>

#include "board_model.h"
#include "board_view.h"
#include "click_rule.h"
#include "run_board_check.h"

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

// A click's cell and bricks, kept where the board lies now.
struct ClickedCell {
    ScreenPoint at;
    std::array<ExpectedRemoval, 4> bricks{};
    size_t count = 0;

    ClickedCell(ScreenPoint point, std::span<const ExpectedRemoval> removed) : at(point) {
        count = std::min(removed.size(), bricks.size());
        std::copy_n(removed.begin(), count, bricks.begin());
    }
    std::span<const ExpectedRemoval> Bricks() const { return {bricks.data(), count}; }
    // The board moved from `from` to `to`, with the cell and its bricks on it.
    void Follow(ScreenPoint from, ScreenPoint to) {
        const auto shifted = [&](ScreenPoint point) { return ScreenPoint{point.x + to.x - from.x, point.y + to.y - from.y}; };
        at = shifted(at);
        for (size_t i = 0; i < count; ++i) bricks[i].at = shifted(bricks[i].at);
    }
};

// Counts the bricks, clicks, pauses and awaits the bricks gone, following the board wherever it
// went meanwhile. `shown` says whether a look showed them gone; `outOfView` whether the board was
// covered or vanished for a while after the click.
//
// A look at a board that is out of view proves nothing about the click: a window over the bricks
// hides them as well as their removal would. Once such a board is back, wherever it is, the bricks
// are awaited again there, and that await alone says whether the click showed. A board that only
// moved, with nothing over it, showed its bricks at the one place or the other.
BoardInView ClickAndAwait(RunState& run, ScreenServices& screen, ClickedCell& click, int32_t bricksRemoved,
                          ScreenRect board, bool& shown, bool& outOfView) {
    run.eliminatedCount += bricksRemoved;
    screen.ClickAt(click.at.x, click.at.y);
    screen.PauseMs(run.intervalMs);
    shown = AwaitClick(run, screen, board, click.Bricks());
    outOfView = false;
    BoardInView seen = BoardInView::Unchanged;
    for (;;) {
        const ScreenPoint before = run.origin;
        bool hidden = false;
        const BoardInView now = KeepBoardInView(run, screen, {}, &hidden);
        if (now == BoardInView::Lost) return now;
        if (now == BoardInView::Unchanged && !hidden) break;
        if (now == BoardInView::Moved) {
            seen = now;
            click.Follow(before, run.origin);
        }
        outOfView = outOfView || hidden;
        const bool there = AwaitClick(run, screen, BoardRegion(run.origin, run.scale), click.Bricks());
        shown = hidden ? there : there || shown;
    }
    return seen;
}

// The cell whose sample point `at` is, on the run's board; -1 for none.
int32_t CellIndexAt(const RunState& run, ScreenPoint at) {
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        if (SamplePoint(run.origin, ColumnOfIndex(index), RowOfIndex(index), run.scale) == at) return index;
    }
    return -1;
}

// Whether the latest look shows the click's cell as it was when it was clicked, by the sweep's own
// walk: the run's board, the cell empty, and out from it nothing but the board up to its four
// nearest bricks, which remove exactly the click's bricks, in their colours. Read as checks of the
// look, as the confirmation reads it.
bool ClickableAgain(ScreenServices& screen, const RunState& run, const ClickedCell& click) {
    const int32_t cell = CellIndexAt(run, click.at);
    if (cell < 0 || !LookShowsRunBoard(screen, run)) return false;
    if (!run.colours.IsEmptyCell(screen.CheckPixel(click.at.x, click.at.y))) return false;
    // Up, down, right and left, as the probes go.
    constexpr std::array<ScreenPoint, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    MetBricks met = {1, 2, 3, 4};
    std::array<ScreenPoint, 4> metAt{};
    for (size_t direction = 0; direction < STEPS.size(); ++direction) {
        const ScreenPoint step = STEPS[direction];
        for (int32_t column = ColumnOfIndex(cell) + step.x, row = RowOfIndex(cell) + step.y;
             column >= 1 && column <= BOARD_COLUMNS && row >= 1 && row <= BOARD_ROWS; column += step.x, row += step.y) {
            const ScreenPoint point = SamplePoint(run.origin, column, row, run.scale);
            const Colour colour = screen.CheckPixel(point.x, point.y);
            const Colour brick = run.colours.BrickOf(colour);
            if (brick != NO_GAME_COLOUR) {
                met[direction] = brick;
                metAt[direction] = point;
                break;
            }
            if (colour != COLOUR_INVALID && !run.colours.IsEmptyCell(colour)) return false;
        }
    }
    if (BricksRemovedForPairCount(CountEqualPairs(met)) == 0) return false;
    const std::array<bool, 4> removes = RemovedDirections(met);
    const std::span<const ExpectedRemoval> bricks = click.Bricks();
    size_t removed = 0;
    for (size_t direction = 0; direction < met.size(); ++direction) {
        if (!removes[direction]) continue;
        const bool theClicks = std::any_of(bricks.begin(), bricks.end(), [&](const ExpectedRemoval& brick) {
            return brick.at == metAt[direction] && brick.colour == met[direction];
        });
        if (!theClicks) return false;
        ++removed;
    }
    return removed == bricks.size();
}

}  // namespace

bool AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks,
                   const ColourModel& colours) {
    return LookUntil(screen, region, [&] { return !AnyStillShown(screen, bricks, colours); });
}

BoardInView ClickAndConfirm(RunState& run, ScreenServices& screen, ScreenPoint at, int32_t bricksRemoved,
                            ScreenRect board, std::span<const ExpectedRemoval> bricks) {
    const uint32_t begunAs = run.runsBegun;
    ClickedCell click(at, bricks);
    bool shown = false;
    bool outOfView = false;
    BoardInView seen = ClickAndAwait(run, screen, click, bricksRemoved, board, shown, outOfView);
    if (seen == BoardInView::Lost) return seen;
    if (!shown && outOfView) {
        // The board came back with the click's bricks still on it: the window that lay over the
        // board most likely came just before the click, too late for the look the click was
        // decided from, and took it. Where the board still shows the cell as it was, the cell is
        // clicked once more, counted and paused as any click, and that click's confirmation says
        // whether the cell showed. Messages go through first, as after any click.
        screen.PumpPendingMessages();
        if (run.stopped != 0 || LeftByNestedRun(run, begunAs)) return BoardInView::Lost;
        if (ClickableAgain(screen, run, click)) {
            bool again = false;
            const BoardInView then =
                ClickAndAwait(run, screen, click, bricksRemoved, BoardRegion(run.origin, run.scale), shown, again);
            if (then == BoardInView::Lost) return then;
            if (then == BoardInView::Moved) seen = then;
        }
    }
    return CountShown(run, screen, shown, click.Bricks()) ? seen : BoardInView::Lost;
}
