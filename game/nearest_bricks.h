#pragma once

#include <array>

#include "game_rules.h"

// The heart of the game's rule of a click, for every board that keeps its cells its own way: the
// game's own board, and the whole-run fuzzer's screen, which keeps the colours it shows. Nothing is
// allocated, so that a fuzzed run can click thousands of times at the cost of the walk alone.
namespace game {

// At most four cells, in the order up, down, right, left.
struct FewCells {
    std::array<Cell, 4> cells{};
    int count = 0;

    const Cell* begin() const { return cells.data(); }
    const Cell* end() const { return cells.data() + count; }
};

// The bricks a click on the empty cell `from` removes: along each of the four directions the first
// brick, and of those every brick whose colour occurs at least twice. `brickAt(cell)` gives a cell's
// brick as anything comparable, equal for bricks of one colour, and 0 for a cell without a brick,
// which the walk passes over.
template <typename BrickAt>
FewCells RemovedByClick(Cell from, BrickAt brickAt) {
    constexpr std::array<Cell, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    FewCells nearest;
    for (const Cell step : STEPS) {
        for (Cell at = {from.column + step.column, from.row + step.row}; Board::Contains(at);
             at = {at.column + step.column, at.row + step.row}) {
            if (brickAt(at) != 0) {
                nearest.cells[nearest.count++] = at;
                break;
            }
        }
    }
    FewCells removed;
    for (const Cell brick : nearest) {
        int alike = 0;
        for (const Cell other : nearest) alike += brickAt(other) == brickAt(brick) ? 1 : 0;
        if (alike >= 2) removed.cells[removed.count++] = brick;
    }
    return removed;
}

}  // namespace game
