#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen_types.h"

// The game grid: columns are numbered 1 to 23 from the left, rows 1 to 15 from the top.
inline constexpr int32_t BOARD_COLUMNS = 23;
inline constexpr int32_t BOARD_ROWS = 15;

// Pixels between neighbouring cell centres, and from the board origin to the centre of cell (1, 1).
inline constexpr int32_t CELL_PITCH = 25;
inline constexpr int32_t CELL_CENTRE_OFFSET = 12;

// The two shades of an empty cell. Only the light one ends the origin scans.
inline constexpr Colour BACKGROUND_LIGHT = 0xF7F7F7;
inline constexpr Colour BACKGROUND_DARK = 0xEDEDED;

// The ten brick colours as decimal COLORREF values, each enclosed by equals signs.
inline constexpr std::string_view PALETTE_TEXT =
    "=6711039=26316=6737100=12303291=16737792=16746751=52224=39423=13421670=13395660=";

// The same ten colours as numbers, in the text's order, read from it when the program is built.
inline constexpr std::array<Colour, 10> PALETTE = [] {
    std::array<Colour, 10> colours{};
    size_t count = 0;
    Colour value = 0;
    for (size_t at = 1; at < PALETTE_TEXT.size(); ++at) {
        if (PALETTE_TEXT[at] == '=') {
            colours[count++] = value;
            value = 0;
        } else {
            value = value * 10 + (PALETTE_TEXT[at] - '0');
        }
    }
    return colours;
}();

// Truncates toward zero to 64 bits and keeps the low 32 bits as a signed value.
// A NaN, or a value whose integer part does not fit in 64 bits, gives 0.
int32_t ToIntTowardZero(double value);

// The screen coordinate of the centre of cell `index` along one axis, from the origin's coordinate
// on that axis. The two axes are independent, so the sweep computes x once per column and y once per row.
int32_t CellCentreCoordinate(int32_t originCoordinate, int32_t index);

ScreenPoint CellCentre(ScreenPoint origin, int32_t column, int32_t row);

// Where the automation reads and clicks a cell on a page drawn at `scale` screen pixels per page
// pixel: the pixel that holds the cell's centre in a grid of pitch CELL_PITCH * scale from the
// origin, computed from the index so that nothing drifts across the grid. At scale 1 it is
// exactly the cell centre above, for every origin.
int32_t SamplePointCoordinate(int32_t originCoordinate, int32_t index, double scale);
ScreenPoint SamplePoint(ScreenPoint origin, int32_t column, int32_t row, double scale);

// The grid's pixels at `scale`: every sample point lies inside.
ScreenRect BoardRegion(ScreenPoint origin, double scale);

// True for exactly the two empty-cell shades, compared in all 32 bits.
bool IsEmptyCellColour(Colour colour);

// True for exactly the ten palette entries, found by searching PALETTE_TEXT for "=<decimal>=".
bool IsBrickColour(Colour colour);
