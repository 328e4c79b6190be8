#include "run_control.h"

#include "board_model.h"
#include "board_sweep.h"
#include "interval_text.h"
#include "main_window_cover.h"
#include "planned_run.h"
#include "start_board.h"

void HandleHotkey(RunState& run, ProbeSlots& slots, ScreenServices& screen, int32_t identifier,
                  PlanBudget budget) {
    if (identifier != HOTKEY_FIRST_ID) {
        run.stopped = 1;
        run.eliminatedCount = 0;
        return;
    }
    if (run.stopped != 1) {
        return;  // a run is active; a second start changes nothing
    }

    run.intervalMs = IntervalFromText(screen.ReadIntervalText());
    run.planned = screen.ReadPlannedMode();
    run.eliminatedCount = 0;
    run.stopped = 0;
    run.anchor.x = screen.ReadCursorX();
    run.anchor.y = screen.ReadCursorY();
    run.origin = run.anchor;
    run.colours = ColourModel();
    run.lightParity = -1;
    ++run.runsBegun;
    run.unshown = UnshownClicks();
    screen.BeginRun();

    const StartBoard start = FindStartBoard(run, screen);
    if (start.leftByNestedRun) return;  // the record is the later run's: nothing of it is this run's to act on
    if (!start.board) {
        // No window move and no click; the next start tries again.
        run.stopped = 1;
        screen.ShowNote(start.why);
        return;
    }
    run.origin = start.board->origin;
    run.scale = start.board->scale;
    run.colours = start.board->colours;
    run.lightParity = start.board->lightParity;
    screen.SetMainWindowLeft(MainWindowLeftBeside(run.origin, run.scale));
    AwaitBoardUncovered(screen, run.origin, run.scale, start.hidden, run.colours);
    if (run.planned) {
        PlayPlannedRun(run, screen, budget);
    } else {
        SweepBoard(run, slots, screen);
    }
}
