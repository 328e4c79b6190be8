#include "scale_choice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board_model.h"
#include "live_board.h"
#include "run_control.h"
#include "seeded_game.h"
#include "test_screens.h"

namespace {

using Kind = ScreenEvent::Kind;

constexpr game::Point ORIGIN = {40, 90};

TEST(ScaleCandidates, TheDisplayScaleFirstThenByNearnessTo100Percent) {
    const std::vector<double> atOne = ScaleCandidates(1.0);
    const std::vector<double> candidates = ScaleCandidates(1.5);
    ASSERT_GE(atOne.size(), 20u);
    EXPECT_DOUBLE_EQ(candidates[0], 1.5);
    EXPECT_DOUBLE_EQ(candidates[1], 1.5 * 0.9);
    EXPECT_DOUBLE_EQ(candidates[2], 1.5 * 1.1);
    for (size_t i = 2; i < atOne.size(); ++i) {
        EXPECT_LE(std::abs(candidates[i - 1] / 1.5 - 1.0), std::abs(candidates[i] / 1.5 - 1.0) + 1e-12);
    }
    // The extremes of both browsers.
    EXPECT_DOUBLE_EQ(candidates[atOne.size() - 1], 1.5 * 5.0);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), 1.5 * 0.25), candidates.end());
    // Then the steps at 100 % that the display's own did not already give: 1.0 came as 1.5 x 0.67.
    EXPECT_DOUBLE_EQ(candidates[atOne.size()], 0.9);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), 1.0), 0);
    // No two candidates a board could not tell apart.
    for (size_t i = 0; i < candidates.size(); ++i) {
        for (size_t j = i + 1; j < candidates.size(); ++j) EXPECT_GT(std::abs(candidates[i] / candidates[j] - 1), 0.01);
    }
}

TEST(ScaleCandidates, ADisplayScaleNoDisplayHasCountsAsOne) {
    for (double nonsense : {0.0, -1.0, 0.1, 100.0, std::nan("")}) {
        EXPECT_DOUBLE_EQ(ScaleCandidates(nonsense).front(), 1.0) << nonsense;
    }
}

// A fresh deal and a board with six bricks left.
game::Board BoardOfKind(bool nearlyEmpty) {
    game::Board board = game::Board::Deal(7);
    if (!nearlyEmpty) return board;
    int kept = 0;
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            if (board.ColourAt({column, row}) != 0 && kept++ % 33 != 0) board.Put({column, row}, 0);
        }
    }
    return board;
}

TEST(BoardVerification, ABoardVerifiesOnlyAtItsTrueScale) {
    RecordingScreen screen(3000, 2000, game::PAGE_WHITE);
    screen.readsLive = true;  // the page does not change: each check may read it
    for (bool nearlyEmpty : {false, true}) {
        for (double truth : ScaleCandidates(1.0)) {
            SCOPED_TRACE(testing::Message() << (nearlyEmpty ? "nearly empty" : "full") << " board at " << truth);
            screen.Pixels().Fill({0, 0, 3000, 2000}, game::PAGE_WHITE);
            game::DrawPage(screen.Pixels(), ORIGIN, BoardOfKind(nearlyEmpty), truth);
            for (double scale : ScaleCandidates(1.0)) {
                screen.Look(BoardRegion({ORIGIN.x, ORIGIN.y}, scale));
                EXPECT_EQ(BoardVerifies(CheckBoard(screen, {ORIGIN.x, ORIGIN.y}, scale, {})), scale == truth)
                    << "at " << scale;
            }
        }
    }
}

TEST(BoardVerification, PointsThatAWindowHidesDoNotCount) {
    RecordingScreen screen(1280, 800, game::PAGE_WHITE);
    LiveBoard board(screen, ORIGIN, game::Board::Deal(3));
    screen.window = {ORIGIN.x + 200, ORIGIN.y + 100, 371, 242};
    screen.windowDrawn = true;
    screen.Look(BoardRegion({ORIGIN.x, ORIGIN.y}, 1.0));
    const BoardCheck seen = CheckBoard(screen, {ORIGIN.x, ORIGIN.y}, 1.0, {});
    EXPECT_FALSE(BoardVerifies(seen)) << seen.classified << " of " << seen.considered;
    const BoardCheck hidden = CheckBoard(screen, {ORIGIN.x, ORIGIN.y}, 1.0, screen.window);
    EXPECT_TRUE(BoardVerifies(hidden));
    EXPECT_EQ(hidden.considered, hidden.classified);
    EXPECT_LT(hidden.considered, 345 - 100);
}

// A count tells every point by the model, however many colours the points show and in whatever
// order they come again: more colours that are no brick than a board's dozen, between bricks, each
// shown twice, far apart.
TEST(BoardVerification, CountsEveryPointOfManyColours) {
    const ColourModel learned = ColourModel::Learned(
        0xF0F0F0, 0xE0E0E0, std::vector<ColourModel::Shown>{{PALETTE[0], 0x0000A0}, {PALETTE[1], 0x00A000}});
    for (const ColourModel& colours : {ColourModel(), learned}) {
        SCOPED_TRACE(colours.Exact() ? "exact colours" : "learned colours");
        BoardView samples{};
        for (int32_t index = 0; index < BOARD_CELLS; ++index) {
            const int32_t kind = index % 40;
            if (kind < 24) {
                samples[index] = 0x101010 * (index % 48 / 2 + 1) + 1;  // 24 colours, none of them the board's
            } else if (kind < 34) {
                samples[index] = kind % 2 ? PALETTE[kind - 24] : (kind % 4 ? 0x0000A0 : 0x00A000);
            } else {
                samples[index] = index % 3 ? BACKGROUND_LIGHT : 0xF0F0F0;
            }
        }
        samples[7] = COLOUR_INVALID;
        int32_t considered = 0;
        int32_t bricks = 0;
        int32_t shades = 0;
        for (const Colour colour : samples) {
            if (colour == COLOUR_INVALID) continue;
            ++considered;
            shades += colours.IsEmptyCell(colour) ? 1 : 0;
            bricks += !colours.IsEmptyCell(colour) && colours.IsBrick(colour) ? 1 : 0;
        }
        ASSERT_GT(bricks, 20);
        const BoardCheck check = CountBoard(samples, colours);
        EXPECT_EQ(check.considered, considered);
        EXPECT_EQ(check.shades, shades);
        EXPECT_EQ(check.classified, shades + bricks);
    }
}

struct NoBoard : ::testing::Test {
    void Start() { HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID); }

    RecordingScreen screen{1280, 800, game::PAGE_WHITE};
    RunState run = StoppedRun();
    ProbeSlots slots;
};

TEST_F(NoBoard, ABoardAtAScaleNoCandidateHasEndsTheRunWithoutAClick) {
    LiveBoard board(screen, ORIGIN, game::Board::Deal(5), 1.13);
    screen.pointer = board.MarkedPoint();
    Start();

    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(screen.Count(Kind::Click), 0);
    EXPECT_EQ(screen.Count(Kind::MoveWindow), 0);
    // Every candidate was looked at once; nothing was let through meanwhile. Then one capture around
    // the pointer was searched.
    EXPECT_EQ(screen.Count(Kind::Look), static_cast<int64_t>(ScaleCandidates(1.0).size()));
    const std::vector<ScreenEvent>& events = screen.Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].kind, Kind::Check);
    EXPECT_EQ(events.back().kind, Kind::Capture);
}

TEST_F(NoBoard, APageOfTheLightShadeIsNoBoard) {
    screen.Pixels().Fill({0, 0, 1280, 800}, game::SHADE_LIGHT);
    screen.Pixels().Fill({400, 300, 200, 100}, game::SHADE_DARK);
    screen.pointer = {300, 200};
    Start();

    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(run.origin, (ScreenPoint{300, 200}));  // the light shade was under the pointer
    EXPECT_EQ(screen.Count(Kind::MoveWindow), 0);
    EXPECT_EQ(screen.Count(Kind::Click), 0);

    // The next start finds a board drawn meanwhile.
    LiveBoard board(screen, ORIGIN, game::Board::Deal(5));
    screen.pointer = board.MarkedPoint();
    screen.AtPump(screen.Count(Kind::Pump) + 20, [&] { HandleHotkey(run, slots, screen, STOP_ID); });
    Start();
    EXPECT_EQ(screen.EventsOf(Kind::MoveWindow), (std::vector<ScreenEvent>{{Kind::MoveWindow, ORIGIN.x + 625}}));
}

TEST(ScaleChoice, TheMainWindowOverTheBoardDoesNotHideIt) {
    // A run at 100 % left the window at origin.x + 625, over the right part of a board at 150 %.
    GameSetup setup;
    setup.scale = 1.5;
    setup.displayScale = 1.5;
    setup.windowOverBoard = true;
    SeededGame game(4, u"0", setup);
    game.Play();

    EXPECT_DOUBLE_EQ(game.run.scale, 1.5);
    EXPECT_EQ(game.screen.windowLeft, ToIntTowardZero(ORIGIN.x + 625 * 1.5));
    EXPECT_EQ(game.board.Misses(), 0);
    EXPECT_GT(game.board.Removed(), 100);
    // One look found the board: the display scale's.
    const std::vector<ScreenEvent> events = game.screen.Events();
    const auto move = std::find_if(events.begin(), events.end(), [](const ScreenEvent& e) { return e.kind == Kind::MoveWindow; });
    EXPECT_EQ(std::count_if(events.begin(), move, [](const ScreenEvent& e) { return e.kind == Kind::Look; }), 1);
}

TEST(ScaleChoice, PlayBeginsOnceTheBoardShowsWhereTheWindowLay) {
    // The board repaints 60 ms after the window has left it; the first pass must not take the
    // window's face for cells. Awaiting that adds waits but changes no click.
    GameSetup setup;
    setup.scale = 1.5;
    setup.displayScale = 1.5;
    setup.windowOverBoard = true;
    SeededGame shownAtOnce(6, u"0", setup);
    shownAtOnce.Play();
    setup.exposeLagMs = 60;
    SeededGame shownLate(6, u"0", setup);
    shownLate.Play();

    std::vector<ScreenPoint> atOnce;
    std::vector<ScreenPoint> late;
    for (const LiveBoard::Click& click : shownAtOnce.board.Clicks()) atOnce.push_back(click.at);
    for (const LiveBoard::Click& click : shownLate.board.Clicks()) late.push_back(click.at);
    EXPECT_EQ(late, atOnce);
    EXPECT_EQ(shownLate.board.Misses(), 0);
    const std::vector<ScreenEvent> events = shownLate.screen.Events();
    const auto move = std::find_if(events.begin(), events.end(), [](const ScreenEvent& e) { return e.kind == Kind::MoveWindow; });
    const auto firstRead = std::find_if(move, events.end(), [](const ScreenEvent& e) { return e.kind == Kind::Read; });
    int32_t waited = 0;
    for (auto event = move; event != firstRead; ++event) waited += event->kind == Kind::Wait ? event->x : 0;
    EXPECT_EQ(waited, 60);
}

}  // namespace
