#include "live_board.h"

#include <gtest/gtest.h>

#include <string>

#include "seeded_game.h"

namespace {

// The first empty cell, row by row, whose click removes bricks.
game::Cell FirstRemovingCell(const game::Board& board) {
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            if (!board.RemovalFor({column, row}).empty()) return {column, row};
        }
    }
    return {};
}

// Every cell's centre shows the colour that `profile` shows for it (none: the exact colour).
void ExpectCentresThrough(RecordingScreen& screen, const LiveBoard& board, const game::DisplayProfile* profile) {
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            const game::Rgb exact = game::CentreColour(board.Board(), {column, row});
            const game::Point centre = game::CellCentre(board.Origin(), {column, row}, board.Scale());
            EXPECT_EQ(screen.Pixels().At(centre), profile ? profile->Show(exact) : exact) << column << "," << row;
        }
    }
}

// A board on a colour-managed display: the page, its repaints after a click and a brick taken away
// all show through the display's profile, at every scale, as a seeded game's setup asks.
TEST(LiveBoardThroughAProfile, ShowsThePageAndItsRepaintsAsTheProfileDoes) {
    for (const game::DisplayProfile& profile : game::DisplayProfiles()) {
        for (const double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(profile.name) + " at " + std::to_string(scale));
            GameSetup setup;
            setup.scale = scale;
            setup.profile = &profile;
            SeededGame game(4, u"400", setup);
            ExpectCentresThrough(game.screen, game.board, &profile);
            EXPECT_EQ(game.screen.Pixels().At(game::MarkedPoint(game.board.Origin(), scale)), profile.Show(game::DOT_RED));

            const game::Cell target = FirstRemovingCell(game.board.Board());
            const game::Point at = game::CellCentre(game.board.Origin(), target, scale);
            game.screen.ClickAt(at.x, at.y);
            ASSERT_GT(game.board.Removed(), 0);
            game.board.RemoveBrick({1, 1});
            ExpectCentresThrough(game.screen, game.board, &profile);
        }
    }
    SeededGame exact(4, u"400");
    ExpectCentresThrough(exact.screen, exact.board, nullptr);
}

}  // namespace
