#include "click_planner.h"

#include <random>

namespace {

struct Step {
    int32_t dColumn;
    int32_t dRow;
};
constexpr std::array<Step, 4> DIRECTIONS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

// How strongly each try prefers a click that removes four, by the try's number: the first tries
// favour fewer clicks, the later ones a wider spread of orders, which clears more boards.
constexpr std::array<uint32_t, 4> PREFER_FOUR_PERCENT = {95, 70, 40, 0};

uint32_t SeedOf(const BoardView& view) {
    uint32_t hash = 2166136261u;  // FNV-1a over the colours as seen
    for (Colour colour : view) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash = (hash ^ ((static_cast<uint32_t>(colour) >> shift) & 0xFF)) * 16777619u;
        }
    }
    return hash;
}

bool IsBrick(Colour cell) {
    return cell != PlanBoard::EMPTY && cell != PlanBoard::NEITHER;
}

// The fewest clicks that can remove `bricks`: fours, and a pair for what is left.
int32_t FewestClicks(int32_t bricks) {
    return bricks / 4 + (bricks % 4 != 0 ? 1 : 0);
}

}  // namespace

PlanBoard::PlanBoard(const BoardView& view) {
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const Colour colour = view[index];
        cells_[index] = IsEmptyCellColour(colour) ? EMPTY : IsBrickColour(colour) ? colour : NEITHER;
    }
}

PlanBoard::Removal PlanBoard::RemovalAt(int32_t index) const {
    Removal removal;
    if (cells_[index] != EMPTY) return removal;
    const int32_t column = ColumnOfIndex(index);
    const int32_t row = RowOfIndex(index);
    std::array<int32_t, 4> met{};
    int32_t metCount = 0;
    for (const Step& step : DIRECTIONS) {
        int32_t c = column + step.dColumn;
        int32_t r = row + step.dRow;
        while (c >= 1 && c <= BOARD_COLUMNS && r >= 1 && r <= BOARD_ROWS && !IsBrick(cells_[CellIndex(c, r)])) {
            c += step.dColumn;
            r += step.dRow;
        }
        if (c >= 1 && c <= BOARD_COLUMNS && r >= 1 && r <= BOARD_ROWS) met[metCount++] = CellIndex(c, r);
    }
    int32_t pairs = 0;
    for (int32_t first = 0; first < metCount; ++first) {
        int32_t alike = 0;
        for (int32_t other = 0; other < metCount; ++other) {
            if (other == first) continue;
            const bool same = cells_[met[other]] == cells_[met[first]];
            alike += same ? 1 : 0;
            pairs += same && other > first ? 1 : 0;
        }
        if (alike > 0) removal.cells[removal.count++] = met[first];
    }
    removal.allowed = pairs == 1 || pairs == 2 || pairs == 6;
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

ClickPlanner::ClickPlanner(const BoardView& view)
    : start_(view), boardSeed_(SeedOf(view)), bestLeft_(start_.BricksLeft()) {}

bool ClickPlanner::Search(int32_t tries) {
    for (int32_t i = 0; i < tries && !Done(); ++i) Try(tried_++);
    return Done();
}

void ClickPlanner::Try(int32_t attempt) {
    std::mt19937 random(boardSeed_ ^ (static_cast<uint32_t>(attempt) * 0x9E3779B9u));
    const uint32_t preferFour = PREFER_FOUR_PERCENT[static_cast<size_t>(attempt) % PREFER_FOUR_PERCENT.size()];
    PlanBoard board = start_;
    std::vector<PlannedClick> clicks;
    std::vector<std::pair<int32_t, PlanBoard::Removal>> moves;
    std::vector<size_t> fours;
    for (;;) {
        moves.clear();
        fours.clear();
        for (int32_t index = 0; index < BOARD_CELLS; ++index) {
            const PlanBoard::Removal removal = board.RemovalAt(index);
            if (!removal.allowed) continue;
            if (removal.count == 4) fours.push_back(moves.size());
            moves.emplace_back(index, removal);
        }
        if (moves.empty()) break;
        // The modulo keeps the choice independent of each library's distributions.
        const bool takeFour = !fours.empty() && random() % 100 < preferFour;
        const size_t pick = takeFour ? fours[random() % fours.size()] : random() % moves.size();
        const auto& [index, removal] = moves[pick];
        board.Remove(removal);
        clicks.push_back({ColumnOfIndex(index), RowOfIndex(index), removal.count});
    }
    const int32_t left = board.BricksLeft();
    // Every try starts from the same board, so when the first finds no click none will.
    if (clicks.empty()) {
        unbeatable_ = true;
        return;
    }
    if (left < bestLeft_ || (left == bestLeft_ && (best_.empty() || clicks.size() < best_.size()))) {
        bestLeft_ = left;
        best_ = std::move(clicks);
    }
    const int32_t bricks = start_.BricksLeft();
    unbeatable_ = bestLeft_ == 0 && static_cast<int32_t>(best_.size()) == FewestClicks(bricks);
}
