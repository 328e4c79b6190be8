#include "run_control.h"

#include <gtest/gtest.h>

#include "live_board.h"
#include "scale_choice.h"
#include "seeded_game.h"
#include "test_screens.h"

namespace {

using Kind = ScreenEvent::Kind;

struct RunControl : ::testing::Test {
    void Press(int32_t identifier) { HandleHotkey(run, slots, screen, identifier); }

    // A game's page whose grid starts at `origin`, so that the board verifies there.
    void DrawBoardAt(ScreenPoint origin, const game::Board& board = game::Board::Deal(1)) {
        game::DrawPage(screen.Pixels(), {origin.x, origin.y}, board);
    }

    PaintedScreen screen;
    RunState run = StoppedRun();
    ProbeSlots slots;
};

TEST_F(RunControl, AStartReadsTheBoxAndPointerThenMovesTheWindowByTheOrigin) {
    // The origin's x is the first light pixel right of the pointer, its y the first below it. The
    // pointer rests on the page's white side, left of the pink strip.
    DrawBoardAt({130, 210});
    screen.Paint({130, 200}, BACKGROUND_LIGHT);
    screen.Paint({100, 210}, BACKGROUND_LIGHT);
    screen.pointer = {100, 200};
    screen.intervalText = u"400";
    run.eliminatedCount = 216;  // left by an earlier run that reached the budget
    RunState seenInTheScan;
    screen.AtPump(1, [&] { seenInTheScan = run; });
    screen.AtPump(2, [&] { Press(STOP_ID); });  // during the scan: it still ends, the window still moves

    Press(HOTKEY_FIRST_ID);

    EXPECT_EQ(seenInTheScan.stopped, 0);
    EXPECT_EQ(seenInTheScan.intervalMs, 400);
    EXPECT_EQ(seenInTheScan.eliminatedCount, 0);
    EXPECT_EQ(seenInTheScan.anchor, (ScreenPoint{100, 200}));
    EXPECT_EQ(run.origin, (ScreenPoint{130, 210}));
    EXPECT_EQ(screen.EventsOf(Kind::MoveWindow), (std::vector<ScreenEvent>{{Kind::MoveWindow, 755, 0}}));
    // The sweep saw the stop at its first test: nothing follows the move.
    EXPECT_EQ(screen.Events().back().kind, Kind::MoveWindow);
    EXPECT_EQ(run.stopped, 1);
}

TEST_F(RunControl, EveryOtherIdentifierStopsAndZeroesTheCounter) {
    for (int32_t identifier : {33002, 0, 7, -1, 33003}) {
        for (int32_t stopped : {0, 1}) {
            run.stopped = stopped;
            run.eliminatedCount = 42;
            Press(identifier);
            EXPECT_EQ(run.stopped, 1) << identifier;
            EXPECT_EQ(run.eliminatedCount, 0) << identifier;
        }
    }
    EXPECT_TRUE(screen.Events().empty());
}

TEST_F(RunControl, NoBoardUnderThePointerEndsTheRunWithoutAMoveOrClick) {
    screen.pointer = {300, 200};
    Press(HOTKEY_FIRST_ID);

    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(screen.Count(Kind::MoveWindow), 0);
    EXPECT_EQ(screen.Count(Kind::Click), 0);
    EXPECT_EQ(screen.EventsOf(Kind::Read).back(), (ScreenEvent{Kind::Read, 800, 200}));

    // Ready for the next start.
    DrawBoardAt({310, 205});
    screen.Paint({310, 200}, BACKGROUND_LIGHT);
    screen.Paint({300, 205}, BACKGROUND_LIGHT);
    screen.AtPump(screen.Count(Kind::Pump) + 1, [&] { Press(STOP_ID); });
    Press(HOTKEY_FIRST_ID);
    EXPECT_EQ(screen.EventsOf(Kind::MoveWindow), (std::vector<ScreenEvent>{{Kind::MoveWindow, 935, 0}}));
}

TEST_F(RunControl, ACellIsDecidedByItsOwnBricksWhenARunNestsInItsProbes) {
    // Cell (5, 8) is empty and meets A up, B down, C right and D left: no pair, no click; no two
    // bricks on the board are alike. Its right probe passes over (6, 8) and pumps there, where a
    // stop and a start run a nested sweep of one column, whose cells clear and fill the same
    // ProbeSlots record; that column's last cell holds a brick, so it leaves all four slots at 0.
    game::Board board;
    board.Put({5, 7}, 1);
    board.Put({5, 9}, 2);
    board.Put({7, 8}, 7);
    board.Put({4, 8}, 8);
    board.Put({1, 15}, 5);
    DrawBoardAt(TEST_ORIGIN, board);
    const game::Point marked = game::MarkedPoint({TEST_ORIGIN.x, TEST_ORIGIN.y});
    screen.pointer = {marked.x, marked.y};
    const ScreenPoint overPassed = CellCentre(TEST_ORIGIN, 6, 8);
    bool nested = false;
    screen.EveryPump([&] {
        const std::vector<ScreenEvent> reads = screen.EventsOf(Kind::Read);
        if (nested || reads.back() != ScreenEvent{Kind::Read, overPassed.x, overPassed.y}) return;
        nested = true;
        Press(STOP_ID);
        // The nested scans pump 8 times; the stop comes during the nested sweep's first cell.
        screen.AtPump(screen.Count(Kind::Pump) + 11, [&] { Press(STOP_ID); });
        Press(HOTKEY_FIRST_ID);
    });
    screen.AtPump(100000, [&] { Press(STOP_ID); });
    Press(HOTKEY_FIRST_ID);

    ASSERT_TRUE(nested);
    EXPECT_EQ(screen.Count(Kind::Click), 0);
    EXPECT_EQ(run.stopped, 1);
}

TEST_F(RunControl, AStartScansTheScreenAsItIsNotAsAnEarlierRunLookedAtIt) {
    // The first run looks at its board and ends after a column. The page then moves so that its red
    // dot lies inside what that run looked at: the next start's scans must see the page as it is now.
    constexpr ScreenPoint first = {40, 60};
    constexpr ScreenPoint moved = {200, 120};
    DrawBoardAt(first);
    const game::Point dot = game::MarkedPoint({first.x, first.y});
    screen.pointer = {dot.x, dot.y};
    screen.AtPump(9, [&] { Press(STOP_ID); });  // the scans pump 8 times
    Press(HOTKEY_FIRST_ID);
    ASSERT_GT(screen.Count(Kind::Look), 0);

    screen.Pixels().Fill({0, 0, screen.Pixels().width, screen.Pixels().height}, game::PAGE_WHITE);
    DrawBoardAt(moved);
    const game::Point movedDot = game::MarkedPoint({moved.x, moved.y});
    screen.pointer = {movedDot.x, movedDot.y};
    screen.AtPump(screen.Count(Kind::Pump) + 1, [&] { Press(STOP_ID); });
    Press(HOTKEY_FIRST_ID);

    EXPECT_EQ(run.origin, moved);
    EXPECT_EQ(screen.EventsOf(Kind::MoveWindow).back(), (ScreenEvent{Kind::MoveWindow, moved.x + 625, 0}));
}

// Two pages side by side at different heights; runs start from the red dot of either. Column 1 of
// the left board holds only bricks, so that its cells pass with one read and one pump each.
game::Board LeftBoard() {
    game::Board board = game::Board::Deal(11);
    for (int row = 1; row <= game::ROWS; ++row) board.Put({1, row}, 1 + row % game::COLOURS);
    return board;
}

constexpr game::Point LEFT_ORIGIN = {40, 90};
constexpr game::Point RIGHT_ORIGIN = {740, 100};

struct RunControlOnBoards : ::testing::Test {
    RunControlOnBoards()
        : screen(1400, 560, game::PAGE_WHITE),
          left(screen, LEFT_ORIGIN, LeftBoard()),
          right(screen, RIGHT_ORIGIN, game::Board::Deal(12)) {
        screen.pointer = left.MarkedPoint();
    }

    void Press(int32_t identifier) { HandleHotkey(run, slots, screen, identifier); }

    RecordingScreen screen;
    LiveBoard left;
    LiveBoard right;
    RunState run = StoppedRun();
    ProbeSlots slots;
};

TEST_F(RunControlOnBoards, AStartDuringARunChangesNothing) {
    screen.AtPump(500, [&] {
        const RunState before = run;
        screen.pointer = right.MarkedPoint();
        screen.intervalText = u"7";
        Press(HOTKEY_FIRST_ID);
        EXPECT_EQ(run.intervalMs, before.intervalMs);
        EXPECT_EQ(run.anchor, before.anchor);
        EXPECT_EQ(run.origin, before.origin);
        EXPECT_EQ(run.eliminatedCount, before.eliminatedCount);
        EXPECT_EQ(run.stopped, 0);
    });
    screen.AtPump(20000, [&] { Press(STOP_ID); });
    Press(HOTKEY_FIRST_ID);

    EXPECT_EQ(screen.Count(Kind::MoveWindow), 1);
    EXPECT_TRUE(right.Clicks().empty());
    ASSERT_FALSE(left.Clicks().empty());
    // The box changed mid-run, but every pause keeps the interval read at the start.
    for (const ScreenEvent& pause : screen.EventsOf(Kind::Pause)) EXPECT_EQ(pause.x, 400);
}

TEST_F(RunControlOnBoards, AStartAfterAStopRunsNestedAndTheEarlierRunStartsNoFurtherColumn) {
    // The scans from the red dot pump 8 times; pump 12 follows cell (1, 4) of the left board.
    size_t eventsAtNestedReturn = 0;
    screen.AtPump(12, [&] {
        Press(STOP_ID);
        screen.pointer = right.MarkedPoint();
        screen.intervalText = u"9";
        screen.AtPump(screen.Count(Kind::Pump) + 3000, [&] { Press(STOP_ID); });
        Press(HOTKEY_FIRST_ID);
        EXPECT_EQ(run.anchor, right.MarkedPoint());
        EXPECT_EQ(run.intervalMs, 9);
        eventsAtNestedReturn = screen.Events().size();
    });
    Press(HOTKEY_FIRST_ID);

    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(screen.EventsOf(Kind::MoveWindow),
              (std::vector<ScreenEvent>{{Kind::MoveWindow, LEFT_ORIGIN.x + 625, 0},
                                        {Kind::MoveWindow, RIGHT_ORIGIN.x + 625, 0}}));
    EXPECT_FALSE(right.Clicks().empty());
    EXPECT_EQ(left.Misses() + right.Misses(), 0);

    // The record is the nested run's now, its origin included: the earlier sweep reads nothing more
    // of its column, clicks nothing and returns.
    ASSERT_GT(eventsAtNestedReturn, 0u);
    const std::vector<ScreenEvent> after(screen.Events().begin() + eventsAtNestedReturn,
                                         screen.Events().end());
    EXPECT_EQ(after, std::vector<ScreenEvent>{});
}

// Wherever a stop and a start nest in an earlier run's pumps (its scans, a cell, a probe, a column's
// end, a slice of its plan), the earlier run calls nothing once the nested run has returned: the
// record's origin, scale and colours are the nested run's board, not its own.
TEST(NestedRuns, LeaveTheEarlierRunNothingToReadOrClick) {
    // The scans pump 8 times; from the sweep's first 64 pumps on, its cells, probes and columns
    // repeat what went before, as a plan's slices do from its first 16.
    const struct {
        bool planned;
        int64_t lastPump;
    } runs[] = {{false, 72}, {true, 24}};
    for (const auto [planned, lastPump] : runs) {
        for (int64_t pump = 1; pump <= lastPump; ++pump) {
            SCOPED_TRACE(testing::Message() << (planned ? "planned" : "sweep") << ", nested at pump " << pump);
            RecordingScreen screen(1400, 560, game::PAGE_WHITE);
            LiveBoard left(screen, LEFT_ORIGIN, game::Board::Deal(11));
            LiveBoard right(screen, RIGHT_ORIGIN, game::Board::Deal(12));
            screen.pointer = left.MarkedPoint();
            screen.plannedMode = planned;
            RunState run = StoppedRun();
            ProbeSlots slots;
            const auto press = [&](int32_t identifier) { HandleHotkey(run, slots, screen, identifier); };
            size_t eventsAtNestedReturn = 0;
            screen.AtPump(pump, [&] {
                press(STOP_ID);
                screen.pointer = right.MarkedPoint();
                screen.plannedMode = false;
                screen.AtPump(screen.Count(Kind::Pump) + 120, [&] { press(STOP_ID); });
                press(HOTKEY_FIRST_ID);
                eventsAtNestedReturn = screen.Events().size();
            });
            press(HOTKEY_FIRST_ID);

            ASSERT_GT(eventsAtNestedReturn, 0u);
            EXPECT_EQ(screen.Events().size(), eventsAtNestedReturn);
            EXPECT_EQ(run.stopped, 1);
            EXPECT_EQ(screen.windowLeft, RIGHT_ORIGIN.x + 625);
            EXPECT_FALSE(right.Clicks().empty());
            EXPECT_EQ(left.Misses() + right.Misses(), 0);
        }
    }
}

// The orders of a start: the box, then the pointer's x, then its y, at every start; and in every
// click, the counter raised before the click is made.
TEST_F(RunControlOnBoards, EveryStartReadsTheBoxThenThePointersXThenItsY) {
    std::vector<int32_t> countersAtClicks;
    screen.OnClick([&](ScreenPoint) { countersAtClicks.push_back(run.eliminatedCount); });
    for (const char16_t* interval : {u"40", u"7"}) {
        screen.intervalText = interval;
        screen.pointer = left.MarkedPoint();  // where the last click left it, the user puts it back
        const int64_t clicksBefore = screen.Count(Kind::Click);
        screen.EveryPump([&] {
            if (run.stopped == 0 && screen.Count(Kind::Click) >= clicksBefore + 3) Press(STOP_ID);
        });
        Press(HOTKEY_FIRST_ID);
        EXPECT_EQ(screen.EventsOf(Kind::Pause).back().x, interval == std::u16string(u"40") ? 40 : 7);
    }

    const std::vector<ScreenEvent>& events = screen.Events();
    std::vector<Kind> starts;
    for (const ScreenEvent& event : events) {
        if (event.kind == Kind::IntervalText || event.kind == Kind::CursorX || event.kind == Kind::CursorY) {
            starts.push_back(event.kind);
        }
    }
    EXPECT_EQ(starts, (std::vector<Kind>{Kind::IntervalText, Kind::CursorX, Kind::CursorY, Kind::IntervalText,
                                         Kind::CursorX, Kind::CursorY}));
    // Each start reads the box before anything else, and the pointer before the screen.
    const auto firstRead = std::find_if(events.begin(), events.end(), [](const ScreenEvent& e) { return e.kind == Kind::Read; });
    EXPECT_EQ(events.front().kind, Kind::IntervalText);
    EXPECT_EQ(std::count_if(events.begin(), firstRead, [](const ScreenEvent& e) { return e.kind == Kind::CursorY; }), 1);

    // The counter a click sees already holds that click's bricks: the clicks' removals summed up to it.
    ASSERT_FALSE(left.Clicks().empty());
    int32_t removedSoFar = 0;
    size_t run1Clicks = 0;
    for (size_t i = 0; i < left.Clicks().size(); ++i) {
        removedSoFar += left.Clicks()[i].removed;
        if (countersAtClicks[i] < removedSoFar) break;  // a new start zeroed the counter
        EXPECT_EQ(countersAtClicks[i], removedSoFar) << i;
        ++run1Clicks;
    }
    EXPECT_GT(run1Clicks, 0u);
}

// A start that finds nothing to play says why once, after everything else it did, and clicks and
// moves nothing: when the scans meet no light shade, and when what they meet is no board at any
// scale.
TEST(NothingToPlayNote, AStartThatFindsNoBoardShowsTheNoteOnceAndTouchesNothing) {
    const struct {
        const char* what;
        game::Rgb page;
        size_t looks;  // one per scale tried
    } cases[] = {
        {"no light shade under the pointer", game::PAGE_WHITE, 0},
        {"a light page that is no board at any scale", game::SHADE_LIGHT, ScaleCandidates(1.0).size()},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(page.what);
        RecordingScreen screen(1280, 800, page.page);
        screen.pointer = {300, 200};
        RunState run = StoppedRun();
        ProbeSlots slots;
        HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);

        EXPECT_EQ(run.stopped, 1);
        EXPECT_EQ(screen.Count(Kind::Look), static_cast<int64_t>(page.looks));
        EXPECT_EQ(screen.Count(Kind::Click), 0);
        EXPECT_EQ(screen.Count(Kind::MoveWindow), 0);
        const ScreenEvent last{Kind::Note, static_cast<int32_t>(NothingToPlay::NoBoardNearPointer),
                               static_cast<int32_t>(screen.Events().size())};
        EXPECT_EQ(screen.Notes(), std::vector<ScreenEvent>{last});
    }
}

TEST(NothingToPlayNote, AStartThatPlaysShowsNone) {
    for (const bool planned : {false, true}) {
        GameSetup setup;
        setup.planned = planned;
        SeededGame game(3, u"0", setup);
        game.Play();
        EXPECT_GT(game.board.Removed(), 0) << planned;
        EXPECT_EQ(game.screen.Count(Kind::Note), 0) << planned;
    }
}

}  // namespace
