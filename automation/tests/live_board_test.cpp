#include "live_board.h"

#include <gtest/gtest.h>

#include <functional>

#include "page_cover.h"
#include "seeded_game.h"

namespace {

// A desktop colour that no page shows, so that what a moved page left is told from the page.
constexpr game::Rgb DESKTOP = game::MakeRgb(58, 110, 165);
constexpr game::Point ORIGIN = {60, 100};

ScreenPoint At(game::Point point) {
    return {point.x, point.y};
}

// The first cell, row by row, for which `wanted` holds.
game::Cell FirstCell(const std::function<bool(game::Cell)>& wanted) {
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            if (wanted({column, row})) return {column, row};
        }
    }
    return {};
}

// The whole screen as it should be: the desktop, and on it the page of `board` at `origin`.
game::Canvas ScreenWithPage(RecordingScreen& screen, game::Point origin, const game::Board& board,
                            double scale) {
    game::Canvas expected(screen.Pixels().width, screen.Pixels().height, DESKTOP);
    game::DrawPage(expected, origin, board, scale);
    return expected;
}

// A page that moves: before its K-th click it stays put; right after it, it is the same page at
// origin + offset on the desktop, clicks not yet shown included; from then on it takes, shows
// and reports clicks there.
TEST(MovingLiveBoard, MovesRightAfterItsKthClickAndPlaysAtTheNewPlace) {
    const struct {
        game::Point offset;
        double scale;
        int32_t lagMs;
    } cases[] = {
        {{0, 40}, 1.0, 0},      // a banner pushes it down
        {{0, 13}, 1.0, 0},      // by half a cell
        {{30, -20}, 1.5, 0},    // the window dragged right and up
        {{-25, 50}, 1.0, 300},  // with a click still to show
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "by " << c.offset.x << "," << c.offset.y << " at " << c.scale << ", lag " << c.lagMs);
        RecordingScreen screen(1500, 1000, DESKTOP);
        const game::Board dealt = game::Board::Deal(5);
        LiveBoard board(screen, ORIGIN, dealt, c.scale, c.lagMs);
        board.MoveAfter(2, c.offset);
        const game::Point moved = {ORIGIN.x + c.offset.x, ORIGIN.y + c.offset.y};

        game::Board played = dealt;
        const game::Cell first = FirstCell([&](game::Cell cell) { return !played.RemovalFor(cell).empty(); });
        const game::Point firstCentre = game::CellCentre(ORIGIN, first, c.scale);
        screen.ClickAt(firstCentre.x, firstCentre.y);
        played.Click(first);
        // What the page shows until the first click's lag is over.
        const game::Board& shown = c.lagMs == 0 ? played : dealt;
        screen.ReadPixel(0, 0);
        EXPECT_EQ(board.Origin(), ORIGIN) << "moved before its K-th click";
        EXPECT_EQ(screen.Pixels().pixels, ScreenWithPage(screen, ORIGIN, shown, c.scale).pixels);

        const game::Cell brick = FirstCell([&](game::Cell cell) { return played.ColourAt(cell) != 0; });
        const game::Point onBrick = game::CellCentre(ORIGIN, brick, c.scale);
        screen.ClickAt(onBrick.x, onBrick.y);
        ASSERT_EQ(board.Clicks().size(), 2u);
        EXPECT_EQ(board.Clicks()[1].cell, brick) << "the K-th click is still taken at the old place";
        EXPECT_EQ(board.Origin(), moved);
        EXPECT_EQ(board.MarkedPoint(), At(game::MarkedPoint(moved, c.scale)));
        screen.ReadPixel(0, 0);
        EXPECT_EQ(screen.Pixels().pixels, ScreenWithPage(screen, moved, shown, c.scale).pixels)
            << "not the same page at the new place on the desktop";

        if (c.lagMs > 0) {
            screen.PauseMs(c.lagMs);
            screen.ReadPixel(0, 0);
            EXPECT_EQ(screen.Pixels().pixels, ScreenWithPage(screen, moved, played, c.scale).pixels)
                << "the click owed is not shown at the new place";
        }

        // The next click is taken where the page is now.
        const game::Cell next = FirstCell([&](game::Cell cell) { return !played.RemovalFor(cell).empty(); });
        const size_t removes = played.RemovalFor(next).size();
        const game::Point centre = game::CellCentre(moved, next, c.scale);
        screen.ClickAt(centre.x, centre.y);
        ASSERT_EQ(board.Clicks().size(), 3u);
        EXPECT_EQ(board.Clicks()[2].cell, next);
        EXPECT_EQ(board.Clicks()[2].removed, static_cast<int>(removes));
        EXPECT_EQ(board.Origin(), moved) << "moved a second time";
    }
}

// A cover: right after the K-th click a slate rectangle lies over the grid's middle third for T ms
// of the screen's time, in looks and in reads alike, and takes the clicks that land on it.
TEST(CoveredLiveBoard, ACoverComesWithTheKthClickAndGoesAfterItsTime) {
    constexpr int32_t COVER_MS = 500;
    for (const bool inFrames : {false, true}) {
        SCOPED_TRACE(inFrames ? "read in frames" : "read pixel by pixel");
        RecordingScreen screen(1280, 800, DESKTOP);
        LiveBoard board(screen, ORIGIN, game::Board::Deal(5));
        board.CoverAfter(1, COVER_MS);
        // Every cell's centre shows its brick or shade, or the cover's slate where it lies.
        const auto showsTheBoard = [&](bool coverThere) {
            if (inFrames) screen.Look({0, 0, 1280, 800});
            for (int row = 1; row <= game::ROWS; ++row) {
                for (int column = 1; column <= game::COLUMNS; ++column) {
                    const game::Cell cell{column, row};
                    const game::Rgb expected = coverThere && game::Covered(cell)
                                                   ? game::COVER_SLATE
                                                   : game::CentreColour(board.Board(), cell);
                    const game::Point centre = game::CellCentre(ORIGIN, cell);
                    if (screen.ReadPixel(centre.x, centre.y) != static_cast<Colour>(expected)) return false;
                }
            }
            return true;
        };

        // A click under the cover's place, and one outside it, that would each remove bricks.
        const auto removing = [&](bool covered) {
            return FirstCell([&](game::Cell cell) {
                return game::Covered(cell) == covered && !board.Board().RemovalFor(cell).empty();
            });
        };
        const game::Cell under = removing(true);
        const game::Point underCentre = game::CellCentre(ORIGIN, under);
        ASSERT_TRUE(game::Board::Contains(under));
        EXPECT_TRUE(showsTheBoard(false));

        const game::Cell outside = removing(false);
        const game::Point outsideCentre = game::CellCentre(ORIGIN, outside);
        screen.ClickAt(outsideCentre.x, outsideCentre.y);
        ASSERT_EQ(board.Clicks().size(), 1u);
        EXPECT_TRUE(showsTheBoard(true)) << "no cover after the K-th click";
        const game::Rect bounds = game::CoverBounds(ORIGIN);
        ASSERT_EQ(screen.overlays.size(), 1u);
        EXPECT_EQ(screen.overlays[0].rect,
                  (ScreenRect{bounds.left, bounds.top, bounds.width, bounds.height}));
        EXPECT_EQ(bounds.left, ORIGIN.x + 8 * game::PITCH);
        EXPECT_EQ(bounds.width, 8 * game::PITCH);

        // A click on the cover is the cover's: the board neither takes nor counts it.
        const int bricks = board.Board().BricksLeft();
        screen.ClickAt(underCentre.x, underCentre.y);
        EXPECT_EQ(board.Clicks().size(), 1u);
        EXPECT_EQ(board.Board().BricksLeft(), bricks);
        EXPECT_EQ(board.CoverClicks(), (std::vector<ScreenPoint>{At(underCentre)}));

        screen.PauseMs(COVER_MS - 1);
        EXPECT_TRUE(showsTheBoard(true)) << "gone early";
        screen.WaitMs(1);
        EXPECT_TRUE(showsTheBoard(false)) << "still there after its time";

        // Once it is gone the same point is the board's again.
        screen.ClickAt(underCentre.x, underCentre.y);
        ASSERT_EQ(board.Clicks().size(), 2u);
        EXPECT_EQ(board.Clicks()[1].cell, under);
        EXPECT_GT(board.Clicks()[1].removed, 0);
        EXPECT_EQ(board.CoverClicks().size(), 1u);
    }
}

// The cells that the cover hides at a scale are exactly those game::Covered names: its edges are
// the cells' edges.
TEST(CoveredLiveBoard, TheCoverLiesOnCellEdgesAtEveryScale) {
    for (const double scale : {0.9, 1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const game::Rect cover = game::CoverBounds(ORIGIN, scale);
        for (int row = 1; row <= game::ROWS; ++row) {
            for (int column = 1; column <= game::COLUMNS; ++column) {
                const game::Cell cell{column, row};
                const game::Point centre = game::CellCentre(ORIGIN, cell, scale);
                const bool inside = centre.x >= cover.left && centre.x < cover.left + cover.width &&
                                    centre.y >= cover.top && centre.y < cover.top + cover.height;
                EXPECT_EQ(inside, game::Covered(cell)) << column << "," << row;
            }
        }
        const game::Cell first{game::COVER_FIRST_COLUMN, game::COVER_FIRST_ROW};
        const game::Cell last{game::COVER_LAST_COLUMN, game::COVER_LAST_ROW};
        EXPECT_EQ(game::CellAt(ORIGIN, {cover.left, cover.top}, scale), first);
        EXPECT_EQ(game::CellAt(ORIGIN, {cover.left + cover.width - 1, cover.top + cover.height - 1}, scale),
                  last);
        EXPECT_NE(game::CellAt(ORIGIN, {cover.left - 1, cover.top}, scale), first);
        EXPECT_NE(game::CellAt(ORIGIN, {cover.left + cover.width, cover.top + cover.height}, scale), last);
    }
}

// A seeded game set up to move and to cover: the page moves and the cover comes at the clicks
// asked for, and until then the game is the unmoved one's.
TEST(SeededGameSetup, MovesAndCoversThePageAtTheClicksAskedFor) {
    SeededGame unmoved(7, u"400");
    unmoved.Play();
    GameSetup setup;
    setup.moveAfterClicks = 20;
    setup.moveBy = {30, 40};
    setup.coverAfterClicks = 10;
    setup.coverMs = 2000;
    SeededGame game(7, u"400", setup);
    game.Play();

    EXPECT_EQ(game.board.Origin(), (game::Point{SeededGame::ORIGIN.x + 30, SeededGame::ORIGIN.y + 40}));
    ASSERT_GE(game.board.Clicks().size(), 10u);
    const std::vector<game::Cell> unmovedCells = unmoved.board.ClickedCells();
    const std::vector<game::Cell> cells = game.board.ClickedCells();
    EXPECT_EQ(std::vector<game::Cell>(cells.begin(), cells.begin() + 10),
              std::vector<game::Cell>(unmovedCells.begin(), unmovedCells.begin() + 10));
    ASSERT_EQ(game.screen.overlays.size(), 1u);
    const game::Rect bounds = game::CoverBounds(SeededGame::ORIGIN);
    EXPECT_EQ(game.screen.overlays[0].rect,
              (ScreenRect{bounds.left, bounds.top, bounds.width, bounds.height}));
    EXPECT_EQ(game.screen.overlays[0].colour, static_cast<Colour>(game::COVER_SLATE));
    // It lasts 2000 ms from the tenth click, by the screen's clock.
    int64_t tenthClickMs = 0;
    int clicks = 0;
    for (const ScreenEvent& event : game.screen.Events()) {
        if (event.kind == ScreenEvent::Kind::Click && ++clicks == 10) break;
        if (event.kind == ScreenEvent::Kind::Pause || event.kind == ScreenEvent::Kind::Wait)
            tenthClickMs += event.x;
    }
    EXPECT_EQ(game.screen.overlays[0].untilMs, tenthClickMs + 2000);
}

}  // namespace
