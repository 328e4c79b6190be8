#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// The tests' own account of which colours are bricks and which are empty cells: plain COLORREF
// numbers looked up in a list, sharing nothing with the automation's text search.
namespace reference {

inline constexpr std::array<int32_t, 10> BRICKS = {
    0x6666FF, 0x0066CC, 0x66CCCC, 0xBBBBBB, 0xFF6600, 0xFF88FF, 0x00CC00, 0x0099FF, 0xCCCC66, 0xCC66CC,
};
inline constexpr int32_t LIGHT = 0xF7F7F7;
inline constexpr int32_t DARK = 0xEDEDED;
inline constexpr int32_t OFF_SCREEN = -1;

inline bool IsBrick(int32_t colour) {
    return std::find(BRICKS.begin(), BRICKS.end(), colour) != BRICKS.end();
}

inline bool IsShade(int32_t colour) {
    return colour == LIGHT || colour == DARK;
}

}  // namespace reference
