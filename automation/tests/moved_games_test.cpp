#include <gtest/gtest.h>

#include <algorithm>

#include "board_model.h"
#include "page_cover.h"
#include "run_control.h"
#include "seeded_game.h"

namespace {

// A page pushed 40 pixels down and dragged 30 right after the run's twentieth click. A run that
// follows its board goes on with exactly the clicks of the unmoved game, at the cells' new
// centres, with no miss, and moves its window beside the board's new place.
TEST(MovedGames, ClickExactlyTheCellsOfTheUnmovedGame) {
    SeededGame unmoved(7, u"0");
    unmoved.Play();
    GameSetup setup;
    setup.moveAfterClicks = 20;
    setup.moveBy = {30, 40};
    SeededGame game(7, u"0", setup);
    game.Play();

    const game::Point moved = {SeededGame::ORIGIN.x + 30, SeededGame::ORIGIN.y + 40};
    ASSERT_EQ(game.board.Origin(), moved);
    EXPECT_EQ(game.board.ClickedCells(), unmoved.board.ClickedCells());
    EXPECT_EQ(game.board.Misses(), 0);
    EXPECT_EQ(game.screen.windowLeft, moved.x + WINDOW_SHIFT);
    for (size_t i = 20; i < game.board.Clicks().size(); ++i) {
        const LiveBoard::Click& click = game.board.Clicks()[i];
        EXPECT_EQ(click.at, CellCentre({moved.x, moved.y}, click.cell.column, click.cell.row)) << i;
    }
}

struct Move {
    const char* what;
    double scale;
    bool planned;
    int32_t afterClicks;
    game::Point by;
};

TEST(MovedGames, FollowTheBoardWhereverItMovesInBothModesAndAtBothScales) {
    const Move moves[] = {
        {"half a cell down, early in a pass", 1.0, false, 3, {0, 13}},
        {"up, late in the game", 1.0, false, 70, {0, -20}},
        {"right and up", 1.0, false, 35, {40, -20}},
        {"by several cells", 1.0, false, 50, {3 * 25, 2 * 25}},
        {"in the planned mode", 1.0, true, 30, {30, 40}},
        {"at 150 %", 1.5, false, 20, {0, 20}},
        {"left and half a cell down at 150 %, planned", 1.5, true, 40, {-20, 19}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        GameSetup setup;
        setup.scale = move.scale;
        setup.displayScale = move.scale;
        setup.planned = move.planned;
        SeededGame unmoved(7, u"0", setup);
        unmoved.Play();
        ASSERT_GT(static_cast<int32_t>(unmoved.board.Clicks().size()), move.afterClicks);
        setup.moveAfterClicks = move.afterClicks;
        setup.moveBy = move.by;
        SeededGame game(7, u"0", setup);
        game.Play();

        const game::Point moved = {SeededGame::ORIGIN.x + move.by.x, SeededGame::ORIGIN.y + move.by.y};
        ASSERT_EQ(game.board.Origin(), moved);
        EXPECT_EQ(game.board.ClickedCells(), unmoved.board.ClickedCells());
        EXPECT_EQ(game.board.Misses(), 0);
        EXPECT_EQ(game.board.Removed(), unmoved.board.Removed());
        EXPECT_EQ(game.run.origin, (ScreenPoint{moved.x, moved.y}));
        EXPECT_EQ(game.screen.windowLeft, ToIntTowardZero(moved.x + WINDOW_SHIFT * move.scale));
        EXPECT_TRUE(game.screen.Notes().empty());
    }
}

// Another window over the grid's middle third for a while, from the twentieth click on: no click
// lands on it, and once it has gone the game goes on as if it had never come.
TEST(CoveredGames, ClickNothingWhileCoveredAndThenTheUncoveredGame) {
    for (bool planned : {false, true}) {
        SCOPED_TRACE(planned ? "planned" : "sweep");
        GameSetup setup;
        setup.planned = planned;
        SeededGame uncovered(7, u"0", setup);
        uncovered.Play();
        setup.coverAfterClicks = 20;
        setup.coverMs = 2000;
        SeededGame game(7, u"0", setup);
        game.Play();
        EXPECT_TRUE(game.board.CoverClicks().empty());
        EXPECT_EQ(game.board.ClickedCells(), uncovered.board.ClickedCells());
        EXPECT_EQ(game.board.Misses(), 0);
        EXPECT_TRUE(game.screen.Notes().empty());
        // The clicks after the cover came waited for it to go.
        const int64_t coveredUntil = game.screen.NowMs();
        EXPECT_GE(coveredUntil, 2000);
    }
}

// A window that comes over the board just before a click, too late for the look the click was
// decided from, takes the click and hides its bricks through the confirmation as their removal
// would; it goes within the bound. Once it has gone the board still shows them: the cell is
// clicked once more, at the same point, and the game goes on as the uncovered one. A click the
// board showed before the window came is never made again.
TEST(CoveredGames, AClickTheCoverTookIsMadeAgainOnceItHasGone) {
    struct Case {
        const char* what;
        bool planned;
        bool takesClick;
        int32_t afterClicks;  // the planned game clicks few cells under the cover with all their bricks
    };
    const Case cases[] = {
        {"sweep, a click taken by the cover", false, true, 20},
        {"planned, a click taken by the cover", true, true, 5},
        {"sweep, the click shown before the cover came", false, false, 20},
        {"planned, the click shown before the cover came", true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetup setup;
        setup.planned = c.planned;
        SeededGame uncovered(7, u"0", setup);
        uncovered.Play();
        setup.coverAfterClicks = c.afterClicks;
        setup.coverMs = 2000;
        setup.coverTakesClick = c.takesClick;
        SeededGame game(7, u"0", setup);
        game.Play();

        EXPECT_EQ(game.board.ClickedCells(), uncovered.board.ClickedCells());
        EXPECT_EQ(game.board.Misses(), 0);
        EXPECT_TRUE(game.screen.Notes().empty());
        const std::vector<ScreenPoint>& taken = game.board.CoverClicks();
        ASSERT_EQ(taken.size(), c.takesClick ? 1u : 0u);
        std::vector<ScreenPoint> made;
        for (const ScreenEvent& click : game.screen.EventsOf(ScreenEvent::Kind::Click)) made.push_back({click.x, click.y});
        int32_t takenBricks = 0;
        if (c.takesClick) {
            // The click the cover took, and straight after it the same point again, which the page saw.
            const auto lost = std::find(made.begin(), made.end(), taken.front());
            ASSERT_NE(lost, made.end());
            ASSERT_NE(lost + 1, made.end());
            EXPECT_EQ(*(lost + 1), taken.front());
            const size_t onPage = static_cast<size_t>(lost - made.begin());
            ASSERT_LT(onPage, game.board.Clicks().size());
            EXPECT_EQ(game.board.Clicks()[onPage].at, taken.front());
            takenBricks = game.board.Clicks()[onPage].removed;
            EXPECT_GT(takenBricks, 0);
        }
        // Every click made is counted, the one the cover took too, and no other is made.
        EXPECT_EQ(made.size(), game.board.Clicks().size() + taken.size());
        EXPECT_EQ(game.counterAtStop, uncovered.counterAtStop + takenBricks);
    }
}

// A board that does not come back within BOARD_RETURN_BOUND_MS ends the run: no further click, the
// window left where it is, and the player is told why.
TEST(LostGames, EndWithNoFurtherClickAndANote) {
    struct Case {
        const char* what;
        int32_t coverMs;
        game::Point moveBy;
        NothingToPlay why;
    };
    const Case cases[] = {
        {"covered for longer than the bound", 8000, {}, NothingToPlay::BoardCovered},
        {"moved farther than it is looked for", 0, {700, 0}, NothingToPlay::BoardGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeededGame whole(7, u"0");
        whole.Play();
        GameSetup setup;
        if (c.coverMs > 0) {
            setup.coverAfterClicks = 20;
            setup.coverMs = c.coverMs;
        } else {
            setup.moveAfterClicks = 20;
            setup.moveBy = c.moveBy;
        }
        SeededGame game(7, u"0", setup);
        game.Play();
        std::vector<game::Cell> first = whole.board.ClickedCells();
        first.resize(20);
        EXPECT_EQ(game.board.ClickedCells(), first);
        EXPECT_TRUE(game.board.CoverClicks().empty());
        EXPECT_EQ(game.run.stopped, 1);
        EXPECT_EQ(game.screen.windowLeft, SeededGame::ORIGIN.x + WINDOW_SHIFT);
        EXPECT_EQ(game.screen.NotesShown(), std::vector<NothingToPlay>{c.why});
    }
}

}  // namespace
