#pragma once

#include <array>
#include <cstdint>

#include "board_model.h"
#include "screen_services.h"

inline constexpr int32_t BOARD_CELLS = BOARD_COLUMNS * BOARD_ROWS;

// What one look shows at every cell's sample point, row by row from cell (1, 1).
using BoardView = std::array<Colour, BOARD_CELLS>;

inline int32_t CellIndex(int32_t column, int32_t row) {
    return (row - 1) * BOARD_COLUMNS + (column - 1);
}
inline int32_t ColumnOfIndex(int32_t index) {
    return index % BOARD_COLUMNS + 1;
}
inline int32_t RowOfIndex(int32_t index) {
    return index / BOARD_COLUMNS + 1;
}

// Looks at the board at `origin` drawn at `scale` and reads every sample point from that look.
BoardView ReadBoardView(ScreenServices& screen, ScreenPoint origin, double scale);

// Reads every sample point of the board at `origin` drawn at `scale` from the latest look.
BoardView ReadLookedAtBoard(ScreenServices& screen, ScreenPoint origin, double scale);
