#include <gtest/gtest.h>

#include <cmath>

#include "board_follow.h"
#include "board_model.h"
#include "page_drawing.h"
#include "picture_search.h"
#include "run_control.h"
#include "seeded_game.h"

namespace {

using Kind = ScreenEvent::Kind;

// Where the player may rest the pointer, from the board's origin and scale.
struct Place {
    const char* where;
    ScreenPoint (*at)(ScreenPoint origin, double scale);
};

int32_t Page(double pagePixels, double scale) {
    return static_cast<int32_t>(std::lround(pagePixels * scale));
}

const Place NEAR_THE_BOARD[] = {
    {"5 px above and left of the red dot", [](ScreenPoint o, double s) { return ScreenPoint{o.x - Page(4, s) - 5, o.y - Page(4, s) - 5}; }},
    {"3 px right of the red dot", [](ScreenPoint o, double s) { return ScreenPoint{o.x - Page(4, s) + 3, o.y - Page(4, s)}; }},
    {"2 px above the red dot", [](ScreenPoint o, double s) { return ScreenPoint{o.x - Page(4, s), o.y - Page(4, s) - 2}; }},
    {"on the pink strip", [](ScreenPoint o, double s) { return ScreenPoint{o.x + Page(200, s), o.y - Page(14, s)}; }},
    {"on a brick in the middle", [](ScreenPoint o, double s) { return ScreenPoint{o.x + Page(11.5 * 25, s), o.y + Page(7.5 * 25, s)}; }},
    {"on an empty cell", [](ScreenPoint o, double s) { return ScreenPoint{o.x + Page(0.5 * 25, s), o.y + Page(0.5 * 25, s)}; }},
    {"near the top-left corner", [](ScreenPoint o, double s) { return ScreenPoint{o.x - Page(25, s), o.y - Page(30, s)}; }},
    {"near the top-right corner", [](ScreenPoint o, double s) { return ScreenPoint{o.x + Page(595, s), o.y - Page(10, s)}; }},
    {"near the bottom-left corner", [](ScreenPoint o, double s) { return ScreenPoint{o.x - Page(20, s), o.y + Page(395, s)}; }},
    {"near the bottom-right corner", [](ScreenPoint o, double s) { return ScreenPoint{o.x + Page(600, s), o.y + Page(400, s)}; }},
};

// Seed 7 deals a brick at (12, 8), the middle cell, and leaves cell (1, 1) empty.
constexpr uint32_t SEED = 7;

TEST(PointerNearTheBoard, GivesTheSameOriginAndClicksAsTheRedDot) {
    ASSERT_NE(game::Board::Deal(SEED).ColourAt({12, 8}), 0);
    ASSERT_EQ(game::Board::Deal(SEED).ColourAt({1, 1}), 0);
    for (double scale : {1.0, 1.5}) {
        GameSetup setup;
        setup.scale = scale;
        setup.displayScale = scale;
        SeededGame fromTheDot(SEED, u"0", setup);
        fromTheDot.Play();
        ASSERT_GT(fromTheDot.board.Clicks().size(), 50u);
        const ScreenPoint origin{SeededGame::ORIGIN.x, SeededGame::ORIGIN.y};
        for (const Place& place : NEAR_THE_BOARD) {
            SCOPED_TRACE(testing::Message() << "pointer " << place.where << " at scale " << scale);
            SeededGame game(SEED, u"0", setup);
            game.screen.pointer = place.at(origin, scale);
            game.Play();
            EXPECT_EQ(game.board.ClickedCells(), fromTheDot.board.ClickedCells());
            EXPECT_EQ(game.board.Misses(), 0);
            EXPECT_EQ(game.run.origin, origin);
            EXPECT_EQ(game.screen.windowLeft, fromTheDot.screen.windowLeft);
            EXPECT_TRUE(game.screen.Notes().empty());
            // The search is one capture, read in memory.
            EXPECT_LE(game.screen.Count(Kind::Capture), 1);
        }
    }
}

TEST(PointerNearTheBoard, ThePointerOnTheDotMakesNoCapture) {
    SeededGame game(SEED, u"0");
    game.Play();
    EXPECT_EQ(game.screen.Count(Kind::Capture), 0);
    EXPECT_TRUE(game.screen.Notes().empty());
}

TEST(PointerFarFromAnyBoard, MakesNoClickAndSaysSo) {
    const ScreenPoint origin{SeededGame::ORIGIN.x, SeededGame::ORIGIN.y};
    struct Case {
        const char* where;
        ScreenPoint at;
    };
    // The board's area reaches 8 page pixels left of the grid and 20 above it; a pitch more is near.
    const Case cases[] = {
        {"a pitch and more left of the board", {origin.x - 8 - 25 - 3, origin.y + 100}},
        {"a pitch and more below it", {origin.x + 200, origin.y + 375 + 8 + 25 + 3}},
        {"far away on the screen", {1200, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        SeededGame game(SEED, u"0");
        game.screen.pointer = c.at;
        game.Play();
        EXPECT_EQ(game.board.Clicks().size(), 0u);
        EXPECT_EQ(game.screen.Count(Kind::MoveWindow), 0);
        EXPECT_EQ(game.screen.NotesShown(), std::vector<NothingToPlay>{NothingToPlay::NoBoardNearPointer});
        EXPECT_EQ(game.run.stopped, 1);
    }
}

TEST(PointerFarFromAnyBoard, ANoteOnAScreenWithNoBoardAtAll) {
    RecordingScreen screen(1280, 800, game::PAGE_WHITE);
    RunState run;
    run.stopped = 1;
    ProbeSlots slots;
    screen.pointer = {400, 300};
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    EXPECT_EQ(screen.Count(Kind::Click), 0);
    EXPECT_EQ(screen.Count(Kind::MoveWindow), 0);
    EXPECT_EQ(screen.NotesShown(), std::vector<NothingToPlay>{NothingToPlay::NoBoardNearPointer});
}

// Tilvorn's own window shows a picture of the board's corner, with its red dot, light cells and
// bricks: no start from its picture, and no search around it, takes that for a board.
TEST(OwnWindow, IsNeverTakenForABoard) {
    game::Canvas page(800, 600, game::PAGE_WHITE);
    const game::Point pageOrigin{40, 90};
    game::DrawPage(page, pageOrigin, game::Board::Deal(SEED));
    const game::Rect corner = game::PictureBounds(pageOrigin);
    RecordingScreen screen(1280, 800, game::PAGE_WHITE);
    screen.window = {500, 300, 371, 242};
    screen.windowDrawn = true;
    screen.windowPicture = game::Canvas(corner.width, corner.height, game::PAGE_WHITE);
    for (int y = 0; y < corner.height; ++y) {
        for (int x = 0; x < corner.width; ++x) screen.windowPicture.Set({x, y}, page.At({corner.left + x, corner.top + y}));
    }
    const game::Point dot = game::MarkedPoint(pageOrigin);
    for (const ScreenPoint pointer : {ScreenPoint{500 + dot.x - corner.left, 300 + dot.y - corner.top},
                                      ScreenPoint{500 + 120, 300 + 120}}) {
        RunState run;
        run.stopped = 1;
        ProbeSlots slots;
        screen.pointer = pointer;
        HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
        EXPECT_EQ(screen.Count(Kind::Click), 0);
        EXPECT_EQ(screen.Count(Kind::MoveWindow), 0);
    }
    EXPECT_EQ(screen.NotesShown(), (std::vector<NothingToPlay>{NothingToPlay::NoBoardNearPointer, NothingToPlay::NoBoardNearPointer}));
}

// Of two boards whose areas widened by a pitch both hold the pointer, the nearer is taken.
TEST(BoardSearch, TakesTheNearerOfTwoBoards) {
    RecordingScreen screen(1800, 1000, game::PAGE_WHITE);
    const game::Board board = game::Board::Deal(SEED);
    game::DrawPage(screen.Pixels(), {60, 90}, board);
    game::DrawPage(screen.Pixels(), {60 + 575 + 8 + 8 + 20, 90}, board);  // frames 20 px apart
    ScreenPicture picture;
    screen.Capture({0, 0, 1800, 1000}, picture);
    const std::vector<double> scales = {1.0};
    const int32_t betweenFrames = 60 + 575 + 8 + 10;
    for (const auto& [pointerX, origin] : {std::pair{betweenFrames - 4, 60}, std::pair{betweenFrames + 6, 60 + 611}}) {
        const BoardSearch search = SearchAroundPointer(picture, {pointerX, 300}, scales, {});
        ASSERT_TRUE(search.board);
        EXPECT_EQ(search.board->origin, (ScreenPoint{origin, 90})) << pointerX;
    }
}

// A moved board is looked for as far every way: one exactly the reach left, right, above or below
// where it was is found, one a pixel further is not.
TEST(BoardSearch, NearReachesAsFarEveryWay) {
    RecordingScreen screen(1400, 1100, game::PAGE_WHITE);
    constexpr ScreenPoint origin = {350, 320};
    game::DrawPage(screen.Pixels(), {origin.x, origin.y}, game::Board::Deal(SEED));
    ScreenPicture picture;
    screen.Capture({0, 0, 1400, 1100}, picture);
    const struct {
        const char* where;
        ScreenPoint step;  // from where the board was looked for to where it lies
    } sides[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"above", {0, -1}}, {"below", {0, 1}}};
    for (const auto& side : sides) {
        for (const int32_t away : {FOLLOW_REACH, FOLLOW_REACH + 1}) {
            SCOPED_TRACE(testing::Message() << "the board " << away << " px " << side.where);
            const ScreenPoint near = {origin.x - away * side.step.x, origin.y - away * side.step.y};
            const std::optional<FoundBoard> found = SearchNear(picture, near, FOLLOW_REACH, 1.0, ColourModel(), {});
            ASSERT_EQ(found.has_value(), away == FOLLOW_REACH);
            if (found) {
                EXPECT_EQ(found->origin, origin);
            }
        }
    }
}

// The main window over the frame's top edge hides what it shows there, and the edge runs on under
// it: wherever it lies along the edge, up to the picture's right side; not hidden, it breaks the edge.
TEST(BoardSearch, TheFrameRunsOnUnderTheMainWindow) {
    RecordingScreen screen(1200, 800, game::PAGE_WHITE);
    constexpr ScreenPoint origin = {100, 120};
    game::DrawPage(screen.Pixels(), {origin.x, origin.y}, game::Board::Deal(SEED));
    const ScreenPoint onPinkStrip = {origin.x + 200, origin.y - 14};
    const struct {
        const char* where;
        int32_t from;  // the window's columns over the edge, from the origin's
        int32_t to;
        bool hidden;
    } cases[] = {
        {"over the middle of the edge", 100, 300, true},
        {"from the corner's next pixel on", 1, 200, true},
        {"from near the end past the picture's right side", 400, 1200, true},
        {"over the middle, not hidden", 100, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ScreenPicture picture;
        screen.Capture({0, 0, 1200, 800}, picture);
        const ScreenRect window = Overlap({origin.x + c.from, origin.y - 8, c.to - c.from, 8}, picture.covered);
        for (int32_t y = window.top; y < window.top + window.height; ++y) {
            for (int32_t x = window.left; x < window.left + window.width; ++x) picture.Pixel({x, y}) = 0x303030;
        }
        const BoardSearch search = SearchAroundPointer(picture, onPinkStrip, {1.0}, c.hidden ? window : ScreenRect{});
        ASSERT_EQ(search.board.has_value(), c.hidden);
        if (search.board) {
            EXPECT_EQ(search.board->origin, origin);
        }
    }
}

// Without a candidate scale there is no board to look for, and none is found.
TEST(BoardSearch, FindsNoBoardWithoutAScale) {
    SeededGame game(SEED, u"0");
    ScreenPicture picture;
    game.screen.Capture({0, 0, SeededGame::SCREEN_WIDTH, SeededGame::SCREEN_HEIGHT}, picture);
    const BoardSearch search = SearchAroundPointer(picture, game.board.MarkedPoint(), {}, {});
    EXPECT_FALSE(search.board);
    EXPECT_FALSE(search.unreadableSeen);
}

}  // namespace
