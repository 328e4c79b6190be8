#include "click_confirmation.h"

#include <gtest/gtest.h>

#include <numeric>

#include "board_model.h"
#include "board_sweep.h"
#include "seeded_game.h"
#include "test_screens.h"

namespace {

using Kind = ScreenEvent::Kind;

std::vector<ScreenEvent> Without(std::vector<ScreenEvent> events, Kind kind) {
    std::erase_if(events, [&](const ScreenEvent& event) { return event.kind == kind; });
    return events;
}

int32_t Waited(const RecordingScreen& screen) {
    const std::vector<ScreenEvent> waits = screen.EventsOf(Kind::Wait);
    return std::accumulate(waits.begin(), waits.end(), 0, [](int32_t sum, const ScreenEvent& e) { return sum + e.x; });
}

TEST(AwaitRemovals, LooksUntilTheBricksHaveGoneWithoutLettingMessagesThrough) {
    PaintedScreen screen;
    const ExpectedRemoval bricks[] = {{{10, 10}, BRICK_A}, {{30, 10}, BRICK_B}};
    screen.Paint({10, 10}, BRICK_A);
    screen.Paint({30, 10}, BRICK_B);
    // One brick goes after 20 ms, the other after 35.
    screen.BeforeReading([&](int64_t now) {
        if (now >= 20) screen.Paint({10, 10}, BACKGROUND_LIGHT);
        if (now >= 35) screen.Paint({30, 10}, BACKGROUND_DARK);
    });
    AwaitRemovals(screen, {0, 0, 100, 100}, bricks);

    EXPECT_EQ(screen.Count(Kind::Pump), 0);
    EXPECT_EQ(screen.Count(Kind::Read), 0);
    // A look is cheap here (the clock does not move while it is made), so a step follows each that
    // still found a brick: gone at the look at 35 ms.
    EXPECT_EQ(Waited(screen), 35);
    EXPECT_EQ(screen.Count(Kind::Look), 36);
    EXPECT_EQ(screen.Events().back().kind, Kind::Check);
}

TEST(AwaitRemovals, AClickThatNeverShowsCostsTheBoundOnce) {
    PaintedScreen screen;
    const ExpectedRemoval bricks[] = {{{10, 10}, BRICK_A}};
    screen.Paint({10, 10}, BRICK_A);
    AwaitRemovals(screen, {0, 0, 100, 100}, bricks);
    EXPECT_EQ(Waited(screen), CONFIRMATION_BOUND_MS);
    EXPECT_EQ(screen.Count(Kind::Look), CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS + 1);

    // A clock that stands still cannot hold the run either.
    struct StillClock : PaintedScreen {
        int64_t NowMs() override { return 0; }
    } still;
    still.Paint({10, 10}, BRICK_A);
    AwaitRemovals(still, {0, 0, 100, 100}, bricks);
    EXPECT_EQ(still.Count(Kind::Wait), CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS);
    EXPECT_EQ(still.Count(Kind::Look), CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS + 1);
}

// Where a look costs a frame (a capture of a composited desktop), the look is the whole wait: the
// next follows at once, and the bound still holds.
TEST(AwaitRemovals, ALookThatTakesTimeIsFollowedByTheNextAtOnce) {
    struct FrameLooks : PaintedScreen {
        int64_t NowMs() override { return PaintedScreen::NowMs() + 16 * Count(Kind::Look); }
    };
    const ExpectedRemoval bricks[] = {{{10, 10}, BRICK_A}};
    struct Case {
        int64_t goneAtLook;
        int64_t looks;
    };
    // Never shown: the 63rd look ends at 1008 ms.
    for (const Case& c : {Case{3, 3}, Case{INT64_MAX, (CONFIRMATION_BOUND_MS + 15) / 16}}) {
        SCOPED_TRACE(c.goneAtLook);
        FrameLooks screen;
        screen.Paint({10, 10}, BRICK_A);
        screen.BeforeReading([&](int64_t) {
            if (screen.Count(Kind::Look) >= c.goneAtLook) screen.Paint({10, 10}, BACKGROUND_LIGHT);
        });
        AwaitRemovals(screen, {0, 0, 100, 100}, bricks);
        EXPECT_EQ(screen.Count(Kind::Look), c.looks);
        EXPECT_EQ(screen.Count(Kind::Wait), 0);
    }
}

// Whole games at interval 0 on a page that shows each click late: awaiting the removals takes the
// lag out of the game; without it, the sweep reads the board before the click shows and misses.
TEST(ClickConfirmation, AwaitingEachClickRemovesEveryMissThatALateBoardCauses) {
    const SeededGame reference = [] {
        SeededGame game(2026, u"0");
        game.Play();
        return game;
    }();
    struct Case {
        int32_t lagMs;
        const char* what;
    };
    const Case cases[] = {{0, "shown at once"}, {16, "a frame late"}, {50, "three frames late"}, {120, "very late"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetup setup;
        setup.lagMs = c.lagMs;
        SeededGame awaited(2026, u"0", setup);
        awaited.Play();
        EXPECT_EQ(awaited.board.Misses(), 0);
        EXPECT_EQ(awaited.board.ClickedCells(), reference.board.ClickedCells());
        EXPECT_GE(Waited(awaited.screen), c.lagMs / CONFIRMATION_STEP_MS * CONFIRMATION_STEP_MS);

        setup.removalsUnseen = true;
        SeededGame blind(2026, u"0", setup);
        blind.Play();
        if (c.lagMs == 0) {
            EXPECT_EQ(blind.board.ClickedCells(), reference.board.ClickedCells());
        } else {
            EXPECT_GT(blind.board.Misses(), 5);
        }
    }
}

TEST(ClickConfirmation, TheIntervalStaysTheLeastPauseAfterEachClick) {
    GameSetup setup;
    setup.lagMs = 30;
    SeededGame slow(3, u"20", setup);
    slow.Play();
    SeededGame patient(3, u"100", setup);
    patient.Play();
    for (const ScreenEvent& pause : patient.screen.EventsOf(Kind::Pause)) EXPECT_EQ(pause.x, 100);
    EXPECT_EQ(Waited(patient.screen), 0);  // the game is quicker than the interval
    EXPECT_EQ(Waited(slow.screen), 10 * static_cast<int32_t>(slow.board.Clicks().size()));
    EXPECT_EQ(slow.board.Misses() + patient.board.Misses(), 0);
}

// A game that stops answering (its time ran out, a dialog of the browser takes the clicks, the page
// hangs) goes on showing its board: after UNSHOWN_CLICKS_BOUND clicks in a row that no look shows,
// the run ends with no further click and the note, the window left where it is. A page that only
// shows its clicks late, or drops a click or two now and then, is played to its end as ever.
TEST(UnansweredGames, EndAfterThreeUnshownClicksInARowAndOnlyThen) {
    using Freezes = std::vector<GameSetup::Freeze>;
    struct Case {
        const char* what;
        bool planned;
        const char16_t* interval;
        int32_t lagMs;
        Freezes freezes;
        int unshown;  // the clicks the game never shows; ended: the game takes no click after them;
                      // -1: a board shown later than a confirmation waits, whose sweep clicks where
                      // the board it reads still shows the earlier click undone, as ever
        bool ends;
    };
    const Case cases[] = {
        {"sweep, frozen after its 20th click", false, u"0", 0, {{20}}, 3, true},
        {"sweep at 400 ms, frozen from the first click", false, u"400", 0, {{0}}, 3, true},
        {"sweep 900 ms late, frozen after its 20th click", false, u"0", 900, {{20}}, 3, true},
        {"planned, frozen after its 20th click", true, u"0", 0, {{20}}, 3, true},
        {"sweep 900 ms late", false, u"0", 900, {}, 0, false},
        {"planned 900 ms late", true, u"0", 900, {}, 0, false},
        // Shown later than a confirmation waits, but shown: a later click's looks see it.
        {"sweep 1.1 s late", false, u"0", 1100, {}, -1, false},
        {"sweep at 400 ms, 1.4 s late", false, u"400", 1400, {}, 0, false},
        {"sweep at 400 ms, 1.5 s late", false, u"400", 1500, {}, -1, false},
        {"planned 1.1 s late", true, u"0", 1100, {}, -1, false},
        {"sweep, two clicks lost twice", false, u"0", 0, {{20, 2}, {30, 2}}, 4, false},
        {"planned, two clicks lost twice", true, u"0", 0, {{20, 2}, {30, 2}}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetup setup;
        setup.planned = c.planned;
        SeededGame answering(7, c.interval, setup);
        answering.Play();
        setup.lagMs = c.lagMs;
        setup.freezes = c.freezes;
        SeededGame game(7, c.interval, setup);
        game.Play();

        const std::vector<game::Cell> cells = game.board.ClickedCells();
        if (c.unshown >= 0) {
            EXPECT_EQ(game.board.Misses(), c.unshown);
        }
        EXPECT_EQ(game.run.stopped, 1);
        EXPECT_EQ(game.screen.Count(Kind::MoveWindow), 1);
        EXPECT_EQ(game.screen.windowLeft, SeededGame::ORIGIN.x + WINDOW_SHIFT);
        if (c.ends) {
            const size_t taken = static_cast<size_t>(c.freezes.front().afterClicks);
            ASSERT_EQ(cells.size(), taken + UNSHOWN_CLICKS_BOUND);
            // Up to the freeze, and the first click it takes no more, the game is the answering one's.
            const std::vector<game::Cell> expected = answering.board.ClickedCells();
            EXPECT_EQ(std::vector<game::Cell>(cells.begin(), cells.begin() + taken + 1),
                      std::vector<game::Cell>(expected.begin(), expected.begin() + taken + 1));
            EXPECT_EQ(game.screen.NotesShown(), std::vector<NothingToPlay>{NothingToPlay::GameNotAnswering});
            // Nothing is read or clicked after the last click's confirmation.
            const std::vector<ScreenEvent> events = game.screen.Events();
            const auto lastClick = std::find_if(events.rbegin(), events.rend(),
                                                [](const ScreenEvent& e) { return e.kind == Kind::Click; });
            EXPECT_TRUE(std::none_of(events.rbegin(), lastClick, [](const ScreenEvent& e) {
                return e.kind == Kind::Read || e.kind == Kind::Pump || e.kind == Kind::Capture;
            }));
        } else {
            // Played on past every stretch it did not answer, and every other click a hit.
            EXPECT_TRUE(game.screen.NotesShown().empty());
            EXPECT_GT(cells.size(), 40u);
            if (c.freezes.empty() && c.unshown == 0) {
                EXPECT_EQ(cells, answering.board.ClickedCells());
            }
        }
    }
}

TEST(Frames, BothReadModesMakeTheSameCallsApartFromTheLooks) {
    for (int32_t lag : {0, 40}) {
        GameSetup setup;
        setup.lagMs = lag;
        SeededGame frames(5, u"10", setup);
        frames.Play();
        setup.readsLive = true;
        SeededGame live(5, u"10", setup);
        live.Play();
        EXPECT_EQ(Without(frames.screen.Events(), Kind::Look), Without(live.screen.Events(), Kind::Look)) << lag;
        EXPECT_EQ(frames.screen.Count(Kind::Look), live.screen.Count(Kind::Look));
    }
}

TEST(Frames, ABoardThatChangesMidPassIsSeenByTheNextPass) {
    // Cell (2, 5) is empty and meets A up, B down and C right: no pair. Mid-pass, once that cell has
    // been decided, C goes away and uncovers an A further right. The next pass, which looks again,
    // clicks the cell.
    PaintedScreen screen;
    RunState run;
    ProbeSlots slots;
    screen.PaintCell(2, 5, BACKGROUND_LIGHT);
    screen.PaintCell(2, 4, BRICK_A);
    screen.PaintCell(2, 6, BRICK_B);
    screen.PaintCell(3, 5, BRICK_C);
    screen.PaintCell(4, 5, BRICK_A);
    screen.AtPump(100, [&] { screen.PaintCell(3, 5, NOT_A_CELL); });
    screen.EveryPump([&] {
        if (run.stopped == 0 && screen.Count(Kind::Click) > 0) HandleHotkey(run, slots, screen, STOP_ID);
    });
    run.origin = TEST_ORIGIN;
    SweepBoard(run, slots, screen);

    ASSERT_EQ(screen.Count(Kind::Click), 1);
    const std::vector<ScreenEvent>& events = screen.Events();
    const auto click = std::find_if(events.begin(), events.end(), [](const ScreenEvent& e) { return e.kind == Kind::Click; });
    EXPECT_EQ(*click, (ScreenEvent{Kind::Click, CellCentre(TEST_ORIGIN, 2, 5).x, CellCentre(TEST_ORIGIN, 2, 5).y}));
    // The click came in the second pass, after the second pass's look.
    EXPECT_EQ(std::count_if(events.begin(), click, [](const ScreenEvent& e) { return e.kind == Kind::Look; }), 2);
}

}  // namespace
