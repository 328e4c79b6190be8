#include "click_planner.h"

#include <gtest/gtest.h>

#include <random>

#include "board_views.h"
#include "game_rules.h"

namespace {

// A board with some of a deal's bricks taken away, so that probes pass over empty runs.
game::Board Thinned(uint32_t seed, int keepOneIn) {
    game::Board board = game::Board::Deal(seed);
    std::mt19937 random(seed);
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            if (random() % keepOneIn != 0) board.Put({column, row}, 0);
        }
    }
    return board;
}

TEST(PlanBoard, RemovesWhatTheGamesRuleRemovesAndAllowsOnlyPairsAndFours) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const game::Board board = seed % 3 == 0 ? game::Board::Deal(seed) : Thinned(seed, 1 + seed % 4);
        const PlanBoard plan(ViewOfBoard(board));
        EXPECT_EQ(plan.BricksLeft(), board.BricksLeft());
        for (int32_t index = 0; index < BOARD_CELLS; ++index) {
            const game::Cell cell{ColumnOfIndex(index), RowOfIndex(index)};
            const std::vector<game::Cell> removed = board.RemovalFor(cell);
            const PlanBoard::Removal removal = plan.RemovalAt(index);
            ASSERT_EQ(removal.count, static_cast<int32_t>(removed.size())) << seed << " " << index;
            for (int32_t i = 0; i < removal.count; ++i) {
                EXPECT_EQ(removal.cells[i], CellIndex(removed[i].column, removed[i].row));
            }
            // Three alike are never clicked; the other removals are.
            EXPECT_EQ(removal.allowed, removal.count == 2 || removal.count == 4) << seed << " " << index;
        }
    }
}

TEST(PlanBoard, ColoursThatAreNeitherShadeNorBrickArePassedOverAndNeverClicked) {
    // (1, 1) empty, a grey that no palette holds at (2, 1), then two bricks alike down and right.
    game::Board board;
    board.Put({3, 1}, 4);
    board.Put({1, 3}, 4);
    BoardView view = ViewOfBoard(board);
    view[CellIndex(2, 1)] = 0x808080;
    view[CellIndex(1, 2)] = 0x808080;
    const PlanBoard plan(view);
    EXPECT_TRUE(plan.RemovalAt(CellIndex(1, 1)).allowed);
    EXPECT_EQ(plan.RemovalAt(CellIndex(1, 1)).count, 2);
    EXPECT_FALSE(plan.RemovalAt(CellIndex(2, 1)).allowed);
    EXPECT_EQ(plan.ColourAt(CellIndex(2, 1)), PlanBoard::NEITHER);
}

TEST(ClickPlanner, EveryPlannedClickIsAllowedWhenReplayedOnTheGame) {
    for (uint32_t seed : {1u, 7u, 11u, 2026u}) {
        game::Board board = game::Board::Deal(seed);
        ClickPlanner planner(ViewOfBoard(board));
        while (!planner.Search(10)) {
        }
        int removed = 0;
        for (const PlannedClick& click : planner.Best()) {
            const size_t emptied = board.Click({click.column, click.row}).size();
            ASSERT_TRUE(emptied == 2 || emptied == 4) << seed;
            EXPECT_EQ(static_cast<int32_t>(emptied), click.removed);
            removed += static_cast<int>(emptied);
        }
        EXPECT_EQ(board.BricksLeft(), planner.BricksLeftAfterBest());
        EXPECT_EQ(removed + board.BricksLeft(), game::BRICKS);
        EXPECT_EQ(board.BricksLeft(), 0) << seed;
    }
}

TEST(ClickPlanner, TheSameBoardGivesTheSameOrder) {
    const BoardView view = ViewOfBoard(game::Board::Deal(9));
    ClickPlanner first(view);
    ClickPlanner second(view);
    while (!first.Search(7)) {
    }
    while (!second.Search(PLAN_TRIES)) {
    }
    ASSERT_EQ(first.Best().size(), second.Best().size());
    for (size_t i = 0; i < first.Best().size(); ++i) {
        EXPECT_EQ(first.Best()[i].column, second.Best()[i].column);
        EXPECT_EQ(first.Best()[i].row, second.Best()[i].row);
    }
    EXPECT_EQ(first.Tried(), second.Tried());
}

TEST(ClickPlanner, NoAllowedClickGivesAnEmptyPlanAtOnce) {
    // Five bricks, no two alike.
    game::Board board;
    board.Put({5, 5}, 1);
    board.Put({9, 9}, 2);
    board.Put({12, 3}, 3);
    board.Put({12, 7}, 5);
    board.Put({10, 5}, 6);
    ClickPlanner planner(ViewOfBoard(board));
    EXPECT_TRUE(planner.Search(1));
    EXPECT_TRUE(planner.Best().empty());
    EXPECT_EQ(planner.BricksLeftAfterBest(), 5);
}

TEST(ClickPlanner, ABoardThatCannotBeClearedGivesTheBestOrderFound) {
    // A pair that can go, and a lone brick that never can.
    game::Board board;
    board.Put({2, 2}, 1);
    board.Put({2, 6}, 1);
    board.Put({20, 12}, 5);
    ClickPlanner planner(ViewOfBoard(board));
    while (!planner.Search(10)) {
    }
    ASSERT_EQ(planner.Best().size(), 1u);
    EXPECT_EQ(planner.Best()[0].column, 2);
    EXPECT_EQ(planner.BricksLeftAfterBest(), 1);
    EXPECT_EQ(planner.Tried(), PLAN_TRIES);  // nothing better was known to exist, so all were made
}

TEST(ClickPlanner, AnOrderNoOtherCanBetterEndsTheSearch) {
    // Four alike around one cell: one click clears the board.
    game::Board board;
    board.Put({6, 2}, 7);
    board.Put({6, 9}, 7);
    board.Put({1, 5}, 7);
    board.Put({14, 5}, 7);
    ClickPlanner planner(ViewOfBoard(board));
    EXPECT_TRUE(planner.Search(PLAN_TRIES));
    EXPECT_EQ(planner.Tried(), 1);
    ASSERT_EQ(planner.Best().size(), 1u);
    EXPECT_EQ(planner.Best()[0].removed, 4);
}

}  // namespace
