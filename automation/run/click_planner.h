#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board_view.h"
#include "colour_model.h"

// The board as the planner keeps it: each cell empty, a brick of one of the colours seen, or
// neither (a colour that is no shade and no brick, which probes pass over and nobody clicks).
class PlanBoard {
public:
    // A cell holds its brick's colour, or one of these; no palette colour is either.
    static constexpr Colour EMPTY = 0;
    static constexpr Colour NEITHER = -1;

    // What a click on one cell does by the click rule (click_rule.h): along each of the four
    // directions the nearest brick; of those, every brick whose colour another of them has too is
    // removed.
    struct Removal {
        int32_t count = 0;  // bricks removed: 0, 2, 3 or 4
        std::array<int32_t, 4> cells{};
        bool allowed = false;  // one pair, two pairs or four alike: the clicks the tool makes
    };

    // The view's screen colours read by `colours`: each cell holds the game's colour.
    explicit PlanBoard(const BoardView& view, const ColourModel& colours = {});

    Removal RemovalAt(int32_t index) const;
    void Remove(const Removal& removal);
    int32_t BricksLeft() const;
    // The same cells empty, the same bricks and the same colours, whatever shade each empty shows.
    bool SameCells(const PlanBoard& other) const { return cells_ == other.cells_; }
    // The brick's colour, EMPTY or NEITHER.
    Colour ColourAt(int32_t index) const { return cells_[index]; }

private:
    std::array<Colour, BOARD_CELLS> cells_{};
};

struct PlannedClick {
    int32_t column;
    int32_t row;
    int32_t removed;  // 2 or 4
};

// The search's bound: this many tries, each a whole game played out by a seeded choice among the
// allowed clicks, so that the same board always gives the same order on any machine. A try costs
// about 0.3 ms here, so a plan about 30 ms (planner_benchmark); twenty tries already clear every one of a
// thousand deals, and the rest find orders with more fours (planned_deals_test). The search ends
// sooner when it finds a clearing order no other can better. Memory: two boards, the clicks each
// allows, the order of the try being made and the best order found.
inline constexpr int32_t PLAN_TRIES = 100;

// A seeded search for an order of allowed clicks that removes every brick, fewer clicks first (more
// of them removing four). The same board always gives the same order. The search makes at most
// `mostTries` tries (at least one); with fewer than PLAN_TRIES it makes the same first tries and
// keeps the best of those.
class ClickPlanner {
public:
    explicit ClickPlanner(const BoardView& view, const ColourModel& colours = {}, int32_t mostTries = PLAN_TRIES);

    // Makes up to `tries` more tries; true once the search is over.
    bool Search(int32_t tries);
    bool Done() const { return tried_ >= mostTries_ || unbeatable_; }

    // The best order found so far: the most bricks removed, then the fewest clicks. Empty when no
    // allowed click exists.
    const std::vector<PlannedClick>& Best() const { return best_; }
    int32_t BricksLeftAfterBest() const { return bestLeft_; }
    int32_t Tried() const { return tried_; }

private:
    void Try(int32_t attempt);

    PlanBoard start_;
    std::array<PlanBoard::Removal, BOARD_CELLS> startRemovals_{};
    uint32_t boardSeed_;
    int32_t mostTries_;
    int32_t tried_ = 0;
    bool unbeatable_ = false;
    std::vector<PlannedClick> clicks_;  // the order of the try being made, its room kept between tries
    std::vector<PlannedClick> best_;
    int32_t bestLeft_;
};
