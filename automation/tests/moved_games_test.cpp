#include <gtest/gtest.h>

#include "board_model.h"
#include "run_control.h"
#include "seeded_game.h"

namespace {

// A page pushed 40 pixels down and dragged 30 right after the run's twentieth click. A run that
// follows its board goes on with exactly the clicks of the unmoved game, at the cells' new
// centres, with no miss, and moves its window beside the board's new place.
//
// DISABLED_ until the run checks every look and finds a board that moved again (issue 20): today
// it goes on reading where the board was, 1.2 columns and 1.6 rows off every cell, makes no click
// after the twentieth and leaves its window beside the old place.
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

}  // namespace
