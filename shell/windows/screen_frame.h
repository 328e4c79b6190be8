#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "screen_types.h"

// The rectangle that the whole-screen context covers: every display, the primary's top-left at (0, 0).
ScreenRect VirtualScreen();

// One capture of a region of the screen, kept in memory so that reads inside the region cost no
// trip to the display: a 32-bit top-down DIB section selected into a memory context of its own,
// made at the first capture, grown when a larger region is asked, and kept until Free. Used on
// the window thread only.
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
    // BitBlt. The frame then holds `region`, its points off the screen included. False, holding
    // nothing, when the memory cannot be had or the copy fails.
    bool Capture(HDC source, ScreenRect region, ScreenRect screen);

    bool Holds(int32_t x, int32_t y) const { return region_ && region_->Contains({x, y}); }

    // The part of the held region that the screen covers; empty when the frame holds nothing.
    ScreenRect Copied() const { return region_ ? copied_ : ScreenRect{}; }

    // A point the frame holds, as GetPixel gives it: COLORREF, or COLOUR_INVALID off the screen.
    Colour At(int32_t x, int32_t y) const;

    // Holds nothing from here on; the memory stays for the next capture.
    void Drop() { region_.reset(); }

    // Holds nothing and gives the memory back.
    void Free();

private:
    std::optional<ScreenRect> region_;  // what the latest capture was asked for
    ScreenRect copied_;                 // the part of it that the screen covers, possibly empty
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ replaced_ = nullptr;  // what the memory context held before the bitmap
    const uint32_t* pixels_ = nullptr;
    int32_t width_ = 0;  // the bitmap's size; rows are width_ pixels apart
    int32_t height_ = 0;
};
