#include "planned_run.h"

#include <gtest/gtest.h>

#include "board_sweep.h"
#include "board_views.h"
#include "click_confirmation.h"
#include "click_planner.h"
#include "run_control.h"
#include "seeded_game.h"
#include "test_screens.h"

namespace {

using Kind = ScreenEvent::Kind;

GameSetup Planned(int32_t lagMs = 0) {
    GameSetup setup;
    setup.planned = true;
    setup.lagMs = lagMs;
    return setup;
}

std::vector<game::Cell> PlanFor(const game::Board& board) {
    ClickPlanner planner(ViewOfBoard(board));
    while (!planner.Search(PLAN_TRIES)) {
    }
    std::vector<game::Cell> cells;
    for (const PlannedClick& click : planner.Best()) cells.push_back({click.column, click.row});
    return cells;
}

TEST(PlannedRun, ClearsABoardTheSweepCannotInThePlannedOrder) {
    // The sweep leaves six bricks of seed 7.
    SeededGame game(7, u"50", Planned());
    game.Play();

    EXPECT_EQ(game.board.Board().BricksLeft(), 0);
    EXPECT_EQ(game.board.Misses(), 0);
    EXPECT_EQ(game.board.ClickedCells(), PlanFor(game::Board::Deal(7)));
    EXPECT_EQ(game.run.stopped, 1);             // it ended by itself once no click was left
    EXPECT_EQ(game.run.eliminatedCount, 200);   // and the counter counted every brick
    EXPECT_EQ(game.screen.windowLeft, SeededGame::ORIGIN.x + 625);
    // Each click is followed by its pause and, before the next click, a pump.
    const std::vector<ScreenEvent> events = game.screen.SweepEvents();
    size_t pumpsSinceClick = 1;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Click) {
            pumpsSinceClick += events[i].kind == Kind::Pump ? 1 : 0;
            continue;
        }
        EXPECT_GE(pumpsSinceClick, 1u) << i;
        ASSERT_LT(i + 1, events.size());
        EXPECT_EQ(events[i + 1], (ScreenEvent{Kind::Pause, 50}));
        pumpsSinceClick = 0;
    }
}

TEST(PlannedRun, ABoardShownLateIsClearedWithoutAMiss) {
    SeededGame game(7, u"0", Planned(40));
    game.Play();
    EXPECT_EQ(game.board.Board().BricksLeft(), 0);
    EXPECT_EQ(game.board.Misses(), 0);
    EXPECT_EQ(game.board.ClickedCells(), PlanFor(game::Board::Deal(7)));
}

TEST(PlannedRun, AStopIsSeenBeforeTheNextClick) {
    SeededGame game(3, u"0", Planned());
    game.screen.EveryPump([&] {
        if (game.run.stopped == 0 && game.board.Clicks().size() == 10) HandleHotkey(game.run, game.slots, game.screen, STOP_ID);
    });
    HandleHotkey(game.run, game.slots, game.screen, HOTKEY_FIRST_ID);

    EXPECT_EQ(game.board.Clicks().size(), 10u);
    const std::vector<game::Cell> plan = PlanFor(game::Board::Deal(3));
    EXPECT_EQ(game.board.ClickedCells(), std::vector<game::Cell>(plan.begin(), plan.begin() + 10));
    EXPECT_EQ(game.run.eliminatedCount, 0);
}

TEST(PlannedRun, AStopWhilePlanningEndsTheRunWithoutAClick) {
    SeededGame game(3, u"0", Planned());
    // The scans pump 8 times; the planning lets messages through between its slices.
    game.screen.AtPump(9, [&] { HandleHotkey(game.run, game.slots, game.screen, STOP_ID); });
    HandleHotkey(game.run, game.slots, game.screen, HOTKEY_FIRST_ID);
    EXPECT_TRUE(game.board.Clicks().empty());
    EXPECT_EQ(game.run.stopped, 1);
    EXPECT_EQ(game.screen.Count(Kind::MoveWindow), 1);
}

TEST(PlannedRun, ASecondStartChangesNothing) {
    SeededGame game(5, u"0", Planned());
    RunState during;
    game.screen.EveryPump([&] {
        if (game.board.Clicks().size() != 20 || during.stopped == 1) return;
        during = game.run;
        game.screen.intervalText = u"300";
        HandleHotkey(game.run, game.slots, game.screen, HOTKEY_FIRST_ID);
        EXPECT_EQ(game.run.eliminatedCount, during.eliminatedCount);
        EXPECT_EQ(game.run.intervalMs, 0);
        during.stopped = 1;
    });
    HandleHotkey(game.run, game.slots, game.screen, HOTKEY_FIRST_ID);
    EXPECT_EQ(during.stopped, 1);
    EXPECT_EQ(game.screen.Count(Kind::MoveWindow), 1);
    EXPECT_EQ(game.board.Misses(), 0);
    EXPECT_EQ(game.board.Board().BricksLeft(), 0);
}

TEST(PlannedRun, ABoardThatChangesUnderThePlanIsPlannedAgainWithoutAMiss) {
    SeededGame game(11, u"0", Planned());
    // Another player takes away the first brick of the plan's sixth click while the run pumps.
    const std::vector<game::Cell> plan = PlanFor(game::Board::Deal(11));
    game::Board afterFive = game::Board::Deal(11);
    for (size_t i = 0; i < 5; ++i) afterFive.Click(plan[i]);
    const std::vector<game::Cell> sixth = afterFive.RemovalFor(plan[5]);
    ASSERT_FALSE(sixth.empty());
    bool taken = false;
    game.screen.EveryPump([&] {
        if (taken || game.board.Clicks().size() != 5) return;
        game.board.RemoveBrick(sixth[0]);
        taken = true;
    });
    HandleHotkey(game.run, game.slots, game.screen, HOTKEY_FIRST_ID);

    ASSERT_TRUE(taken);
    EXPECT_EQ(game.board.Misses(), 0);
    const std::vector<game::Cell> clicked = game.board.ClickedCells();
    ASSERT_GT(clicked.size(), 5u);
    EXPECT_EQ(std::vector<game::Cell>(clicked.begin(), clicked.begin() + 5),
              std::vector<game::Cell>(plan.begin(), plan.begin() + 5));
    EXPECT_NE(clicked, plan);
    EXPECT_EQ(game.run.stopped, 1);
    // It ended only once no allowed click was left.
    for (int index = 0; index < BOARD_CELLS; ++index) {
        const size_t removes = game.board.Board().RemovalFor({ColumnOfIndex(index), RowOfIndex(index)}).size();
        EXPECT_TRUE(removes == 0 || removes == 3);
    }
}

TEST(PlannedRun, EndsOnceNoAllowedClickIsLeft) {
    struct Case {
        const char* what;
        std::vector<std::pair<game::Cell, int>> bricks;
        size_t clicks;
    };
    const Case cases[] = {
        {"no two bricks alike", {{{5, 5}, 1}, {{9, 9}, 2}, {{12, 3}, 3}}, 0},
        {"a pair and a lone brick", {{{2, 2}, 1}, {{2, 6}, 1}, {{20, 12}, 5}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Board board;
        for (const auto& [cell, colour] : c.bricks) board.Put(cell, colour);
        SeededGame game(board, u"0", Planned());
        game.Play();
        EXPECT_EQ(game.board.Clicks().size(), c.clicks);
        EXPECT_EQ(game.board.Misses(), 0);
        EXPECT_EQ(game.run.stopped, 1);
        EXPECT_EQ(game.screen.Count(Kind::MoveWindow), 1);
    }
}

// A drawn page with one pair on it, at interval 0, `answers` says whether a click shows: the
// pair's bricks go for the confirmation's look and come back at the next pump, as a page that
// undoes each click. Holds the pointer on the red dot and the planned mode on.
struct UndoingPage : PaintedScreen {
    explicit UndoingPage(bool answers) {
        board.Put({4, 4}, 1);
        board.Put({4, 8}, 1);
        game::DrawPage(Pixels(), {TEST_ORIGIN.x, TEST_ORIGIN.y}, board);
        const game::Point marked = game::MarkedPoint({TEST_ORIGIN.x, TEST_ORIGIN.y});
        pointer = {marked.x, marked.y};
        plannedMode = true;
        intervalText = u"0";
        readsLive = true;
        if (!answers) return;
        OnClick([this](ScreenPoint) {
            game::Board emptied = board;
            emptied.Click({4, 6});
            game::DrawPage(Pixels(), {TEST_ORIGIN.x, TEST_ORIGIN.y}, emptied);
        });
        EveryPump([this] { game::DrawPage(Pixels(), {TEST_ORIGIN.x, TEST_ORIGIN.y}, board); });
    }

    game::Board board;
};

TEST(PlannedRun, ClicksThatNeverTakeEndAtTheBudget) {
    // Each click shows, and is undone: it is counted, confirmed, found not to have taken, and
    // planned again.
    UndoingPage screen(true);
    RunState run = StoppedRun();
    ProbeSlots slots;
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);

    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(run.eliminatedCount, ELIMINATION_BUDGET);
    EXPECT_EQ(screen.Count(Kind::Click), ELIMINATION_BUDGET / 2);
    EXPECT_TRUE(screen.NotesShown().empty());
}

TEST(PlannedRun, ClicksThatNeverShowEndTheRunWithTheNote) {
    // Nothing on this screen ever changes: each click is awaited to the bound, and the third in a
    // row ends the run.
    UndoingPage screen(false);
    RunState run = StoppedRun();
    ProbeSlots slots;
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);

    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(run.eliminatedCount, 2 * UNSHOWN_CLICKS_BOUND);
    EXPECT_EQ(screen.Count(Kind::Click), UNSHOWN_CLICKS_BOUND);
    EXPECT_EQ(screen.Count(Kind::MoveWindow), 1);
    EXPECT_EQ(screen.NotesShown(), std::vector<NothingToPlay>{NothingToPlay::GameNotAnswering});
}

}  // namespace
