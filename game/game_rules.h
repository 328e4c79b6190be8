#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The tile-matching game the tool plays, as the game itself keeps it: a grid of cells, each
// empty or holding a brick of one of ten colours, and the rule of a click. The practice board,
// the board picture and the tests' live board all use this one description, which is written
// from the game's side and shares nothing with the tool's own palette or its own click rule
// (automation/run/click_rule.h). That is on purpose: this is the tests' oracle, against which the
// tool's reading of the board and its clicks are held, so it must not share the tool's faults.
namespace game {

inline constexpr int COLUMNS = 23;
inline constexpr int ROWS = 15;
inline constexpr int CELLS = COLUMNS * ROWS;
inline constexpr int COLOURS = 10;
inline constexpr int BRICKS_PER_COLOUR = 20;
inline constexpr int BRICKS = COLOURS * BRICKS_PER_COLOUR;

// Screen colours in the COLORREF layout 0x00BBGGRR.
using Rgb = uint32_t;
constexpr Rgb MakeRgb(uint32_t red, uint32_t green, uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

// The game's brick colours; a cell holds 0 for empty or 1 to 10 for BRICK_COLOURS[n - 1].
inline constexpr std::array<Rgb, COLOURS> BRICK_COLOURS = {
    MakeRgb(255, 102, 102), MakeRgb(204, 102, 0),   MakeRgb(204, 204, 102), MakeRgb(187, 187, 187),
    MakeRgb(0, 102, 255),   MakeRgb(255, 136, 255), MakeRgb(0, 204, 0),     MakeRgb(255, 153, 0),
    MakeRgb(102, 204, 204), MakeRgb(204, 102, 204),
};

struct Cell {
    int column = 0;  // 1 to COLUMNS
    int row = 0;     // 1 to ROWS

    bool operator==(const Cell&) const = default;
};

class Board {
public:
    // An empty board.
    Board() = default;

    // BRICKS_PER_COLOUR bricks of every colour, shuffled into the cells by `seed`. The shuffle is
    // the game's own, so a seed deals the same board on every platform.
    static Board Deal(uint32_t seed);

    static bool Contains(Cell cell);

    // 0 for an empty cell (or a cell off the grid), else the colour number 1 to 10.
    int ColourAt(Cell cell) const;
    void Put(Cell cell, int colour);
    int BricksLeft() const;

    // The bricks a click on `cell` would remove: along each of the four directions the first
    // brick, and of those every brick whose colour occurs at least twice. Nothing for a cell
    // that holds a brick or lies off the grid.
    std::vector<Cell> RemovalFor(Cell cell) const;

    // Applies a click and gives the cells it emptied; none means the click was a miss.
    std::vector<Cell> Click(Cell cell);

private:
    std::array<int, CELLS> colours_{};
};

}  // namespace game
