#include "click_planner.h"

#include <algorithm>
#include <random>

#include "click_rule.h"

namespace {

// How strongly each try prefers a click that removes four, by the try's number. Always taking a
// four where there is one gives the fewest clicks and still clears 98 % of deals in ten tries; every
// fourth try takes any allowed click more often, for boards that need another order.
constexpr std::array<uint32_t, 4> PREFER_FOUR_PERCENT = {100, 100, 100, 70};

// The seed comes from the game's colours, so that a board seen through a display profile is planned
// exactly as the same board seen as the game draws it; a colour that stands for none is taken as it is.
uint32_t SeedOf(const BoardView& view, const ColourModel& colours) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (Colour seen : view) {
        const Colour game = colours.GameColourOf(seen);
        const Colour colour = game != NO_GAME_COLOUR ? game : seen;
        for (int shift = 0; shift < 32; shift += 8) {
            hash = (hash ^ ((static_cast<uint32_t>(colour) >> shift) & 0xFF)) * 16777619u;
        }
    }
    return hash;
}

bool IsBrick(Colour cell) {
    return cell != PlanBoard::EMPTY && cell != PlanBoard::NEITHER;
}

// Each direction from a cell, up, down, right and left, as a step in the cell array and the number
// of cells out to the grid's edge.
std::array<std::pair<int32_t, int32_t>, 4> DirectionsFrom(int32_t index) {
    const int32_t column = ColumnOfIndex(index);
    const int32_t row = RowOfIndex(index);
    return {{
        {-BOARD_COLUMNS, row - 1},
        {BOARD_COLUMNS, BOARD_ROWS - row},
        {1, BOARD_COLUMNS - column},
        {-1, column - 1},
    }};
}

// The fewest clicks that can remove `bricks`: fours, and a pair for what is left.
int32_t FewestClicks(int32_t bricks) {
    return bricks / 4 + (bricks % 4 != 0 ? 1 : 0);
}

}  // namespace

PlanBoard::PlanBoard(const BoardView& view, const ColourModel& colours) {
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const Colour colour = view[index];
        if (colours.IsEmptyCell(colour)) {
            cells_[index] = EMPTY;
            continue;
        }
        const Colour brick = colours.BrickOf(colour);
        cells_[index] = brick != NO_GAME_COLOUR ? brick : NEITHER;
    }
}

PlanBoard::Removal PlanBoard::RemovalAt(int32_t index) const {
    Removal removal;
    if (cells_[index] != EMPTY) return removal;
    const auto directions = DirectionsFrom(index);
    // As the probes leave them: the colour of the first brick in each direction, or the direction's
    // sentinel, 1 to 4, which no brick's colour equals.
    MetBricks met = {1, 2, 3, 4};
    std::array<int32_t, 4> metCell{};
    for (size_t direction = 0; direction < directions.size(); ++direction) {
        const auto& [step, cells] = directions[direction];
        int32_t at = index;
        for (int32_t i = 0; i < cells; ++i) {
            at += step;
            if (IsBrick(cells_[at])) {
                met[direction] = cells_[at];
                metCell[direction] = at;
                break;
            }
        }
    }
    const std::array<bool, 4> removed = RemovedDirections(met);
    for (size_t direction = 0; direction < met.size(); ++direction) {
        if (removed[direction]) removal.cells[removal.count++] = metCell[direction];
    }
    removal.allowed = BricksRemovedForPairCount(CountEqualPairs(met)) > 0;
    return removal;
}

void PlanBoard::Remove(const Removal& removal) {
    for (int32_t i = 0; i < removal.count; ++i) cells_[removal.cells[i]] = EMPTY;
}

int32_t PlanBoard::BricksLeft() const {
    int32_t left = 0;
    for (Colour cell : cells_) left += IsBrick(cell) ? 1 : 0;
    return left;
}

ClickPlanner::ClickPlanner(const BoardView& view, const ColourModel& colours, int32_t mostTries)
    : start_(view, colours),
      boardSeed_(SeedOf(view, colours)),
      mostTries_(std::max(mostTries, 1)),
      bestLeft_(start_.BricksLeft()) {
    for (int32_t index = 0; index < BOARD_CELLS; ++index) startRemovals_[index] = start_.RemovalAt(index);
}

bool ClickPlanner::Search(int32_t tries) {
    for (int32_t i = 0; i < tries && !Done(); ++i) Try(tried_++);
    return Done();
}

void ClickPlanner::Try(int32_t attempt) {
    std::mt19937 random(boardSeed_ ^ (static_cast<uint32_t>(attempt) * 0x9E3779B9u));
    const uint32_t preferFour = PREFER_FOUR_PERCENT[static_cast<size_t>(attempt) % PREFER_FOUR_PERCENT.size()];
    PlanBoard board = start_;
    std::array<PlanBoard::Removal, BOARD_CELLS> removals = startRemovals_;
    clicks_.clear();
    std::array<int32_t, BOARD_CELLS> moves;
    std::array<int32_t, BOARD_CELLS> fours;
    for (;;) {
        uint32_t moveCount = 0;
        uint32_t fourCount = 0;
        for (int32_t index = 0; index < BOARD_CELLS; ++index) {
            if (!removals[index].allowed) continue;
            moves[moveCount++] = index;
            if (removals[index].count == 4) fours[fourCount++] = index;
        }
        if (moveCount == 0) break;
        // The modulo keeps the choice independent of each library's distributions.
        const bool takeFour = fourCount != 0 && random() % 100 < preferFour;
        const int32_t index = takeFour ? fours[random() % fourCount] : moves[random() % moveCount];
        const PlanBoard::Removal removal = removals[index];
        board.Remove(removal);
        clicks_.push_back({ColumnOfIndex(index), RowOfIndex(index), removal.count});
        // A cell's removal depends only on the cell and the nearest brick each way: only the removed
        // cells, and the cells out from each to the next brick, can have met a removed brick.
        for (int32_t i = 0; i < removal.count; ++i) {
            const int32_t removed = removal.cells[i];
            removals[removed] = board.RemovalAt(removed);
            for (const auto& [step, cells] : DirectionsFrom(removed)) {
                int32_t at = removed;
                for (int32_t k = 0; k < cells; ++k) {
                    at += step;
                    if (IsBrick(board.ColourAt(at))) break;
                    removals[at] = board.RemovalAt(at);
                }
            }
        }
    }
    const int32_t left = board.BricksLeft();
    // Every try starts from the same board, so when the first finds no click none will.
    if (clicks_.empty()) {
        unbeatable_ = true;
        return;
    }
    if (left < bestLeft_ || (left == bestLeft_ && (best_.empty() || clicks_.size() < best_.size()))) {
        bestLeft_ = left;
        best_ = clicks_;
    }
    const int32_t bricks = start_.BricksLeft();
    unbeatable_ = bestLeft_ == 0 && static_cast<int32_t>(best_.size()) == FewestClicks(bricks);
}
