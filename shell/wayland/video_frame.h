#pragma once

#include <cstdint>
#include <vector>

#include "screen_picture.h"
#include "screen_types.h"

// The pixel layouts a screen cast's frames may come in: four bytes a pixel, named by their order in
// memory; the fourth byte (padding or alpha) is never read, since a monitor shows no transparency.
enum class FrameFormat { BGRx, BGRA, RGBx };

// One frame of the screen cast, copied out of the stream's buffer: `height` rows of `stride` bytes.
struct VideoFrame {
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    FrameFormat format = FrameFormat::BGRx;
    std::vector<uint8_t> bytes;

    ScreenRect Extent() const { return {0, 0, width, height}; }
    // The pixel at (x, y) in the automation's COLORREF layout 0x00BBGGRR; COLOUR_INVALID outside.
    Colour At(int32_t x, int32_t y) const;
};

// Fills `picture` with the part of `region` that `frame` covers.
void TakePicture(const VideoFrame& frame, ScreenRect region, ScreenPicture& picture);

// How many pixels show another colour in `after` than in `before` (the fourth byte never counts);
// frames of other sizes differ everywhere, every pixel of the larger counted.
int64_t PixelsApart(const VideoFrame& before, const VideoFrame& after);
