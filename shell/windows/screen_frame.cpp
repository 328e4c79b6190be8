#include "screen_frame.h"

#include <algorithm>

#include "screen_functions.h"

ScreenRect VirtualScreen() {
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool ScreenFrame::Reserve(ScreenRect region) {
    if (region.width <= width_ && region.height <= height_) return true;
    const int32_t width = std::max(region.width, width_);
    const int32_t height = std::max(region.height, height_);
    Free();
    memory_ = ScreenCreateCompatibleDC(nullptr);
    if (!memory_) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = ScreenCreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits);
    if (!bitmap_ || !bits) {
        Free();
        return false;
    }
    replaced_ = ScreenSelectObject(memory_, bitmap_);
    pixels_ = static_cast<const uint32_t*>(bits);
    width_ = width;
    height_ = height;
    return true;
}

bool ScreenFrame::Capture(HDC source, ScreenRect region, ScreenRect screen) {
    // Reserve may free and make the memory anew, which forgets what was copied before.
    copied_ = {};
    const ScreenRect part = Overlap(region, screen);
    if (part.width > 0 && part.height > 0) {
        if (!Reserve(part)) return false;
        // SRCCOPY alone, the copy whose reads equal GetPixel's; adding CAPTUREBLT (layered
        // windows) made a capture about twenty times slower under Wine.
        if (!ScreenBitBlt(memory_, 0, 0, part.width, part.height, source, part.left, part.top, SRCCOPY)) {
            return false;
        }
        // GDI may batch the copy; the bits are read directly, so it must have landed.
        ScreenGdiFlush();
    }
    copied_ = part;
    return true;
}

Colour ScreenFrame::At(int32_t x, int32_t y) const {
    if (!copied_.Contains({x, y})) return COLOUR_INVALID;
    const uint32_t pixel =
        pixels_[static_cast<size_t>(y - copied_.top) * static_cast<size_t>(width_) + (x - copied_.left)];
    // A DIB pixel is 0x00RRGGBB (its top byte undefined after a copy); a COLORREF is 0x00BBGGRR.
    return static_cast<Colour>(((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF));
}

void ScreenFrame::Free() {
    copied_ = {};
    if (memory_ && replaced_) ScreenSelectObject(memory_, replaced_);
    if (bitmap_) ScreenDeleteObject(bitmap_);
    if (memory_) ScreenDeleteDC(memory_);
    memory_ = nullptr;
    bitmap_ = nullptr;
    replaced_ = nullptr;
    pixels_ = nullptr;
    width_ = 0;
    height_ = 0;
}
