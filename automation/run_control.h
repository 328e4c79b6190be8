#pragma once

#include <cstdint>

#include "probe_slots.h"
#include "run_state.h"
#include "screen_services.h"

// The identifier of the first registered hotkey, Ctrl+Z: the only one that starts a run.
inline constexpr int32_t HOTKEY_FIRST_ID = 33001;

// Pixels from the board origin's x to the main window's left edge during a run.
inline constexpr int32_t WINDOW_SHIFT = 625;

// Handles one hotkey press. Any identifier but HOTKEY_FIRST_ID stops (and zeroes the counter) and
// returns at once. HOTKEY_FIRST_ID while stopped starts a run that lasts as long as this call:
// interval from the box, pointer as anchor, origin located, main window moved aside, board swept
// until stopped. Presses arriving during the run re-enter this function from the run's message pumps.
//
// When no board is found under the pointer, the run ends there: no window move, no click, and
// `stopped` is 1 again for the next start.
void HandleHotkey(RunState& run, ProbeSlots& slots, ScreenServices& screen, int32_t identifier);
