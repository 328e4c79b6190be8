#pragma once

#include <windows.h>

// GetDC, ReleaseDC and GetPixel, each bound by name from the system's own libraries at its first call
// and kept bound for the rest of the run (see system_libraries.h). A function that cannot be bound
// ends the program at that first call with a fatal error naming it.
HDC ScreenGetDC(HWND window);
int ScreenReleaseDC(HWND window, HDC context);
COLORREF ScreenGetPixel(HDC context, int x, int y);
