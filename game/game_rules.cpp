#include "game_rules.h"

#include <random>
#include <utility>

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

    constexpr std::array<std::pair<int, int>, 4> DIRECTIONS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::vector<Cell> nearest;
    for (const auto& [stepColumn, stepRow] : DIRECTIONS) {
        Cell at = cell;
        do {
            at = {at.column + stepColumn, at.row + stepRow};
        } while (Contains(at) && ColourAt(at) == 0);
        if (Contains(at)) nearest.push_back(at);
    }

    std::vector<Cell> removed;
    for (const Cell& brick : nearest) {
        int alike = 0;
        for (const Cell& other : nearest) alike += ColourAt(other) == ColourAt(brick) ? 1 : 0;
        if (alike >= 2) removed.push_back(brick);
    }
    return removed;
}

std::vector<Cell> Board::Click(Cell cell) {
    std::vector<Cell> removed = RemovalFor(cell);
    for (const Cell& brick : removed) Put(brick, 0);
    return removed;
}

}  // namespace game
