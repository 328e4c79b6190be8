#include "bitmap_scaling.h"

HBITMAP ScaledBitmap(HBITMAP source, int width, int height) {
    BITMAP size{};
    if (!GetObjectW(source, sizeof(size), &size) || width <= 0 || height <= 0) return nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (scaled && from && to) {
        const HGDIOBJ oldFrom = SelectObject(from, source);
        const HGDIOBJ oldTo = SelectObject(to, scaled);
        // HALFTONE wants the brush origin reset after the mode is set.
        SetStretchBltMode(to, HALFTONE);
        SetBrushOrgEx(to, 0, 0, nullptr);
        StretchBlt(to, 0, 0, width, height, from, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        SelectObject(to, oldTo);
        SelectObject(from, oldFrom);
    } else if (scaled) {
        DeleteObject(scaled);
        scaled = nullptr;
    }
    if (to) DeleteDC(to);
    if (from) DeleteDC(from);
    return scaled;
}
