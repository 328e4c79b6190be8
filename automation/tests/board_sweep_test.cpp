#include "board_sweep.h"

#include <gtest/gtest.h>

#include <optional>

#include "test_screens.h"

namespace {

using Kind = ScreenEvent::Kind;

struct BoardSweep : ::testing::Test {
    PaintedScreen screen;
    RunState run;
    ProbeSlots slots;
};

ScreenPoint Centre(int32_t column, int32_t row) {
    return CellCentre(TEST_ORIGIN, column, row);
}

TEST(DecisionTable, BricksRemovedByPairCount) {
    const int32_t expected[] = {0, 2, 4, 0, 0, 0, 4};
    for (int32_t pairs = 0; pairs <= 6; ++pairs) EXPECT_EQ(BricksRemovedForPairCount(pairs), expected[pairs]);
}

// An empty cell (12, 8) with the first brick met in each direction two cells away, across a cell
// centre that shows a colour one unit off a palette entry; further bricks beyond play no part.
TEST_F(BoardSweep, DecidesFromTheFirstBrickInEachDirection) {
    struct Case {
        const char* name;
        std::optional<Colour> up, down, right, left;
        int32_t removed;
    };
    const std::nullopt_t none = std::nullopt;
    const Case cases[] = {
        {"one pair, the other two none", BRICK_A, none, none, BRICK_A, 2},
        {"one pair, the other two differ", BRICK_A, BRICK_B, BRICK_A, BRICK_C, 2},
        {"two pairs", BRICK_A, BRICK_A, BRICK_B, BRICK_B, 4},
        {"two pairs across", BRICK_A, BRICK_B, BRICK_B, BRICK_A, 4},
        {"four alike", BRICK_A, BRICK_A, BRICK_A, BRICK_A, 4},
        {"three alike and another", BRICK_A, BRICK_A, BRICK_A, BRICK_B, 0},
        {"three alike and none", BRICK_A, none, BRICK_A, BRICK_A, 0},
        {"four different", BRICK_A, BRICK_B, BRICK_C, BRICK_D, 0},
        {"no brick anywhere", none, none, none, none, 0},
        {"a single brick", none, BRICK_B, none, none, 0},
    };
    const int32_t column = 12;
    const int32_t row = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedScreen screen;
        RunState run;
        ProbeSlots slots;
        run.intervalMs = 75;
        screen.PaintCell(column, row, BACKGROUND_DARK);
        const auto place = [&](std::optional<Colour> brick, int32_t dColumn, int32_t dRow) {
            screen.PaintCell(column + dColumn, row + dRow, NEAR_A);
            if (!brick) return;
            screen.PaintCell(column + 2 * dColumn, row + 2 * dRow, *brick);
            screen.PaintCell(column + 3 * dColumn, row + 3 * dRow, BRICK_D);
        };
        place(c.up, 0, -1);
        place(c.down, 0, 1);
        place(c.right, 1, 0);
        place(c.left, -1, 0);

        SweepColumns(screen, run, slots, column);

        EXPECT_EQ(run.eliminatedCount, c.removed);
        std::vector<ScreenEvent> expected;
        if (c.removed > 0) {
            const ScreenPoint at = Centre(column, row);
            expected = {{Kind::Click, at.x, at.y}, {Kind::Pause, 75, 0}};
        }
        std::vector<ScreenEvent> actions = screen.EventsOf(Kind::Click);
        const auto pauses = screen.EventsOf(Kind::Pause);
        actions.insert(actions.end(), pauses.begin(), pauses.end());
        EXPECT_EQ(actions, expected);
    }
}

// The sweep's whole sequence for a column with one empty cell, everything else passed over:
// probes out to the grid's edge, a pump after every probe step, every cell, the column and the pass.
TEST_F(BoardSweep, ProbesStopAtTheGridsEdges) {
    struct Case {
        int32_t column, row;
        int32_t up, down, right, left;  // steps each probe takes
    };
    const Case cases[] = {
        {1, 1, 0, 14, 22, 0},
        {23, 15, 14, 0, 0, 22},
        {1, 15, 14, 0, 22, 0},
        {7, 4, 3, 11, 16, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.column << "," << c.row);
        PaintedScreen screen;
        RunState run;
        ProbeSlots slots;
        screen.PaintCell(c.column, c.row, BACKGROUND_LIGHT);
        SweepColumns(screen, run, slots, c.column);

        Expected expected;
        for (int32_t column = 1; column < c.column; ++column)
            expected.PlainCells(column, 1, BOARD_ROWS).Pump();
        const ScreenPoint centre = Centre(c.column, c.row);
        expected.PlainCells(c.column, 1, c.row - 1)
            .Read(centre)
            .EmptyProbe(centre, 0, -1, c.up)
            .EmptyProbe(centre, 0, 1, c.down)
            .EmptyProbe(centre, 1, 0, c.right)
            .EmptyProbe(centre, -1, 0, c.left)
            .Pump()
            .PlainCells(c.column, c.row + 1, BOARD_ROWS)
            .Pump()   // the column's
            .Pump();  // the pass's, after the stop is seen at the next column's top
        EXPECT_EQ(screen.SweepEvents(), expected.events);
        // The last cell swept is either a plain one, whose step cleared the slots, or the empty cell
        // itself, whose probes all left their sentinels, zero-step probes included.
        const std::array<int32_t, 4> lastSlots =
            c.row == BOARD_ROWS ? std::array<int32_t, 4>{1, 2, 3, 4} : std::array<int32_t, 4>{0, 0, 0, 0};
        EXPECT_EQ(slots.slots, lastSlots);
    }
}

TEST_F(BoardSweep, ABrickEndsAProbeWithoutAPump) {
    screen.PaintCell(1, 1, BACKGROUND_DARK);
    screen.PaintCell(1, 3, BRICK_B);
    screen.PaintCell(2, 1, NEAR_A);
    screen.PaintCell(3, 1, BRICK_B);
    SweepColumns(screen, run, slots, 1);

    const ScreenPoint centre = Centre(1, 1);
    Expected expected;
    expected.Read(centre)
        .Read(Centre(1, 2))
        .Pump()
        .Read(Centre(1, 3))  // down: passes (1, 2), meets B
        .Read(Centre(2, 1))
        .Pump()
        .Read(Centre(3, 1))  // right: passes a colour one unit off A, meets B
        .Click(centre)
        .Pause(0)  // B and B: one pair
        .Pump()
        .PlainCells(1, 2, BOARD_ROWS)
        .Pump()
        .Pump();
    EXPECT_EQ(screen.SweepEvents(), expected.events);
    EXPECT_EQ(slots.slots[3], 0);  // the last cell's step cleared the slots
}

TEST_F(BoardSweep, AStopMidColumnFinishesTheColumn) {
    // Cell (1, 10) is clickable; the stop arrives in the pump after cell (1, 3).
    screen.PaintCell(1, 10, BACKGROUND_LIGHT);
    screen.PaintCell(1, 9, BRICK_C);
    screen.PaintCell(1, 11, BRICK_C);
    screen.AtPump(3, [&] { HandleHotkey(run, slots, screen, STOP_ID); });
    run.origin = TEST_ORIGIN;
    SweepBoard(run, slots, screen);

    EXPECT_EQ(screen.EventsOf(Kind::Click),
              (std::vector<ScreenEvent>{{Kind::Click, Centre(1, 10).x, Centre(1, 10).y}}));
    EXPECT_EQ(run.eliminatedCount, 2);  // counted after the stop reset it
    // Column 1 only: 15 centres, and from (1, 10) one read up, one down and 22 to the right.
    EXPECT_EQ(screen.Count(Kind::Read), 15 + 1 + 1 + 22);
    const auto& events = screen.Events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.back().kind, Kind::Pump);  // the pass's pump follows the column's
}

TEST(BudgetSweep, TheBudgetEndsTheRunAtTheNextColumnsTop) {
    // Clickable cells in column 1 take the counter from 212 to the budget or past it, since the
    // column is finished first; column 2 is never started.
    struct Case {
        std::vector<int32_t> clickableRows;
        int32_t finalCount;
    };
    const Case cases[] = {{{2}, 214}, {{2, 6}, 216}};
    for (const Case& c : cases) {
        PaintedScreen screen;
        RunState run;
        ProbeSlots slots;
        for (int32_t row : c.clickableRows) {
            screen.PaintCell(1, row, BACKGROUND_LIGHT);
            screen.PaintCell(1, row - 1, BRICK_A);
            screen.PaintCell(1, row + 1, BRICK_A);
        }
        run.origin = TEST_ORIGIN;
        run.eliminatedCount = 212;
        SweepBoard(run, slots, screen);

        EXPECT_EQ(run.stopped, 1);
        EXPECT_EQ(run.eliminatedCount, c.finalCount);
        EXPECT_EQ(screen.Count(Kind::Click), static_cast<int64_t>(c.clickableRows.size()));
        // Column 1 only: 15 centres, and from each clickable cell one read up, one down and 22 right.
        EXPECT_EQ(screen.Count(Kind::Read), static_cast<int64_t>(15 + c.clickableRows.size() * (1 + 1 + 22)));
    }
}

TEST_F(BoardSweep, StoppedAtTheStartSweepsNothing) {
    run.stopped = 1;
    SweepBoard(run, slots, screen);
    EXPECT_TRUE(screen.Events().empty());
}

TEST_F(BoardSweep, ABoardWithNoMoveIsSweptUntilTheStop) {
    screen.PaintCell(5, 5, BACKGROUND_LIGHT);  // no brick anywhere: never clicked
    const int64_t pumpsPerPass = 23 * 16 + 36 + 1;
    screen.AtPump(3 * pumpsPerPass + 1, [&] { HandleHotkey(run, slots, screen, STOP_ID); });
    run.origin = TEST_ORIGIN;
    SweepBoard(run, slots, screen);

    EXPECT_EQ(screen.Count(Kind::Click), 0);
    // Three whole passes, then column 1 of the fourth, which the stop lets finish.
    EXPECT_EQ(screen.Count(Kind::Read), 3 * (345 + 36) + 15);
}

}  // namespace
