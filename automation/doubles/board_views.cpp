#include "board_views.h"

#include "page_drawing.h"

BoardView ViewOfBoard(const game::Board& board) {
    BoardView view{};
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        view[index] = static_cast<Colour>(game::CentreColour(board, {ColumnOfIndex(index), RowOfIndex(index)}));
    }
    return view;
}
