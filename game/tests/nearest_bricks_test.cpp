#include "nearest_bricks.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_rules.h"

namespace {

using game::Board;
using game::Cell;

struct Brick {
    Cell cell;
    int colour;
};

struct RemovalCase {
    const char* what;
    Cell clicked;
    std::vector<Brick> bricks;
    std::vector<Cell> removed;  // up, down, right, left
};

// Each board holds only the bricks listed; the walk crosses empty cells and stops at the edge.
const RemovalCase CASES[] = {
    {"one pair, above and below, far off", {12, 8}, {{{12, 1}, 3}, {{12, 15}, 3}}, {{12, 1}, {12, 15}}},
    {"one pair right and left, at the edges", {5, 1}, {{{23, 1}, 7}, {{1, 1}, 7}}, {{23, 1}, {1, 1}}},
    {"two pairs", {4, 4}, {{{4, 3}, 1}, {{4, 5}, 2}, {{5, 4}, 1}, {{3, 4}, 2}}, {{4, 3}, {4, 5}, {5, 4}, {3, 4}}},
    {"four alike", {20, 10}, {{{20, 2}, 9}, {{20, 11}, 9}, {{23, 10}, 9}, {{19, 10}, 9}},
     {{20, 2}, {20, 11}, {23, 10}, {19, 10}}},
    {"three alike and one other", {10, 5}, {{{10, 4}, 6}, {{10, 6}, 6}, {{11, 5}, 6}, {{9, 5}, 2}},
     {{10, 4}, {10, 6}, {11, 5}}},
    {"only the nearest brick of a direction counts", {8, 8}, {{{8, 6}, 4}, {{8, 5}, 5}, {{8, 12}, 5}}, {}},
    {"four colours, nothing", {2, 2}, {{{2, 1}, 1}, {{2, 3}, 2}, {{3, 2}, 3}, {{1, 2}, 4}}, {}},
    {"one brick, nothing", {15, 15}, {{{15, 1}, 8}}, {}},
    {"an empty board", {1, 1}, {}, {}},
};

Board BoardOf(const std::vector<Brick>& bricks) {
    Board board;
    for (const Brick& brick : bricks) board.Put(brick.cell, brick.colour);
    return board;
}

TEST(NearestBricks, RemovesTheColoursMetTwiceAmongTheFourNearest) {
    for (const RemovalCase& removal : CASES) {
        const Board board = BoardOf(removal.bricks);
        const game::FewCells removed =
            game::RemovedByClick(removal.clicked, [&](Cell at) { return board.ColourAt(at); });
        EXPECT_EQ(std::vector<Cell>(removed.begin(), removed.end()), removal.removed) << removal.what;
        EXPECT_EQ(board.RemovalFor(removal.clicked), removal.removed) << removal.what;
    }
}

TEST(NearestBricks, AClickOnABrickOrOffTheGridRemovesNothing) {
    const Board board = BoardOf({{{4, 4}, 1}, {{4, 2}, 1}, {{4, 6}, 1}});
    EXPECT_TRUE(board.RemovalFor({4, 4}).empty());
    EXPECT_TRUE(board.RemovalFor({0, 4}).empty());
    EXPECT_TRUE(board.RemovalFor({4, 16}).empty());
}

}  // namespace
