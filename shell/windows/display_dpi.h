#pragma once

#include <windows.h>

// Dots per inch of the screen that the program's pixels land on: 96 at 100 %, 144 at 150 %. The
// process is per-monitor DPI aware (see resources/tilvorn.manifest), so every figure here is in
// physical pixels. Each system function is looked up at its first use rather than imported, so the
// program still starts where it is missing: Windows 7 has no shcore.dll, and Windows before 10
// (1607) has neither GetDpiForWindow nor GetSystemMetricsForDpi.

// The effective DPI of the monitor that holds `point`, or of the nearest one; where the system
// has no DPI per monitor, the screen's own.
UINT DisplayDpiAt(POINT point);

// The DPI that `window` is drawn for: the system's own answer where it has one, else the DPI of
// the window's monitor.
UINT WindowDpi(HWND window);

// The screen's own DPI, LOGPIXELSX of the screen: what the system's stock objects are made for.
UINT ScreenDpi();

// A system metric (SM_CXICON, say) at `dpi`; where the system cannot tell it for a DPI, its value
// for the screen's own.
int SystemMetricAt(int index, UINT dpi);

// A length given at 96 DPI, at `dpi`: rounded to the nearest pixel, halves away from zero.
int ScaledForDpi(int length, UINT dpi);
