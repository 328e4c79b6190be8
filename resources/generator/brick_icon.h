#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The program icon: four glossy rounded bricks in a 2 x 2 square, red and purple above, purple
// and grey below, in the game's own brick colours.

struct RgbaPixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;  // straight, not premultiplied: 0 transparent, 255 opaque

    bool operator==(const RgbaPixel&) const = default;
};

struct IconImage {
    int size = 0;                   // width and height
    std::vector<RgbaPixel> pixels;  // row by row from the top-left corner

    const RgbaPixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size + x]; }
};

// The sizes of the icon group, largest first.
inline constexpr int ICON_SIZES[] = {64, 48, 32, 24, 16};

// The sizes of the Linux desktop's icon, one PNG each in the hicolor theme.
inline constexpr int DESKTOP_ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};

// Draws the icon at `size` x `size` pixels, anti-aliased by supersampling.
IconImage DrawBrickIcon(int size);
