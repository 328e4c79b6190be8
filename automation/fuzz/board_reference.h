#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board_verification.h"
#include "colour_model.h"
#include "observed_call.h"
#include "screen_types.h"

// The fuzzer's own account of a board placed at a scale: where a run reads and clicks its cells,
// how a run's colours read a screen colour, when a board seen at a scale is taken for one, when a
// look still shows a run's board, and which clicks the tool makes on a board it has seen. Written
// from the run's description; of the automation it takes only the placement the description names
// (SamplePoint, BoardRegion, BoardArea), the browsers' zoom steps, the checked cells and the
// thresholds, and of a learned colour model only its pairs of game and screen colours.
namespace board_reference {

inline constexpr int32_t COLUMNS = 23;
inline constexpr int32_t ROWS = 15;
inline constexpr int32_t CELLS = COLUMNS * ROWS;
inline constexpr int32_t BUDGET = 214;
inline constexpr int32_t WINDOW_GAP = 625;  // page pixels from the origin to the moved window
inline constexpr int32_t CHECKED = 41;      // the cells each look at a run's board is checked at
inline constexpr Colour NONE = -1;          // no game colour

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

// How a run's colours read a screen colour, by the fuzzer's own lookup: the reference colours for
// the exact model, and for a learned one its pairs, the light shade's first, the dark shade's
// second, then the bricks'.
class ColourReading {
public:
    ColourReading() = default;  // the exact colours
    explicit ColourReading(const ColourModel& model);

    bool Exact() const { return count_ == 0; }
    bool IsShade(Colour screen) const;
    bool IsLight(Colour screen) const;
    // The game's brick colour `screen` stands for, or NONE.
    Colour BrickOf(Colour screen) const;
    bool IsBrick(Colour screen) const { return BrickOf(screen) != NONE; }
    // Whether it reads as `model`'s pairs say.
    bool ReadsAs(const ColourModel& model) const;

private:
    std::array<ColourModel::Shown, 12> pairs_{};
    int32_t count_ = 0;
};

int32_t WindowLeft(ScreenPoint origin, double scale);

// The display scale (a failed query's counting as 100 %) times every browser zoom step, nearest
// to 100 % first, then the zoom steps on their own in the same order (a browser that does not
// follow the display's scale), each left out when within 1 % of one already tried (Chromium's
// 66⅔ % beside Firefox's 67 %). Worked out once for each display scale.
const std::vector<double>& Candidates(double displayScale);

// What a main window hides from reads: its rectangle widened by its shadow.
ScreenRect Hidden(ScreenRect window);

// Whether a board seen at `placement` is taken for one, and the parity of column + row whose empty
// cells show the light shade there.
struct Verification {
    bool verifies = false;
    int32_t lightParity = 0;
};
// `shown(point)` gives what the screen showed at a sample point (NONE off the screen or outside
// what was captured); points inside `hidden` do not count.
template <typename Shown>
Verification Verify(Shown shown, const Placement& placement, ScreenRect hidden, const ColourReading& reading);

// The cells each look at a run's board is checked at, in the order the checks come.
const std::array<Cell, CHECKED>& CheckedCells();
// Whether `colour` at `cell` is what the run's board shows there: a brick, or the shade of the
// cell's side of the checker; a point off the screen is left out, as a board's verification leaves
// it out.
bool ShowsRunBoard(Colour colour, Cell cell, const ColourReading& reading, int32_t lightParity);
// Of the checked cells, how many the latest look shows as the run's board.
int32_t CheckedShowing(const ScreenReference& screen, const Placement& placement, const ColourReading& reading,
                       int32_t lightParity);

// What the latest look shows at every cell's sample point.
using View = std::array<Colour, CELLS>;
View ViewOf(const ScreenReference& screen, const Placement& placement);

// A click on `cell` by the rule the tool plays: the first brick in each direction, passing over
// empty cells and colours that are neither; allowed for one pair, two pairs or four alike, which
// remove the bricks whose colour another of them has. `blind` says that a direction passed over
// something on the screen that is neither a shade nor a brick on its way to the brick or the edge.
struct Removal {
    bool empty = false;  // the cell itself shows a shade
    bool allowed = false;
    bool blind = false;
    std::array<Cell, 4> removed{};
    std::array<Colour, 4> colours{};  // the removed bricks' game colours
    int32_t count = 0;
};
// `colourAt(cell)` gives what a cell shows; only the cell and those out to the bricks met are asked.
template <typename ColourAt>
Removal RemovalAt(Cell cell, ColourAt colourAt, const ColourReading& reading);
Removal RemovalAt(const View& view, Cell cell, const ColourReading& reading);
bool AnyClickAllowed(const View& view, const ColourReading& reading);

// The rule of a click at `point` on the latest look at the run's board: the look shows the board at
// every checked cell, the point is a cell's sample point, the cell is empty, no direction crossed
// anything that is not the board, and its nearest bricks hold one pair, two pairs or four alike.
// Returns the rule broken, or nullptr and the click's removal.
const char* ClickBreaks(const ScreenReference& screen, const Placement& placement, const ColourReading& reading,
                        int32_t lightParity, ScreenPoint point, Removal& removal);

// Whether the window's move to `left` goes beside a board that the newer of the latest look and the
// latest capture shows at the run's origin, scale and colours with the run's checker. Returns the
// rule broken, or nullptr.
const char* WindowMoveBreaks(const ScreenReference& screen, int32_t left, ScreenPoint origin, double scale,
                             const ColourModel& colours, int32_t lightParity, ScreenRect hidden);

// What a search of one capture for a board whose area widened by a cell pitch holds `pointer` must
// capture at least, at a largest candidate scale of `largest`: every such area.
ScreenRect SearchNeeds(ScreenPoint pointer, double largest);

template <typename Shown>
Verification Verify(Shown shown, const Placement& placement, ScreenRect hidden, const ColourReading& reading) {
    int32_t considered = 0;
    int32_t classified = 0;
    std::array<int32_t, 2> light{};  // by the parity of column + row
    std::array<int32_t, 2> dark{};
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const ScreenPoint point = placement.At({column, row});
            if (hidden.Contains(point)) continue;
            const Colour colour = shown(point);
            if (colour == NONE) continue;
            ++considered;
            if (reading.IsShade(colour)) {
                ++classified;
                ++(reading.IsLight(colour) ? light : dark)[(column + row) % 2];
            } else if (reading.IsBrick(colour)) {
                ++classified;
            }
        }
    }
    const int32_t shades = light[0] + light[1] + dark[0] + dark[1];
    // The board's checker is the arrangement most of its shades follow; the others break it.
    const int32_t lightOnEven = light[0] + dark[1];
    const int32_t lightOnOdd = light[1] + dark[0];
    const int32_t offChecker = std::min(lightOnEven, lightOnOdd);
    Verification verification;
    verification.lightParity = lightOnEven >= lightOnOdd ? 0 : 1;
    verification.verifies = considered >= LEAST_CONSIDERED_POINTS && shades >= LEAST_SHADES &&
                            classified >= LEAST_CLASSIFIED_SHARE * considered &&
                            offChecker <= MOST_OFF_CHECKER_SHARE * shades;
    return verification;
}

template <typename ColourAt>
Removal RemovalAt(Cell cell, ColourAt colourAt, const ColourReading& reading) {
    Removal removal;
    removal.empty = reading.IsShade(colourAt(cell));
    if (!removal.empty) return removal;
    constexpr std::array<Cell, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::array<Cell, 4> met{};
    std::array<Colour, 4> colours{};
    int32_t metCount = 0;
    for (const Cell step : STEPS) {
        for (Cell next = {cell.column + step.column, cell.row + step.row};
             next.column >= 1 && next.column <= COLUMNS && next.row >= 1 && next.row <= ROWS;
             next = {next.column + step.column, next.row + step.row}) {
            const Colour shown = colourAt(next);
            const Colour brick = reading.BrickOf(shown);
            if (brick != NONE) {
                met[metCount] = next;
                colours[metCount++] = brick;
                break;
            }
            removal.blind = removal.blind || (shown != NONE && !reading.IsShade(shown));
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
        if (alike >= 2) {
            removal.removed[removal.count] = met[brick];
            removal.colours[removal.count++] = colours[brick];
        }
    }
    return removal;
}

}  // namespace board_reference
