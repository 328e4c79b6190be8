#include "board_view.h"

BoardView ReadBoardView(ScreenServices& screen, ScreenPoint origin, double scale) {
    screen.Look(BoardRegion(origin, scale));
    return ReadLookedAtBoard(screen, origin, scale);
}

BoardView ReadLookedAtBoard(ScreenServices& screen, ScreenPoint origin, double scale) {
    BoardView view{};
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const ScreenPoint point = SamplePoint(origin, ColumnOfIndex(index), RowOfIndex(index), scale);
        view[index] = screen.ReadPixel(point.x, point.y);
    }
    return view;
}
