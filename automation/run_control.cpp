#include "run_control.h"

#include "board_model.h"
#include "board_sweep.h"
#include "interval_text.h"
#include "origin_location.h"
#include "scale_choice.h"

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
    screen.BeginRun();

    if (!LocateBoardOrigin(run, screen)) {
        run.stopped = 1;
        return;
    }
    // A page that merely holds the light shade is no board at any scale: then nothing moves.
    const ScreenRect hidden = HiddenByMainWindow(screen);
    const std::optional<double> scale = ChooseScale(screen, run.origin, run.anchor, hidden);
    if (!scale) {
        run.stopped = 1;
        return;
    }
    run.scale = *scale;
    screen.SetMainWindowLeft(ToIntTowardZero(static_cast<double>(run.origin.x) + WINDOW_SHIFT * run.scale));
    AwaitBoardUncovered(screen, run.origin, run.scale, hidden);
    if (run.planned) {
        PlayPlannedRun(run, screen, budget);
    } else {
        SweepBoard(run, slots, screen);
    }
}
