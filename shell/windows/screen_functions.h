#pragma once

#include <windows.h>

// The functions that read the screen, each bound by name from the system's own libraries at its
// first call and kept bound for the rest of the run (see system_libraries.h): GetDC, ReleaseDC and
// GetPixel for reads pixel by pixel; BitBlt, GdiFlush and the memory context and DIB section
// functions for frames. A function that cannot be bound ends the program at that first call with a
// fatal error naming it.
HDC ScreenGetDC(HWND window);
int ScreenReleaseDC(HWND window, HDC context);
COLORREF ScreenGetPixel(HDC context, int x, int y);

BOOL ScreenBitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                  DWORD operation);
BOOL ScreenGdiFlush();
HDC ScreenCreateCompatibleDC(HDC context);
BOOL ScreenDeleteDC(HDC context);
HBITMAP ScreenCreateDIBSection(HDC context, const BITMAPINFO* info, UINT usage, void** bits);
HGDIOBJ ScreenSelectObject(HDC context, HGDIOBJ object);
BOOL ScreenDeleteObject(HGDIOBJ object);
