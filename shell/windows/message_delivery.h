#pragma once

#include <windows.h>

// Hands one message taken from the queue to its window, as the message loop and the run's message
// pumps both do: first to the keyboard handling of the window it is addressed to and of its parents
// up to the main window; when none of them consumes it, translated and dispatched. Window handlers,
// the hotkey handling among them, run nested inside this call.
void DeliverMessage(MSG& message);
