#pragma once

#include <algorithm>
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

// The overlap of two rectangles, empty (zero width or height) when they do not meet. The edges are
// summed in 64 bits, so that a rectangle reaching past the int32_t range still clips right.
inline ScreenRect Overlap(ScreenRect a, ScreenRect b) {
    const int64_t left = std::max(a.left, b.left);
    const int64_t top = std::max(a.top, b.top);
    const int64_t right = std::min(int64_t{a.left} + a.width, int64_t{b.left} + b.width);
    const int64_t bottom = std::min(int64_t{a.top} + a.height, int64_t{b.top} + b.height);
    if (right <= left || bottom <= top) return {};
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
            static_cast<int32_t>(bottom - top)};
}

// A screen colour in the COLORREF layout 0x00BBGGRR, red in the low byte.
using Colour = int32_t;

// What a read gives for a point that no display covers (all 32 bits set).
inline constexpr Colour COLOUR_INVALID = -1;
