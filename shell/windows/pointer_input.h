#pragma once

#include <windows.h>

#include <cstdint>

#include "screen_types.h"

// A screen point as mouse_event's absolute coordinates: 0-65535 across `screen` (the virtual
// screen, so MOUSEEVENTF_VIRTUALDESK goes with it). Rounded up, so that the system's mapping back,
// whether it rounds down or to the nearest, gives the point itself on any screen narrower than
// 32,768 pixels.
struct AbsolutePoint {
    DWORD dx;
    DWORD dy;
};

AbsolutePoint Normalised(int32_t x, int32_t y, ScreenRect screen);

// The flags that make a button event act at the point it carries rather than wherever the pointer is.
constexpr DWORD AT_A_POINT = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
