#include "run_control.h"

#include "board_model.h"
#include "board_sweep.h"
#include "interval_text.h"
#include "origin_location.h"

void HandleHotkey(RunState& run, ProbeSlots& slots, ScreenServices& screen, int32_t identifier) {
    if (identifier != HOTKEY_FIRST_ID) {
        run.stopped = 1;
        run.eliminatedCount = 0;
        return;
    }
    if (run.stopped != 1) {
        return;  // a run is active; a second start changes nothing
    }

    run.intervalMs = IntervalFromText(screen.ReadIntervalText());
    run.eliminatedCount = 0;
    run.stopped = 0;
    run.anchor.x = screen.ReadCursorX();
    run.anchor.y = screen.ReadCursorY();
    run.origin = run.anchor;

    if (!LocateBoardOrigin(run, screen)) {
        run.stopped = 1;
        return;
    }
    screen.SetMainWindowLeft(ToIntTowardZero(static_cast<double>(run.origin.x) + WINDOW_SHIFT));
    SweepBoard(run, slots, screen);
}
