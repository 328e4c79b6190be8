#pragma once

#include <optional>
#include <vector>

#include "colour_model.h"
#include "screen_picture.h"
#include "screen_types.h"

// Finding a board in a picture of the screen, where the scans from the pointer found none: the
// pointer is near the board but off the red dot, or the screen shows the board's colours otherwise
// than the game draws them, or the board has moved.
//
// A board is looked for where its origin must lie: at the corner where its light frame meets the
// pink notch that holds the red dot (the pixel whose left and upper neighbours are light and whose
// upper-left one is not, with the light frame running on from there along the grid), and where the
// scans from the pointer, run over the picture, end. At each such place and each candidate scale it
// is verified as the start verifies it: in the exact colours first, else in the colours learned
// from its sample points (board_colours.h). The origin found is thus the one the scans from the red
// dot find.

// The board's own part of the page, in page pixels: the grid in its light frame, and the pink strip
// along the frame's top.
inline constexpr int32_t BOARD_FRAME = 8;
inline constexpr int32_t BOARD_STRIP = 12;

struct FoundBoard {
    ScreenPoint origin;
    double scale = 1.0;
    ColourModel colours;
    int32_t lightParity = 0;
};

struct BoardSearch {
    std::optional<FoundBoard> board;
    bool unreadableSeen = false;  // a board was there whose colours the screen shows as one
};

// The board's part of the page at `origin` drawn at `scale`, widened by `margin` page pixels.
ScreenRect BoardArea(ScreenPoint origin, double scale, int32_t margin = 0);

// What a search for a board that holds `pointer` must capture: the areas of the boards at any of
// `scales` whose area widened by a cell pitch holds it.
ScreenRect SearchRegionAround(ScreenPoint pointer, const std::vector<double>& scales);

// The board, at one of `scales`, whose area widened by a cell pitch holds `pointer`; of several, the
// nearest to it (the first scale of the candidates at a tie). Points inside `hidden` (the main
// window) show nothing.
BoardSearch SearchAroundPointer(const ScreenPicture& picture, ScreenPoint pointer, const std::vector<double>& scales,
                                ScreenRect hidden);

// The board at `scale` shown in `colours` whose origin lies nearest `near`, within `reach` pixels of
// it along either axis: where a board that moved has gone, or `near` itself where it stayed.
std::optional<FoundBoard> SearchNear(const ScreenPicture& picture, ScreenPoint near, int32_t reach, double scale,
                                     const ColourModel& colours, ScreenRect hidden);
