#include <gtest/gtest.h>

#include "board_colours.h"
#include "display_profiles.h"
#include "page_drawing.h"
#include "run_control.h"
#include "seeded_game.h"

namespace {

// The profiles of displays whose colour-managed browsers convert the page's colours.
const char* const MANAGED[] = {"p3",   "generic-rgb", "apple-rgb",  "adobe-rgb",
                               "rec2020", "ntsc",      "wide-gamut", "prophoto"};

// The profile of that name; the test stops where there is none.
void FindProfile(const char* name, const game::DisplayProfile*& profile) {
    profile = game::FindDisplayProfile(name);
    ASSERT_NE(profile, nullptr) << name;
}

// A seeded game seen through a display profile clicks exactly what the same game seen as the game
// draws it clicks, at 100 % and at 150 %, by the sweep and by a plan.
TEST(ProfiledGames, ClickTheCellsOfTheSameGameSeenExactly) {
    for (double scale : {1.0, 1.5}) {
        for (bool planned : {false, true}) {
            GameSetup setup;
            setup.scale = scale;
            setup.displayScale = scale;
            setup.planned = planned;
            SeededGame exact(2026, u"0", setup);
            exact.Play();
            ASSERT_GT(exact.board.Clicks().size(), 50u);
            for (const char* name : MANAGED) {
                SCOPED_TRACE(testing::Message() << name << " at " << scale << (planned ? ", planned" : ""));
                ASSERT_NO_FATAL_FAILURE(FindProfile(name, setup.profile));
                SeededGame game(2026, u"0", setup);
                game.Play();
                EXPECT_EQ(game.board.ClickedCells(), exact.board.ClickedCells());
                EXPECT_EQ(game.board.Misses(), 0);
                EXPECT_EQ(game.screen.windowLeft, exact.screen.windowLeft);
                EXPECT_FALSE(game.run.colours.Exact());
                EXPECT_TRUE(game.screen.Notes().empty());
            }
        }
    }
}

// Learning costs one capture and reads only from it; with the exact colours nothing is learned.
TEST(ProfiledGames, LearnFromOneCaptureAndNoneAtTheExactColours) {
    SeededGame exact(3, u"0");
    exact.Play();
    EXPECT_TRUE(exact.run.colours.Exact());
    EXPECT_EQ(exact.screen.Count(ScreenEvent::Kind::Capture), 0);
    GameSetup setup;
    ASSERT_NO_FATAL_FAILURE(FindProfile("generic-rgb", setup.profile));
    SeededGame game(3, u"0", setup);
    game.Play();
    EXPECT_EQ(game.screen.Count(ScreenEvent::Kind::Capture), 1);
}

// Under every profile, each learned colour is the screen's own for its game colour: the names are
// right even where a brick shows nearer another palette colour than its own (Wide Gamut's green).
TEST(ProfiledGames, LearnEachColourUnderItsOwnName) {
    for (const char* name : MANAGED) {
        SCOPED_TRACE(name);
        GameSetup setup;
        ASSERT_NO_FATAL_FAILURE(FindProfile(name, setup.profile));
        SeededGame game(3, u"0", setup);
        game.Play();
        ASSERT_EQ(game.run.colours.LearnedColours().size(), 12u);
        for (const ColourModel::Shown& shown : game.run.colours.LearnedColours()) {
            EXPECT_EQ(shown.screen, static_cast<Colour>(setup.profile->Show(static_cast<game::Rgb>(shown.game))))
                << std::hex << shown.game;
        }
    }
}

// A board whose shades, or two of whose brick colours, the screen shows as one, or as two colours
// too near to tell which is which, is refused: no click, no window move, and the note says it
// cannot be read. A capture of an HDR display shows both shades as white; here the orange and the
// brown bricks show as one colour between them, forty bricks of it on a fresh deal, or as two
// colours a unit or a few apart, twenty bricks each.
TEST(UnreadableBoards, AreRefusedAndSaySo) {
    const struct {
        const char* what;
        bool clipped;
        game::Rgb orangeAs;
        game::Rgb brownAs;
    } cases[] = {
        {"hdr-clipped", true, 0, 0},
        {"two bricks as one", false, game::MakeRgb(230, 128, 0), game::MakeRgb(230, 128, 0)},
        {"two bricks a unit apart", false, game::MakeRgb(230, 128, 0), game::MakeRgb(230, 129, 0)},
        {"two bricks a few units apart", false, game::MakeRgb(232, 126, 2), game::MakeRgb(228, 130, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetup setup;
        if (c.clipped) {
            ASSERT_NO_FATAL_FAILURE(FindProfile("hdr-clipped", setup.profile));
        }
        SeededGame game(5, u"0", setup);
        if (!c.clipped) {
            for (game::Rgb& pixel : game.screen.Pixels().pixels) {
                if (pixel == game::BRICK_COLOURS[7]) pixel = c.orangeAs;
                else if (pixel == game::BRICK_COLOURS[1]) pixel = c.brownAs;
            }
        }
        game.Play();
        EXPECT_TRUE(game.board.Clicks().empty());
        EXPECT_EQ(game.screen.Count(ScreenEvent::Kind::MoveWindow), 0);
        EXPECT_EQ(game.screen.NotesShown(), std::vector<NothingToPlay>{NothingToPlay::BoardUnreadable});
    }
}

// A page that is no board is no board under any profile either.
TEST(UnreadableBoards, APageThatIsNoBoardIsRefusedUnderEveryProfile) {
    std::vector<const game::DisplayProfile*> profiles = {nullptr};
    for (const game::DisplayProfile& profile : game::DisplayProfiles()) profiles.push_back(&profile);
    for (const game::DisplayProfile* profile : profiles) {
        SCOPED_TRACE(profile ? profile->name : "exact");
        RecordingScreen screen(1280, 800, game::PAGE_WHITE);
        screen.Pixels().ShowThrough(profile);
        // The light shade with a dark box in it, and a few bricks' colours: a page, not a board.
        screen.Pixels().Fill({0, 0, 1280, 800}, game::SHADE_LIGHT);
        screen.Pixels().Fill({400, 300, 200, 100}, game::SHADE_DARK);
        for (int i = 0; i < 10; ++i) screen.Pixels().Fill({100 + 60 * i, 500, 30, 30}, game::BRICK_COLOURS[i]);
        RunState run;
        run.stopped = 1;
        ProbeSlots slots;
        screen.pointer = {300, 200};
        HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
        EXPECT_EQ(screen.Count(ScreenEvent::Kind::Click), 0);
        EXPECT_EQ(screen.Count(ScreenEvent::Kind::MoveWindow), 0);
        EXPECT_EQ(screen.Notes().size(), 1u);
    }
}

// A board whose first four columns and rows lie above and left of the screen, on a warm off-white
// page, with the pointer at the screen's corner: from there the grid's cells lie four cells off the
// board's origin, and the page beside its last columns shows at the sample points of four columns.
// The exact colours refuse that; so must the colours learned from it, where the page's colour, on
// more points than a game deals bricks of any colour, would be taken for the grey brick and the
// real bricks named after others.
TEST(UnreadableBoards, AColourOnMorePointsThanAGameDealsOfOneIsNoBrick) {
    const game::Rgb warmWhite = game::MakeRgb(240, 248, 250);
    RecordingScreen screen(1280, 160, warmWhite);
    const game::Point origin = {-100, -100};
    const game::Board board = game::Board::Deal(7);
    screen.Pixels().Fill({origin.x - game::FRAME, origin.y - game::FRAME, game::GRID_WIDTH + 2 * game::FRAME,
                          game::GRID_HEIGHT + 2 * game::FRAME},
                         game::SHADE_LIGHT);
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) game::DrawCell(screen.Pixels(), origin, board, {column, row});
    }
    RunState run;
    run.stopped = 1;
    ProbeSlots slots;
    screen.pointer = {0, 0};
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    EXPECT_EQ(screen.Count(ScreenEvent::Kind::Click), 0);
    EXPECT_EQ(screen.Count(ScreenEvent::Kind::MoveWindow), 0);
    EXPECT_EQ(screen.NotesShown(), std::vector<NothingToPlay>{NothingToPlay::NoBoardNearPointer});
}

}  // namespace
