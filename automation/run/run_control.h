#pragma once

#include <cstdint>

#include "board_model.h"
#include "planned_run.h"
#include "probe_slots.h"
#include "run_state.h"
#include "screen_services.h"
#include "window_beside_board.h"

// The identifier of the first registered hotkey, Ctrl+Z: the only one that starts a run.
inline constexpr int32_t HOTKEY_FIRST_ID = 33001;
// The second registration's, Ctrl+X; any identifier but the first stops.
inline constexpr int32_t STOP_HOTKEY_ID = HOTKEY_FIRST_ID + 1;

// Handles one hotkey press. Any identifier but HOTKEY_FIRST_ID stops (and zeroes the counter) and
// returns at once. HOTKEY_FIRST_ID while stopped starts a run that lasts as long as this call:
// interval and mode from the window, pointer as anchor, origin located, the scale at which the
// board verifies chosen, main window moved aside by WINDOW_SHIFT at that scale, board swept (or
// cleared by a plan) until stopped. Presses arriving during the run re-enter this function from
// the run's message pumps: a start let through there after a stop runs a whole run on the same
// record, and once it has begun, the earlier run reads and clicks nothing more, and returns. A
// planned run plans with `budget`.
//
// When no board is found under the pointer, or none verifies at any scale, the run ends there: no
// window move, no click, and `stopped` is 1 again for the next start; the last call is the note
// that says why. A start that plays shows no note.
void HandleHotkey(RunState& run, ProbeSlots& slots, ScreenServices& screen, int32_t identifier,
                  PlanBudget budget = {});
