#include "planned_run.h"

#include <algorithm>
#include <array>

#include "board_sweep.h"
#include "board_view.h"
#include "click_confirmation.h"

namespace {

// Plans in slices, letting messages through between them. Nothing when a stop arrived meanwhile.
bool PlanInSlices(ClickPlanner& planner, int32_t triesPerSlice, RunState& run, ScreenServices& screen) {
    while (!planner.Search(triesPerSlice)) {
        screen.PumpPendingMessages();
        if (run.stopped != 0) return false;
    }
    return true;
}

}  // namespace

void PlayPlannedRun(RunState& run, ScreenServices& screen, PlanBudget budget) {
    const int32_t triesPerSlice = std::max(budget.triesPerSlice, 1);
    while (run.stopped == 0) {
        // The plan is made for, and clicked on, the board as it is placed now.
        const ScreenPoint origin = run.origin;
        const double scale = run.scale;
        const BoardView view = ReadBoardView(screen, origin, scale);
        ClickPlanner planner(view, budget.tries);
        if (!PlanInSlices(planner, triesPerSlice, run, screen)) return;
        if (planner.Best().empty()) {
            run.stopped = 1;  // no allowed click is left
            return;
        }

        PlanBoard expected(view);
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

            const ScreenPoint at = SamplePoint(origin, click.column, click.row, scale);
            run.eliminatedCount += removal.count;
            screen.ClickAt(at.x, at.y);
            screen.PauseMs(run.intervalMs);
            AwaitRemovals(screen, BoardRegion(origin, scale), std::span(bricks.data(), removal.count));
            screen.PumpPendingMessages();
            if (run.stopped != 0) return;

            if (!PlanBoard(ReadBoardView(screen, origin, scale)).SameCells(expected)) break;
        }
    }
}
