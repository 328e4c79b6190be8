#pragma once

#include <cstdint>

// The running Tilvorn's end of `tilvorn --start` / `--stop` (control_bus.h): a start or a stop
// taken from the session bus goes to `handler` as the matching hotkey's identifier would
// (HOTKEY_FIRST_ID, STOP_HOTKEY_ID), after the caller has had its answer, from Qt's event loop or
// from a run's pump of it, nested there as a hotkey press is. Window thread only, under a
// QApplication.

// Takes the name on the session bus; false (and a line on standard error) when there is no bus to
// reach, or when another Tilvorn holds the name already. The program runs on either way, its
// hotkeys still working.
bool OfferControlOnSessionBus(void (*handler)(int32_t identifier));
