#pragma once

#include "page_drawing.h"

// Where the fixtures that cover a board mid-game (the practice board's covering window, the live
// board's cover) put another window over the page: the middle third of the grid, columns 9 to 16
// and rows 6 to 10, from cell edge to cell edge, so that every cell is either wholly covered or
// not at all.
//
// The middle, because there every way the board can be misread shows: cells on all four sides of
// the cover probe across it to the bricks beyond; the sweep meets its columns midway through a
// pass, so a cover that comes after a click lies in the pass's way; and the red dot, the origin's
// corner and the frame stay in view, so the board is still found where it was and only a look at
// its cells tells that part of it is hidden.
namespace game {

inline constexpr int COVER_FIRST_COLUMN = 9;
inline constexpr int COVER_LAST_COLUMN = 16;
inline constexpr int COVER_FIRST_ROW = 6;
inline constexpr int COVER_LAST_ROW = 10;

// The cover's colour, a dark slate like a notification's, which no board or page shows.
inline constexpr Rgb COVER_SLATE = MakeRgb(60, 64, 72);

// The covered rectangle in screen pixels, for a board at `origin` drawn at `scale`.
Rect CoverBounds(Point origin, double scale = 1.0);

// Whether a cell lies under the cover.
bool Covered(Cell cell);

}  // namespace game
