#include <gtest/gtest.h>

#include "seeded_game.h"

namespace {

// A deal whose cells from column `firstEmptyColumn` or row `firstEmptyRow` on are all empty: no
// click is allowed there, and the probes of the other cells pass over them as over cells that
// cannot be read.
game::Board DealEmptiedFrom(uint32_t seed, int firstEmptyColumn, int firstEmptyRow) {
    game::Board board = game::Board::Deal(seed);
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            if (column >= firstEmptyColumn || row >= firstEmptyRow) board.Put({column, row}, 0);
        }
    }
    return board;
}

// A board whose grid reaches past the screen's right or bottom edge verifies from the points the
// screen shows, and is played where it is shown: every look is checked at the checked cells the
// screen shows, the cells beyond the edge are passed over as the probes always passed over what
// cannot be read, and the run clicks exactly what it clicks on the same board shown whole.
TEST(BoardPastTheScreensEdge, IsPlayedWhereTheScreenShowsIt) {
    const struct {
        const char* what;
        game::Point origin;  // on the 1280 x 800 screen
        int firstEmptyColumn;
        int firstEmptyRow;
    } cases[] = {
        {"columns 16 to 23 past the right edge", {900, 90}, 16, game::ROWS + 1},
        {"rows 11 to 15 past the bottom edge", {40, 540}, game::COLUMNS + 1, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const game::Board board = DealEmptiedFrom(7, c.firstEmptyColumn, c.firstEmptyRow);
        SeededGame whole(board, u"0");
        whole.Play();
        ASSERT_GT(whole.board.Clicks().size(), 10u);

        GameSetup setup;
        setup.origin = c.origin;
        SeededGame cut(board, u"0", setup);
        cut.Play();
        EXPECT_EQ(cut.screen.Count(ScreenEvent::Kind::Note), 0);
        EXPECT_EQ(cut.board.Misses(), 0);
        EXPECT_EQ(cut.board.ClickedCells(), whole.board.ClickedCells());
    }
}

// The planned run plans from the cells the screen shows and clears what they allow.
TEST(BoardPastTheScreensEdge, IsClearedByAPlanWhereTheScreenShowsIt) {
    GameSetup setup;
    setup.planned = true;
    setup.origin = {900, 90};
    SeededGame cut(DealEmptiedFrom(7, 16, game::ROWS + 1), u"0", setup);
    cut.Play();
    EXPECT_EQ(cut.screen.Count(ScreenEvent::Kind::Note), 0);
    EXPECT_EQ(cut.board.Misses(), 0);
    EXPECT_GT(cut.board.Removed(), 50);
}

}  // namespace
