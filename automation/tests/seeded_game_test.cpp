#include "seeded_game.h"

#include <gtest/gtest.h>

#include <optional>

#include "board_model.h"

namespace {

using Kind = ScreenEvent::Kind;

// Whole games on dealt boards: 200 bricks, twenty of each colour, shuffled into the 345 cells.
class SeededGames : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SeededGames, PlayToTheEndWithoutAMiss) {
    SeededGame game(GetParam(), u"400");
    ASSERT_EQ(game.board.Board().BricksLeft(), game::BRICKS);
    game.Play();

    const auto& clicks = game.board.Clicks();
    const int removed = game::BRICKS - game.board.Board().BricksLeft();
    EXPECT_EQ(game.board.Misses(), 0);
    EXPECT_EQ(game.board.Removed(), removed);
    EXPECT_EQ(game.counterAtStop, removed);  // the counter counts exactly what the clicks removed
    EXPECT_GT(removed, game::BRICKS / 2);
    EXPECT_EQ(game.run.stopped, 1);
    EXPECT_EQ(game.run.eliminatedCount, 0);  // zeroed by the stop
    EXPECT_EQ(game.screen.windowLeft, SeededGame::ORIGIN.x + 625);

    // Every click is at an empty cell's centre, removes 2 or 4, and is followed by the pause.
    for (const LiveBoard::Click& click : clicks) {
        ASSERT_TRUE(game::Board::Contains(click.cell));
        const ScreenPoint centre =
            CellCentre({SeededGame::ORIGIN.x, SeededGame::ORIGIN.y}, click.cell.column, click.cell.row);
        EXPECT_EQ(click.at, centre);
        EXPECT_TRUE(click.removed == 2 || click.removed == 4) << click.removed;
    }
    const auto& events = game.screen.Events();
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == Kind::Click) {
            ASSERT_LT(i + 1, events.size());
            EXPECT_EQ(events[i + 1], (ScreenEvent{Kind::Pause, 400, 0}));
        }
    }
    EXPECT_EQ(static_cast<size_t>(game.screen.Count(Kind::Click)), clicks.size());

    // The sweep stopped clicking only because no move it may take is left: every empty cell's click
    // would remove nothing or three alike.
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            const size_t wouldRemove = game.board.Board().RemovalFor({column, row}).size();
            EXPECT_TRUE(wouldRemove == 0 || wouldRemove == 3) << column << "," << row;
        }
    }
    EXPECT_GE(game.Passes(), 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededGames, ::testing::Values(1u, 2u, 3u, 4u, 5u, 2026u));

// The passes are counted where the board lies: a game on a page placed elsewhere, or moved during
// the run, makes the same passes as the same game at the usual place.
TEST(SeededGamePasses, AreCountedWhereTheBoardLies) {
    SeededGame usual(2, u"0");
    usual.Play();
    ASSERT_GE(usual.Passes(), 2);
    const struct {
        const char* what;
        std::optional<game::Point> origin;
        int32_t moveAfterClicks;
    } cases[] = {{"placed elsewhere", game::Point{210, 130}, 0}, {"moved after the 20th click", std::nullopt, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetup setup;
        setup.origin = c.origin;
        setup.moveAfterClicks = c.moveAfterClicks;
        setup.moveBy = {30, 40};
        SeededGame game(2, u"0", setup);
        game.Play();
        ASSERT_EQ(game.board.ClickedCells(), usual.board.ClickedCells());
        EXPECT_EQ(game.Passes(), usual.Passes());
    }
}

// The same game on a page drawn larger or smaller: a display scale, a browser zoom, or both.
TEST(ScaledGames, ClickTheSameCellsAsAt100Percent) {
    SeededGame reference(2, u"0");
    reference.Play();
    struct Case {
        double scale;
        double displayScale;
    };
    const Case cases[] = {{1.25, 1.25}, {1.5, 1.5}, {2.0, 2.0}, {0.9, 1.0}, {1.35, 1.5}, {0.67, 1.0}, {2.0 / 3, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page at " << c.scale << " on a display at " << c.displayScale);
        GameSetup setup;
        setup.scale = c.scale;
        setup.displayScale = c.displayScale;
        SeededGame game(2, u"0", setup);
        game.Play();
        EXPECT_EQ(game.board.ClickedCells(), reference.board.ClickedCells());
        EXPECT_EQ(game.board.Misses(), 0);
        EXPECT_NEAR(game.run.scale, c.scale, 0.01 * c.scale);
        EXPECT_EQ(game.screen.windowLeft, ToIntTowardZero(SeededGame::ORIGIN.x + 625 * game.run.scale));
        for (const LiveBoard::Click& click : game.board.Clicks()) {
            EXPECT_EQ(click.at, SamplePoint({SeededGame::ORIGIN.x, SeededGame::ORIGIN.y}, click.cell.column,
                                            click.cell.row, game.run.scale));
        }
    }
}

}  // namespace
