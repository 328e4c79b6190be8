#include "game_rules.h"

#include <random>
#include <utility>

#include "nearest_bricks.h"

namespace game {

Board Board::Deal(uint32_t seed) {
    Board board;
    for (int brick = 0; brick < BRICKS; ++brick) {
        board.colours_[brick] = 1 + brick / BRICKS_PER_COLOUR;
    }
    // Fisher-Yates over mt19937, whose sequence the C++ standard fixes. The modulo keeps the
    // deal independent of each library's distribution classes; its slight bias does not matter.
    std::mt19937 random(seed);
    for (int last = CELLS - 1; last > 0; --last) {
        const int pick = static_cast<int>(random() % static_cast<uint32_t>(last + 1));
        std::swap(board.colours_[last], board.colours_[pick]);
    }
    return board;
}

bool Board::Contains(Cell cell) {
    return cell.column >= 1 && cell.column <= COLUMNS && cell.row >= 1 && cell.row <= ROWS;
}

int Board::ColourAt(Cell cell) const {
    return Contains(cell) ? colours_[(cell.row - 1) * COLUMNS + (cell.column - 1)] : 0;
}

void Board::Put(Cell cell, int colour) {
    if (Contains(cell)) colours_[(cell.row - 1) * COLUMNS + (cell.column - 1)] = colour;
}

int Board::BricksLeft() const {
    int left = 0;
    for (int colour : colours_) left += colour != 0 ? 1 : 0;
    return left;
}

std::vector<Cell> Board::RemovalFor(Cell cell) const {
    if (!Contains(cell) || ColourAt(cell) != 0) return {};
    const FewCells removed = RemovedByClick(cell, [this](Cell at) { return ColourAt(at); });
    return {removed.begin(), removed.end()};
}

std::vector<Cell> Board::Click(Cell cell) {
    std::vector<Cell> removed = RemovalFor(cell);
    for (const Cell& brick : removed) Put(brick, 0);
    return removed;
}

}  // namespace game
