#include "run_board_check.h"

#include "board_model.h"

namespace {

// Whether `colour` at cell (column, row) is what the run's board may show there. A point off the
// screen is left out, as the board's verification leaves it out: a board that reaches past the
// screen's edge is played where the screen shows it.
bool ShowsBoard(const RunState& run, Colour colour, int32_t column, int32_t row) {
    if (colour == COLOUR_INVALID || run.colours.IsBrick(colour)) return true;
    if (!run.colours.IsEmptyCell(colour)) return false;
    const bool lightHere = (column + row) % 2 == run.lightParity;
    return run.colours.IsLightShade(colour) == lightHere;
}

template <typename Visit>
constexpr void ForEachCheckedCell(Visit visit) {
    for (int32_t row : CHECKED_ROWS) {
        for (int32_t column : CHECKED_COLUMNS) visit(column, row);
    }
    for (int32_t row : CHECKED_INNER_ROWS) {
        for (int32_t column : CHECKED_INNER_COLUMNS) visit(column, row);
    }
}

// A look passes only when every point visited shows the board, counted against CHECKED_POINTS.
constexpr int32_t CellsVisited() {
    int32_t visited = 0;
    ForEachCheckedCell([&](int32_t, int32_t) { ++visited; });
    return visited;
}
static_assert(CellsVisited() == CHECKED_POINTS, "the check visits exactly the checked points");

}  // namespace

int32_t PointsShowingRunBoard(ScreenServices& screen, const RunState& run) {
    int32_t showing = 0;
    ForEachCheckedCell([&](int32_t column, int32_t row) {
        const ScreenPoint point = SamplePoint(run.origin, column, row, run.scale);
        showing += ShowsBoard(run, screen.CheckPixel(point.x, point.y), column, row) ? 1 : 0;
    });
    return showing;
}

bool LookShowsRunBoard(ScreenServices& screen, const RunState& run) {
    return run.lightParity < 0 || PointsShowingRunBoard(screen, run) == CHECKED_POINTS;
}
