#include "board_views.h"

#include "page_drawing.h"

BoardView ViewOfBoard(const game::Board& board) {
    BoardView view{};
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const game::Cell cell{ColumnOfIndex(index), RowOfIndex(index)};
        const int colour = board.ColourAt(cell);
        const bool light = (cell.column + cell.row) % 2 == 0;
        view[index] = static_cast<Colour>(colour != 0 ? game::BRICK_COLOURS[colour - 1]
                                                      : light ? game::SHADE_LIGHT : game::SHADE_DARK);
    }
    return view;
}
