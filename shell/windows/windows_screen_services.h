#pragma once

#include "screen_services.h"

// The program's ScreenServices on Windows: the live screen through a whole-screen device context,
// the real pointer and left button, the window thread's message queue, and the main window's
// interval box and position. One process-wide instance; every call on the window thread.
ScreenServices& WindowsScreenServices();

// The furthest that SetMainWindowLeft moves the main window's left edge either way.
inline constexpr int32_t MAIN_WINDOW_LEFT_LIMIT = 32627;

// What ReadCursorX and ReadCursorY give when the system cannot tell where the pointer is (GetCursorPos
// fails, as on a desktop that the program may not read): a coordinate no display covers, so a start
// finds no board there and ends without clicking.
inline constexpr int32_t POINTER_UNKNOWN = INT32_MIN;
