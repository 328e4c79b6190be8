#pragma once

#include <cstddef>
#include <vector>

#include "screen_types.h"

// A region of the screen captured at once: what it showed at one moment, read afterwards from
// memory. Only the part that the screen covers is kept; every point outside it is off the screen.
struct ScreenPicture {
    ScreenRect covered;          // the captured region's part that the screen covers
    std::vector<Colour> pixels;  // covered's pixels, row by row from its top-left corner

    bool Holds(ScreenPoint point) const { return covered.Contains(point); }
    // COLOUR_INVALID where the picture holds nothing.
    Colour At(ScreenPoint point) const {
        if (!covered.Contains(point)) return COLOUR_INVALID;
        return pixels[static_cast<size_t>(point.y - covered.top) * static_cast<size_t>(covered.width) +
                      static_cast<size_t>(point.x - covered.left)];
    }
    // Makes room for `part` and forgets what was held.
    void Resize(ScreenRect part) {
        covered = part.width > 0 && part.height > 0 ? part : ScreenRect{};
        pixels.assign(static_cast<size_t>(covered.width) * static_cast<size_t>(covered.height), COLOUR_INVALID);
    }
    // Holds `part` as `pixelAt(x, y)` shows each of its points.
    template <typename PixelAt>
    void Take(ScreenRect part, PixelAt pixelAt) {
        Resize(part);
        for (int32_t y = covered.top; y < covered.top + covered.height; ++y) {
            for (int32_t x = covered.left; x < covered.left + covered.width; ++x) Pixel({x, y}) = pixelAt(x, y);
        }
    }
    Colour& Pixel(ScreenPoint point) {
        return pixels[static_cast<size_t>(point.y - covered.top) * static_cast<size_t>(covered.width) +
                      static_cast<size_t>(point.x - covered.left)];
    }
};
