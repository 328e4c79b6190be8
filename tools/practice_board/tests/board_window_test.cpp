#include "board_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "page_cover.h"

namespace {

using namespace std::chrono_literals;

// Runs this thread's messages until `done` holds or the deadline passes; gives the last `done`.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

COLORREF ScreenPixel(game::Point point) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// A real left click at a screen point, as the tool makes it.
void ClickAt(game::Point point) {
    SetCursorPos(point.x, point.y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first empty cell, in the sweep's order, whose click removes bricks, and one holding a brick.
game::Cell FirstRemovingCell(const game::Board& board) {
    for (int column = 1; column <= game::COLUMNS; ++column) {
        for (int row = 1; row <= game::ROWS; ++row) {
            if (!board.RemovalFor({column, row}).empty()) return {column, row};
        }
    }
    return {};
}

game::Cell FirstBrick(const game::Board& board) {
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            if (board.ColourAt({column, row}) != 0) return {column, row};
        }
    }
    return {};
}

// The first empty cell, in the sweep's order, whose click removes bricks and that lies under the
// cover (or, with `covered` false, outside it).
game::Cell FirstRemovingCell(const game::Board& board, bool covered) {
    for (int column = 1; column <= game::COLUMNS; ++column) {
        for (int row = 1; row <= game::ROWS; ++row) {
            const game::Cell cell{column, row};
            if (game::Covered(cell) == covered && !board.RemovalFor(cell).empty()) return cell;
        }
    }
    return {};
}

// The first line of the log that begins with `word`, without its line break; empty when none does.
std::string LineOf(const std::string& log, const std::string& word) {
    const size_t at = log.find("\n" + word);
    if (at == std::string::npos) return {};
    return log.substr(at + 1, log.find('\n', at + 1) - at - 1);
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

BoardOptions TestOptions(const std::filesystem::path& logPath) {
    BoardOptions options;
    options.pageAt = {20, 30};
    options.seed = 5;
    options.logPath = logPath.wstring();
    return options;
}

struct PracticeBoard : ::testing::Test {
    PracticeBoard() { EXPECT_TRUE(log.Open(options.logPath)); }

    ~PracticeBoard() override {
        if (board.Handle()) DestroyWindow(board.Handle());
        PumpUntil([] { return false; }, 50ms);
    }

    // The screen shows `colour` at the centre of `cell`, once the board has painted.
    bool Shows(game::Cell cell, COLORREF colour) {
        const game::Point centre = game::CellCentre(board.Origin(), cell);
        return PumpUntil([&] { return ScreenPixel(centre) == colour; }, 2000ms);
    }

    std::filesystem::path logPath = std::filesystem::temp_directory_path() / "tilvorn-board-test.log";
    BoardOptions options = TestOptions(logPath);
    ClickLog log;
    BoardWindow board{options, log};
};

TEST_F(PracticeBoard, ShowsTheDealtBoardAtItsPlace) {
    ASSERT_TRUE(board.Create(GetModuleHandleW(nullptr)));
    EXPECT_EQ(board.Origin(), (game::Point{20 + 32, 30 + 64}));
    for (int row = 1; row <= game::ROWS; row += 7) {
        for (int column = 1; column <= game::COLUMNS; column += 5) {
            const int colour = board.Board().ColourAt({column, row});
            const bool light = (column + row) % 2 == 0;
            const COLORREF expected = colour != 0 ? game::BRICK_COLOURS[colour - 1]
                                                  : (light ? game::SHADE_LIGHT : game::SHADE_DARK);
            EXPECT_TRUE(Shows({column, row}, expected)) << column << "," << row;
        }
    }
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(board.MarkedPoint()) == game::DOT_RED; }, 2000ms));
    EXPECT_EQ(ReadAll(logPath), "board 20 30 origin 52 94 marked 48 90 seed 5\n");
}

TEST_F(PracticeBoard, AClickRemovesByTheRuleAndRepaintsAtOnce) {
    ASSERT_TRUE(board.Create(GetModuleHandleW(nullptr)));
    const game::Cell target = FirstRemovingCell(board.Board());
    ASSERT_TRUE(game::Board::Contains(target));
    const std::vector<game::Cell> removes = board.Board().RemovalFor(target);

    ClickAt(game::CellCentre(board.Origin(), target));
    ASSERT_TRUE(PumpUntil([&] { return board.Removed() > 0; }, 2000ms));

    EXPECT_EQ(board.Removed(), static_cast<int>(removes.size()));
    for (const game::Cell& cell : removes) {
        const bool light = (cell.column + cell.row) % 2 == 0;
        EXPECT_TRUE(Shows(cell, light ? game::SHADE_LIGHT : game::SHADE_DARK))
            << cell.column << "," << cell.row;
    }
    const std::string log = ReadAll(logPath);
    std::ostringstream expectedTail;
    expectedTail << " " << target.column << " " << target.row << " removed " << removes.size() << "\n";
    EXPECT_NE(log.find("\nclick "), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - expectedTail.str().size()), expectedTail.str()) << log;
}

TEST_F(PracticeBoard, ClicksOnABrickOrOffTheGridAreMisses) {
    ASSERT_TRUE(board.Create(GetModuleHandleW(nullptr)));
    const game::Cell brick = FirstBrick(board.Board());
    ClickAt(game::CellCentre(board.Origin(), brick));
    ClickAt(board.MarkedPoint());
    ASSERT_TRUE(PumpUntil([&] { return board.Misses() == 2; }, 2000ms));
    EXPECT_EQ(board.Removed(), 0);
    EXPECT_EQ(board.Board().BricksLeft(), game::BRICKS);

    DestroyWindow(board.Handle());
    const std::string log = ReadAll(logPath);
    std::ostringstream onBrick;
    onBrick << " " << brick.column << " " << brick.row << " removed 0\n";
    EXPECT_NE(log.find(onBrick.str()), std::string::npos) << log;
    EXPECT_NE(log.find(" 0 0 removed 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("summary left 200 removed 0 misses 2\n"), std::string::npos) << log;
}

// A board that shows its clicks late: each click is taken and logged at once and shown the lag
// later, and the repaints of two clicks in quick succession are pending together.
TEST_F(PracticeBoard, WithALagAClickIsTakenAtOnceAndShownLater) {
    constexpr auto LAG = 600ms;
    options.lagMs = static_cast<uint32_t>(LAG.count());
    BoardWindow lagging{options, log};
    ASSERT_TRUE(lagging.Create(GetModuleHandleW(nullptr)));
    game::Board next = lagging.Board();
    const game::Cell first = FirstRemovingCell(next);
    const std::vector<game::Cell> firstRemoves = next.Click(first);
    const game::Cell second = FirstRemovingCell(next);
    const std::vector<game::Cell> secondRemoves = next.RemovalFor(second);
    ASSERT_FALSE(firstRemoves.empty());
    ASSERT_FALSE(secondRemoves.empty());
    const auto shows = [&](const game::Cell& cell, bool empty) {
        const COLORREF shade = (cell.column + cell.row) % 2 == 0 ? game::SHADE_LIGHT : game::SHADE_DARK;
        const COLORREF colour = empty ? shade : game::BRICK_COLOURS[lagging.Board().ColourAt(cell) - 1];
        return ScreenPixel(game::CellCentre(lagging.Origin(), cell)) == colour;
    };
    ASSERT_TRUE(PumpUntil([&] { return shows(firstRemoves[0], false); }, 2000ms));

    const auto clicked = std::chrono::steady_clock::now();
    ClickAt(game::CellCentre(lagging.Origin(), first));
    ASSERT_TRUE(PumpUntil([&] { return lagging.Removed() > 0; }, 2000ms));
    EXPECT_EQ(lagging.Removed(), static_cast<int>(firstRemoves.size())) << "taken at once";
    EXPECT_NE(ReadAll(logPath).find("\nclick "), std::string::npos) << "logged at once";
    PumpUntil([] { return false; }, 200ms);
    ClickAt(game::CellCentre(lagging.Origin(), second));
    ASSERT_TRUE(PumpUntil([&] { return lagging.Removed() > static_cast<int>(firstRemoves.size()); }, 2000ms));

    const auto firstGone = [&] {
        for (const game::Cell& cell : firstRemoves) {
            if (!shows(cell, true)) return false;
        }
        return true;
    };
    ASSERT_TRUE(PumpUntil(firstGone, 3000ms));
    EXPECT_GE(std::chrono::steady_clock::now() - clicked, LAG - 20ms) << "shown before the lag was up";
    EXPECT_FALSE(shows(secondRemoves[0], true)) << "the second click shown with the first";
    ASSERT_TRUE(PumpUntil([&] { return shows(secondRemoves[0], true); }, 3000ms));
    EXPECT_EQ(lagging.Misses(), 0);
    DestroyWindow(lagging.Handle());
}

// A board frozen after its first click takes that one and no other: a second click that would
// remove bricks removes none, counts as no miss, repaints nothing and is logged as frozen.
TEST_F(PracticeBoard, FrozenAfterAClickTakesNoFurtherClick) {
    options.freezeAfter = 1;
    BoardWindow frozen{options, log};
    ASSERT_TRUE(frozen.Create(GetModuleHandleW(nullptr)));
    game::Board next = frozen.Board();
    const game::Cell first = FirstRemovingCell(next);
    const std::vector<game::Cell> firstRemoves = next.Click(first);
    const game::Cell second = FirstRemovingCell(next);
    const std::vector<game::Cell> secondRemoves = next.RemovalFor(second);
    ASSERT_FALSE(secondRemoves.empty());

    ClickAt(game::CellCentre(frozen.Origin(), first));
    ASSERT_TRUE(PumpUntil([&] { return frozen.Removed() > 0; }, 2000ms));
    ClickAt(game::CellCentre(frozen.Origin(), second));
    std::ostringstream frozenLine;
    frozenLine << " " << second.column << " " << second.row << "\n";
    ASSERT_TRUE(PumpUntil([&] { return ReadAll(logPath).find("\nfrozen ") != std::string::npos; }, 2000ms));
    PumpUntil([] { return false; }, 200ms);

    EXPECT_EQ(frozen.Removed(), static_cast<int>(firstRemoves.size()));
    EXPECT_EQ(frozen.Misses(), 0);
    EXPECT_EQ(frozen.Board().ColourAt(secondRemoves[0]), next.ColourAt(secondRemoves[0]));
    EXPECT_EQ(ScreenPixel(game::CellCentre(frozen.Origin(), secondRemoves[0])),
              game::BRICK_COLOURS[next.ColourAt(secondRemoves[0]) - 1]);
    const std::string text = ReadAll(logPath);
    EXPECT_EQ(text.substr(text.size() - frozenLine.str().size()), frozenLine.str()) << text;
    DestroyWindow(frozen.Handle());
}

// Through a display profile every colour of the page is the profile's, a removal's repaint too,
// and the board line names the profile.
TEST_F(PracticeBoard, ThroughADisplayProfileShowsEveryColourAsTheProfileDoes) {
    for (const char* name : {"p3", "hdr-clipped"}) {
        SCOPED_TRACE(name);
        const game::DisplayProfile* profile = game::FindDisplayProfile(name);
        options.profile = profile;
        BoardWindow shown{options, log};
        ASSERT_TRUE(shown.Create(GetModuleHandleW(nullptr)));
        int moved = 0;
        for (int row = 1; row <= game::ROWS; row += 2) {
            for (int column = 1; column <= game::COLUMNS; column += 3) {
                const game::Rgb exact = game::CentreColour(shown.Board(), {column, row});
                const game::Point centre = game::CellCentre(shown.Origin(), {column, row});
                EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(centre) == profile->Show(exact); }, 2000ms))
                    << column << "," << row;
                moved += profile->Show(exact) != exact ? 1 : 0;
            }
        }
        EXPECT_GT(moved, 0);
        EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(shown.MarkedPoint()) == profile->Show(game::DOT_RED); }, 2000ms));
        EXPECT_NE(profile->Show(game::DOT_RED), game::DOT_RED);

        const game::Cell target = FirstRemovingCell(shown.Board());
        const std::vector<game::Cell> removes = shown.Board().RemovalFor(target);
        ClickAt(game::CellCentre(shown.Origin(), target));
        ASSERT_TRUE(PumpUntil([&] { return shown.Removed() > 0; }, 2000ms));
        for (const game::Cell& cell : removes) {
            const game::Point centre = game::CellCentre(shown.Origin(), cell);
            EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(centre) == profile->Show(game::ShadeOf(cell)); }, 2000ms))
                << cell.column << "," << cell.row;
        }
        const std::string boardLine = "board 20 30 origin 52 94 marked 48 90 seed 5 profile " + std::string(name) + "\n";
        EXPECT_NE(ReadAll(logPath).find(boardLine), std::string::npos) << ReadAll(logPath);
        DestroyWindow(shown.Handle());
        PumpUntil([] { return false; }, 50ms);
    }
}

// At a scale the page is drawn, sized, logged and clicked at that scale: the board line's
// figures are the page's lengths times the scale, each snapped to a whole pixel (0.9: a frame of
// 7, a side of 22, a pink strip of 11, a header of 40 and the red dot 4 up and left of the
// origin; 1.5: 12, 36, 18, 66 and 6).
TEST(PracticeBoardAtAScale, DrawsLogsAndTakesClicksAtIt) {
    const struct {
        double scale;
        const char* boardLine;
        LONG width;  // the client area: the page at the scale
        LONG height;
    } cases[] = {
        {0.9, "board 20 30 origin 49 88 marked 45 84 seed 5\n", 576, 417},
        {1.5, "board 20 30 origin 68 126 marked 62 120 seed 5\n", 959, 695},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const std::filesystem::path logPath =
            std::filesystem::temp_directory_path() / "tilvorn-scaled-board.log";
        BoardOptions options = TestOptions(logPath);
        options.scale = c.scale;
        ClickLog log;
        ASSERT_TRUE(log.Open(options.logPath));
        BoardWindow board(options, log);
        ASSERT_TRUE(board.Create(GetModuleHandleW(nullptr)));
        EXPECT_EQ(ReadAll(logPath), c.boardLine);
        RECT client{};
        GetClientRect(board.Handle(), &client);
        EXPECT_EQ(client.right, c.width);
        EXPECT_EQ(client.bottom, c.height);
        POINT corner{0, 0};
        ClientToScreen(board.Handle(), &corner);
        EXPECT_EQ(corner.x, 20);
        EXPECT_EQ(corner.y, 30);

        for (const game::Cell cell : {game::Cell{1, 1}, game::Cell{12, 8}, game::Cell{23, 15}}) {
            const int colour = board.Board().ColourAt(cell);
            const bool light = (cell.column + cell.row) % 2 == 0;
            const COLORREF expected = colour != 0 ? game::BRICK_COLOURS[colour - 1]
                                                  : (light ? game::SHADE_LIGHT : game::SHADE_DARK);
            const game::Point centre = game::CellCentre(board.Origin(), cell, c.scale);
            EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(centre) == expected; }, 2000ms))
                << cell.column << "," << cell.row;
        }
        EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(board.MarkedPoint()) == game::DOT_RED; }, 2000ms));

        const game::Cell target = FirstRemovingCell(board.Board());
        const size_t removes = board.Board().RemovalFor(target).size();
        ClickAt(game::CellCentre(board.Origin(), target, c.scale));
        ASSERT_TRUE(PumpUntil([&] { return board.Removed() > 0; }, 2000ms));
        EXPECT_EQ(board.Removed(), static_cast<int>(removes));
        std::ostringstream clicked;
        clicked << " " << target.column << " " << target.row << " removed " << removes << "\n";
        const std::string written = ReadAll(logPath);
        EXPECT_EQ(written.substr(written.size() - clicked.str().size()), clicked.str()) << written;

        DestroyWindow(board.Handle());
        PumpUntil([] { return false; }, 50ms);
    }
}

// A page that moves: until its K-th click it stays put; right after it the window is (DX, DY)
// further, the page is drawn there, the log says where, and clicks are taken at the new place.
TEST_F(PracticeBoard, MovesRightAfterItsKthClickAndTakesClicksAtTheNewPlace) {
    options.moveAfter = 2;
    options.moveBy = {30, 40};
    BoardWindow moving{options, log};
    ASSERT_TRUE(moving.Create(GetModuleHandleW(nullptr)));
    const game::Point origin = moving.Origin();
    const auto corner = [&] {
        POINT point{0, 0};
        ClientToScreen(moving.Handle(), &point);
        return game::Point{point.x, point.y};
    };
    const game::Cell brick = FirstBrick(moving.Board());
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(moving.MarkedPoint()) == game::DOT_RED; }, 2000ms));

    ClickAt(game::CellCentre(origin, brick));
    ASSERT_TRUE(PumpUntil([&] { return moving.Misses() == 1; }, 2000ms));
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(corner(), (game::Point{20, 30})) << "moved before the K-th click";
    EXPECT_EQ(moving.Origin(), origin);

    ClickAt(game::CellCentre(origin, brick));
    ASSERT_TRUE(PumpUntil([&] { return moving.Misses() == 2; }, 2000ms));
    const game::Point moved{origin.x + 30, origin.y + 40};
    EXPECT_EQ(moving.Origin(), moved);
    EXPECT_EQ(moving.MarkedPoint(), game::MarkedPoint(moved));
    EXPECT_TRUE(PumpUntil(
        [&] {
            return corner() == game::Point{50, 70};
        },
        2000ms))
        << "the window is not there";
    const std::string log = ReadAll(logPath);
    std::ostringstream secondClick;
    secondClick << " " << brick.column << " " << brick.row
                << " removed 0\nmoved 50 70 origin 82 134 marked 78 130\n";
    EXPECT_NE(log.find(secondClick.str()), std::string::npos) << log;
    EXPECT_EQ(CountOf(log, "\nmoved "), 1u) << log;

    // The screen shows the page at its new place.
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(moving.MarkedPoint()) == game::DOT_RED; }, 2000ms));
    for (const game::Cell cell : {game::Cell{1, 1}, game::Cell{12, 8}, game::Cell{23, 15}}) {
        const game::Point centre = game::CellCentre(moved, cell);
        const game::Rgb expected = game::CentreColour(moving.Board(), cell);
        EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(centre) == expected; }, 2000ms))
            << cell.column << "," << cell.row;
    }

    // A click at a cell's new centre is that cell's, and the page does not move again.
    const game::Cell target = FirstRemovingCell(moving.Board());
    const size_t removes = moving.Board().RemovalFor(target).size();
    ClickAt(game::CellCentre(moved, target));
    ASSERT_TRUE(PumpUntil([&] { return moving.Removed() > 0; }, 2000ms));
    EXPECT_EQ(moving.Removed(), static_cast<int>(removes));
    std::ostringstream clicked;
    clicked << " " << target.column << " " << target.row << " removed " << removes << "\n";
    const std::string after = ReadAll(logPath);
    EXPECT_EQ(after.substr(after.size() - clicked.str().size()), clicked.str()) << after;
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(corner(), (game::Point{50, 70}));
    DestroyWindow(moving.Handle());
}

// A cover: right after the K-th click another window, ordinary and not topmost, lies over the
// grid's middle third, above the board even when the board is clicked; a click on it is logged as
// the cover's and never reaches the board; after its time it goes, and the board shows and takes
// clicks there again.
TEST_F(PracticeBoard, ACoverTakesClicksWithoutPassingThemOnAndGoesAfterItsTime) {
    constexpr auto COVER = 2500ms;
    options.coverAfter = 1;
    options.coverMs = static_cast<uint32_t>(COVER.count());
    BoardWindow covered{options, log};
    ASSERT_TRUE(covered.Create(GetModuleHandleW(nullptr)));
    const game::Point origin = covered.Origin();
    const game::Cell outside = FirstRemovingCell(covered.Board(), false);
    const game::Cell under = FirstRemovingCell(covered.Board(), true);
    ASSERT_TRUE(game::Board::Contains(outside));
    ASSERT_TRUE(game::Board::Contains(under));
    const size_t underRemoves = covered.Board().RemovalFor(under).size();
    const game::Point underCentre = game::CellCentre(origin, under);
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(underCentre) == game::ShadeOf(under); }, 2000ms));
    EXPECT_EQ(covered.Cover(), nullptr);

    const auto clicked = std::chrono::steady_clock::now();
    ClickAt(game::CellCentre(origin, outside));
    ASSERT_TRUE(PumpUntil([&] { return covered.Cover() != nullptr; }, 2000ms));
    const HWND cover = covered.Cover();
    const game::Rect bounds = game::CoverBounds(origin);
    RECT rect{};
    GetWindowRect(cover, &rect);
    EXPECT_EQ(rect.left, bounds.left);
    EXPECT_EQ(rect.top, bounds.top);
    EXPECT_EQ(rect.right - rect.left, bounds.width);
    EXPECT_EQ(rect.bottom - rect.top, bounds.height);
    wchar_t title[64] = {};
    GetWindowTextW(cover, title, 64);
    EXPECT_EQ(std::wstring(title), L"Tilvorn practice cover");
    EXPECT_EQ(GetAncestor(cover, GA_PARENT), GetDesktopWindow()) << "not a top-level window";
    EXPECT_EQ(GetWindowLongPtrW(cover, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "topmost";
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(underCentre) == game::COVER_SLATE; }, 2000ms));
    const game::Cell beside{game::COVER_FIRST_COLUMN - 1, game::COVER_FIRST_ROW};
    EXPECT_EQ(ScreenPixel(game::CellCentre(origin, beside)), game::CentreColour(covered.Board(), beside));

    // A click on the board beside it leaves the cover on top.
    ClickAt(game::CellCentre(origin, beside));
    ASSERT_TRUE(PumpUntil([&] { return CountOf(ReadAll(logPath), "\nclick ") == 2; }, 2000ms))
        << ReadAll(logPath);
    PumpUntil([] { return false; }, 100ms);
    POINT underPoint{underCentre.x, underCentre.y};
    EXPECT_EQ(WindowFromPoint(underPoint), cover);

    // A click on the cover is the cover's.
    const int removed = covered.Removed();
    const int misses = covered.Misses();
    ClickAt(underCentre);
    std::ostringstream coverClick;
    coverClick << "cover-click " << underCentre.x << " " << underCentre.y << "\n";
    ASSERT_TRUE(
        PumpUntil([&] { return ReadAll(logPath).find(coverClick.str()) != std::string::npos; }, 2000ms))
        << ReadAll(logPath);
    PumpUntil([] { return false; }, 100ms);
    EXPECT_NE(covered.Cover(), nullptr)
        << "gone before the click on it was checked; the test needs a longer cover";
    EXPECT_EQ(covered.Removed(), removed);
    EXPECT_EQ(covered.Misses(), misses);
    EXPECT_EQ(CountOf(ReadAll(logPath), "\nclick "), 2u) << ReadAll(logPath);

    // After its time it goes, and the board is there again.
    ASSERT_TRUE(PumpUntil([&] { return covered.Cover() == nullptr; }, COVER + 5000ms));
    EXPECT_GE(std::chrono::steady_clock::now() - clicked, COVER - 20ms) << "gone before its time";
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(underCentre) == game::ShadeOf(under); }, 2000ms));
    const std::string log = ReadAll(logPath);
    std::ostringstream place;
    place << " " << bounds.left << " " << bounds.top << " " << bounds.width << " " << bounds.height;
    EXPECT_TRUE(LineOf(log, "cover-shown ").ends_with(place.str())) << log;
    EXPECT_LT(log.find("\nclick "), log.find("\ncover-shown "))
        << "the cover came before the click that brings it";
    // Shown and gone by the board's clock at least the cover's time apart.
    std::istringstream shownLine(LineOf(log, "cover-shown "));
    std::istringstream goneLine(LineOf(log, "cover-gone "));
    std::string word;
    long long shownMs = -1;
    long long goneMs = -1;
    shownLine >> word >> shownMs;
    goneLine >> word >> goneMs;
    ASSERT_GE(shownMs, 0) << log;
    ASSERT_GE(goneMs, 0) << log;
    EXPECT_GE(goneMs - shownMs, COVER.count() - 20) << log;

    ClickAt(underCentre);
    ASSERT_TRUE(PumpUntil([&] { return covered.Removed() > removed; }, 2000ms));
    EXPECT_EQ(covered.Removed(), removed + static_cast<int>(underRemoves));
    DestroyWindow(covered.Handle());
}

}  // namespace
