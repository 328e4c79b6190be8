#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "observed_call.h"
#include "screen_types.h"

// The fuzzer's own account of a board placed at a scale: where a run reads and clicks its cells,
// when a board seen at a scale is taken for one, and which clicks the tool makes on a board it has
// seen. Written from the run's description; of the automation it takes only the placement the
// description names (SamplePoint, BoardRegion), the browsers' zoom steps and the thresholds.
namespace board_reference {

inline constexpr int32_t COLUMNS = 23;
inline constexpr int32_t ROWS = 15;
inline constexpr int32_t CELLS = COLUMNS * ROWS;
inline constexpr int32_t BUDGET = 214;
inline constexpr int32_t WINDOW_GAP = 625;  // page pixels from the origin to the moved window

// Cells are numbered by column and row from 1; an index counts them row by row from 0.
struct Cell {
    int32_t column = 0;
    int32_t row = 0;

    int32_t Index() const { return (row - 1) * COLUMNS + (column - 1); }
    // The next cell row by row, past the last the first.
    Cell Next() const { return column < COLUMNS ? Cell{column + 1, row} : Cell{1, row < ROWS ? row + 1 : 1}; }
    bool operator==(const Cell&) const = default;
};

// The sample points of a board at an origin and a scale, and the way back from a point to its cell.
class Placement {
public:
    Placement(ScreenPoint origin, double scale);

    ScreenPoint At(Cell cell) const { return {xs_[cell.column - 1], ys_[cell.row - 1]}; }
    int32_t X(int32_t column) const { return xs_[column - 1]; }
    int32_t Y(int32_t row) const { return ys_[row - 1]; }
    std::optional<Cell> CellOf(ScreenPoint point) const;
    // The same, asking `likely` first: a run reads and checks its cells row by row.
    std::optional<Cell> CellOf(ScreenPoint point, Cell likely) const {
        if (At(likely) == point) return likely;
        return CellOf(point);
    }
    ScreenRect Region() const { return region_; }
    ScreenPoint Origin() const { return origin_; }
    double Scale() const { return scale_; }

private:
    ScreenPoint origin_;
    double scale_;
    std::array<int32_t, COLUMNS> xs_;
    std::array<int32_t, ROWS> ys_;
    ScreenRect region_;
};

int32_t WindowLeft(ScreenPoint origin, double scale);

// The display scale (a failed query's counting as 100 %) times every browser zoom step, nearest
// to 100 % first, then the zoom steps on their own in the same order (a browser that does not
// follow the display's scale), each left out when within 1 % of one already tried (Chromium's
// 66⅔ % beside Firefox's 67 %). Worked out once for each display scale.
const std::vector<double>& Candidates(double displayScale);

// What a main window hides from reads: its rectangle widened by its shadow.
ScreenRect Hidden(ScreenRect window);

// What a board's sample points show at one scale, counted point by point: whether the board
// verifies there. The points a window hides are not counted.
class BoardTally {
public:
    void Count(Cell cell, Colour shown);
    bool Verifies() const;

private:
    int32_t considered_ = 0;          // points not off the screen
    int32_t classified_ = 0;          // of those, showing a shade or a brick
    std::array<int32_t, 2> light_{};  // by the parity of column + row
    std::array<int32_t, 2> dark_{};
};

// What the latest look shows at every cell's sample point.
using View = std::array<Colour, CELLS>;
View ViewOf(const ScreenReference& screen, const Placement& placement);

// A click on `cell` by the rule the tool plays: the first brick in each direction, passing over
// empty cells and colours that are neither; allowed for one pair, two pairs or four alike, which
// remove the bricks whose colour another of them has.
struct Removal {
    bool allowed = false;
    std::array<Cell, 4> removed{};
    int32_t count = 0;
};
// `colourAt(cell)` gives a cell's colour; only the cell and those out to the bricks met are asked.
template <typename ColourAt>
Removal RemovalAt(Cell cell, ColourAt colourAt);
Removal RemovalAt(const View& view, Cell cell);
bool AnyClickAllowed(const View& view);

bool IsShadeColour(Colour colour);
bool IsBrickColour(Colour colour);

template <typename ColourAt>
Removal RemovalAt(Cell cell, ColourAt colourAt) {
    Removal removal;
    if (!IsShadeColour(colourAt(cell))) return removal;
    constexpr std::array<Cell, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::array<Cell, 4> met{};
    std::array<Colour, 4> colours{};
    int32_t metCount = 0;
    for (const Cell step : STEPS) {
        for (Cell next = {cell.column + step.column, cell.row + step.row};
             next.column >= 1 && next.column <= COLUMNS && next.row >= 1 && next.row <= ROWS;
             next = {next.column + step.column, next.row + step.row}) {
            const Colour colour = colourAt(next);
            if (IsBrickColour(colour)) {
                met[metCount] = next;
                colours[metCount++] = colour;
                break;
            }
        }
    }
    int32_t pairs = 0;
    for (int32_t first = 0; first < metCount; ++first) {
        for (int32_t second = first + 1; second < metCount; ++second) {
            pairs += colours[first] == colours[second] ? 1 : 0;
        }
    }
    removal.allowed = pairs == 1 || pairs == 2 || pairs == 6;
    if (!removal.allowed) return removal;
    for (int32_t brick = 0; brick < metCount; ++brick) {
        int32_t alike = 0;
        for (int32_t other = 0; other < metCount; ++other) alike += colours[other] == colours[brick] ? 1 : 0;
        if (alike >= 2) removal.removed[removal.count++] = met[brick];
    }
    return removal;
}

}  // namespace board_reference
