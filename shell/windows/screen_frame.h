#pragma once

#include <windows.h>

#include <cstdint>

#include "screen_types.h"

// The rectangle that the whole-screen context covers: every display, the primary's top-left at (0, 0).
ScreenRect VirtualScreen();

// One capture of a region of the screen, kept in memory so that reads inside the region cost no
// trip to the display: a 32-bit top-down DIB section selected into a memory context of its own,
// made at the first capture, grown when a larger region is asked, and kept until Free. Which reads
// a capture serves, and until when, is the services' frame rule (FramedScreen). Used on the window
// thread only.
class ScreenFrame {
public:
    ScreenFrame() = default;
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;
    ~ScreenFrame() { Free(); }

    // Makes room for a capture of `region`'s size, so that a capture timed afterwards times the
    // copy alone. False when the memory cannot be had.
    bool Reserve(ScreenRect region);

    // Copies the part of `region` that `screen` (the virtual screen) covers from `source` with one
    // BitBlt. False when the memory cannot be had or the copy fails.
    bool Capture(HDC source, ScreenRect region, ScreenRect screen);

    // The part of the latest capture's region that the screen covers, possibly empty.
    ScreenRect Copied() const { return copied_; }

    // A point of the latest capture's region, as GetPixel gave it then: COLORREF, or COLOUR_INVALID
    // off the screen.
    Colour At(int32_t x, int32_t y) const;

    // Gives the memory back.
    void Free();

private:
    ScreenRect copied_;  // the part of the latest capture's region that the screen covers
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ replaced_ = nullptr;  // what the memory context held before the bitmap
    const uint32_t* pixels_ = nullptr;
    int32_t width_ = 0;  // the bitmap's size; rows are width_ pixels apart
    int32_t height_ = 0;
};
