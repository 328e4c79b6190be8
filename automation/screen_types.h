#pragma once

#include <cstdint>

// A point in screen pixels; the primary display's top-left corner is (0, 0).
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

// A rectangle of screen pixels: `width` columns from `left` and `height` rows from `top`.
struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool Contains(ScreenPoint point) const {
        return point.x >= left && point.y >= top && int64_t{point.x} - left < width &&
               int64_t{point.y} - top < height;
    }

    bool operator==(const ScreenRect&) const = default;
};

// A screen colour in the COLORREF layout 0x00BBGGRR, red in the low byte.
using Colour = int32_t;

// What a read gives for a point that no display covers (all 32 bits set).
inline constexpr Colour COLOUR_INVALID = -1;
