#include "planned_run.h"

#include <algorithm>
#include <array>

#include "board_view.h"
#include "click_confirmation.h"
#include "click_planner.h"
#include "run_board_check.h"

namespace {

// Whether the run goes on after a pump: no stop let through, and no run begun there.
bool GoesOnAfterPump(const RunState& run, uint32_t begunAs) {
    return run.stopped == 0 && !LeftByNestedRun(run, begunAs);
}

// Plans in slices, letting messages through between them. Nothing when a stop arrived meanwhile.
bool PlanInSlices(ClickPlanner& planner, int32_t triesPerSlice, RunState& run, uint32_t begunAs,
                  ScreenServices& screen) {
    while (!planner.Search(triesPerSlice)) {
        screen.PumpPendingMessages();
        if (!GoesOnAfterPump(run, begunAs)) return false;
    }
    return true;
}

// Every point on the screen; one off it cannot be read, and the plan passes over it as over a cell
// that is neither.
bool EveryPointShown(const BoardView& view, const ColourModel& colours) {
    return std::all_of(view.begin(), view.end(), [&](Colour colour) {
        return colour == COLOUR_INVALID || colours.IsEmptyCell(colour) || colours.IsBrick(colour);
    });
}

// Looks at the run's board and reads every sample point. On a board that the run's start verified,
// the look must pass the check, and as a plan crosses every cell, each point on the screen must
// show a shade or a brick: else the run follows the board or waits for it (board_follow.h). False
// when the run has ended meanwhile.
bool LookAndRead(RunState& run, ScreenServices& screen, BoardView& view) {
    screen.Look(BoardRegion(run.origin, run.scale));
    if (KeepBoardInView(run, screen) == BoardInView::Lost) return false;
    view = ReadLookedAtBoard(screen, run.origin, run.scale);
    if (run.lightParity < 0 || EveryPointShown(view, run.colours)) return true;
    return KeepBoardInView(run, screen, [&] {
               view = ReadLookedAtBoard(screen, run.origin, run.scale);
               return LookShowsRunBoard(screen, run) && EveryPointShown(view, run.colours);
           }) != BoardInView::Lost;
}

}  // namespace

void PlayPlannedRun(RunState& run, ScreenServices& screen, PlanBudget budget) {
    const int32_t triesPerSlice = std::max(budget.triesPerSlice, 1);
    const uint32_t begunAs = run.runsBegun;
    while (run.stopped == 0) {
        // The plan is made for, and clicked on, the board as it is placed now; when the board moves,
        // the same plan goes on at its new place.
        BoardView view{};
        if (!LookAndRead(run, screen, view)) return;
        ScreenPoint origin = run.origin;
        const double scale = run.scale;
        const ColourModel colours = run.colours;
        ClickPlanner planner(view, colours, budget.tries);
        if (!PlanInSlices(planner, triesPerSlice, run, begunAs, screen)) return;
        if (planner.Best().empty()) {
            run.stopped = 1;  // no allowed click is left
            return;
        }

        PlanBoard expected(view, colours);
        for (const PlannedClick& click : planner.Best()) {
            if (run.eliminatedCount >= ELIMINATION_BUDGET) run.stopped = 1;
            if (run.stopped != 0) return;

            const PlanBoard::Removal removal = expected.RemovalAt(CellIndex(click.column, click.row));
            std::array<ExpectedRemoval, 4> bricks{};
            for (int32_t i = 0; i < removal.count; ++i) {
                const int32_t cell = removal.cells[i];
                bricks[i] = {SamplePoint(origin, ColumnOfIndex(cell), RowOfIndex(cell), scale),
                             expected.ColourAt(cell)};
            }
            expected.Remove(removal);

            const BoardInView board =
                ClickAndConfirm(run, screen, SamplePoint(origin, click.column, click.row, scale), removal.count,
                                BoardRegion(origin, scale), std::span(bricks.data(), removal.count));
            if (board == BoardInView::Lost) return;
            if (board == BoardInView::Moved) origin = run.origin;
            screen.PumpPendingMessages();
            if (!GoesOnAfterPump(run, begunAs)) return;

            BoardView now{};
            if (!LookAndRead(run, screen, now)) return;
            origin = run.origin;
            if (!PlanBoard(now, colours).SameCells(expected)) break;
        }
    }
}
