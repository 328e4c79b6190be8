#include "planned_run.h"

#include <array>

#include "board_view.h"
#include "click_confirmation.h"
#include "click_planner.h"

namespace {

// Plans in slices, letting messages through between them. Nothing when a stop arrived meanwhile.
bool PlanInSlices(ClickPlanner& planner, RunState& run, ScreenServices& screen) {
    while (!planner.Search(PLAN_TRIES_PER_SLICE)) {
        screen.PumpPendingMessages();
        if (run.stopped != 0) return false;
    }
    return true;
}

}  // namespace

void PlayPlannedRun(RunState& run, ScreenServices& screen) {
    while (run.stopped == 0) {
        // The plan is made for, and clicked on, the board as it is placed now.
        const ScreenPoint origin = run.origin;
        const double scale = run.scale;
        const ColourModel colours = run.colours;
        const BoardView view = ReadBoardView(screen, origin, scale);
        ClickPlanner planner(view, colours);
        if (!PlanInSlices(planner, run, screen)) return;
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

            ClickAndConfirm(run, screen, SamplePoint(origin, click.column, click.row, scale), removal.count,
                            BoardRegion(origin, scale), std::span(bricks.data(), removal.count));
            screen.PumpPendingMessages();
            if (run.stopped != 0) return;

            if (!PlanBoard(ReadBoardView(screen, origin, scale), colours).SameCells(expected)) break;
        }
    }
}
