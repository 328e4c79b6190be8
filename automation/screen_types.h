#pragma once

#include <cstdint>

// A point in screen pixels; the primary display's top-left corner is (0, 0).
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

// A screen colour in the COLORREF layout 0x00BBGGRR, red in the low byte.
using Colour = int32_t;

// What a read gives for a point that no display covers (all 32 bits set).
inline constexpr Colour COLOUR_INVALID = -1;
