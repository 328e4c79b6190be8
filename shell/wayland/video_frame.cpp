#include "video_frame.h"

#include <algorithm>

Colour VideoFrame::At(int32_t x, int32_t y) const {
    if (!Extent().Contains({x, y})) return COLOUR_INVALID;
    const uint8_t* pixel = bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4;
    const bool blueFirst = format != FrameFormat::RGBx;
    const uint32_t red = blueFirst ? pixel[2] : pixel[0];
    const uint32_t green = pixel[1];
    const uint32_t blue = blueFirst ? pixel[0] : pixel[2];
    return static_cast<Colour>(red | green << 8 | blue << 16);
}

void TakePicture(const VideoFrame& frame, ScreenRect region, ScreenPicture& picture) {
    picture.Take(Overlap(region, frame.Extent()), [&](int32_t x, int32_t y) { return frame.At(x, y); });
}

int64_t PixelsApart(const VideoFrame& before, const VideoFrame& after) {
    if (before.width != after.width || before.height != after.height) {
        return std::max<int64_t>(int64_t{before.width} * before.height, int64_t{after.width} * after.height);
    }
    int64_t apart = 0;
    for (int32_t y = 0; y < after.height; ++y) {
        for (int32_t x = 0; x < after.width; ++x) apart += before.At(x, y) != after.At(x, y) ? 1 : 0;
    }
    return apart;
}
