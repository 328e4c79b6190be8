#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board_picture.h"
#include "brick_icon.h"
#include "image_files.h"
#include "origin_location.h"
#include "recording_screen.h"
#include "run_state.h"

namespace {

std::vector<uint8_t> ReadCommittedFile(const std::string& name) {
    std::ifstream file(std::string(RESOURCES_FOLDER) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(CommittedImages, AreWhatTheGeneratorDraws) {
    std::vector<IconImage> icons;
    for (int size : ICON_SIZES) icons.push_back(DrawBrickIcon(size));
    EXPECT_TRUE(ReadCommittedFile("tilvorn.ico") == EncodeIconFile(icons))
        << "redraw with: cmake --build --preset native --target update_resource_images";
    EXPECT_TRUE(ReadCommittedFile("board_picture.bmp") == EncodeBitmapFile(DrawBoardPicture()))
        << "redraw with: cmake --build --preset native --target update_resource_images";
}

TEST(BoardPicture, Is192By155) {
    const game::Canvas picture = DrawBoardPicture();
    EXPECT_EQ(picture.width, 192);
    EXPECT_EQ(picture.height, 155);
}

// The picture placed on a screen: the tool's own origin scans, started from the red dot, find the
// board's top-left corner in it, exactly as they find it on the game's page.
TEST(BoardPicture, ItsRedDotLeadsTheOriginScansToTheBoard) {
    const game::Canvas picture = DrawBoardPicture();
    const ScreenPoint placed{300, 200};
    RecordingScreen screen(1024, 768, game::PAGE_WHITE);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            screen.Pixels().Set({placed.x + x, placed.y + y}, picture.At({x, y}));
        }
    }

    const game::Point origin = BoardPictureOrigin();
    const game::Point dot = game::MarkedPoint(origin);
    ASSERT_EQ(picture.At(dot), game::DOT_RED);

    // Every pixel of the dot is a place the user may rest the pointer on.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            RunState run;
            run.anchor = {placed.x + dot.x + dx, placed.y + dot.y + dy};
            run.origin = run.anchor;
            ASSERT_TRUE(LocateBoardOrigin(run, screen)) << dx << ", " << dy;
            EXPECT_EQ(run.origin, (ScreenPoint{placed.x + origin.x, placed.y + origin.y}))
                << dx << ", " << dy;
        }
    }
}

TEST(BoardPicture, ShowsTheHeaderThePinkStripAndSomeBricks) {
    const game::Canvas picture = DrawBoardPicture();
    const game::Point origin = BoardPictureOrigin();
    EXPECT_EQ(picture.At({1, 1}), game::HEADER_TEAL);
    EXPECT_EQ(picture.At({origin.x + 20, origin.y - game::FRAME - 1}), game::PINK);
    int brickCells = 0;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 6; ++column) {
            const game::Rgb centre = picture.At(game::CellCentre(origin, {column, row}));
            if (centre != game::SHADE_LIGHT && centre != game::SHADE_DARK) ++brickCells;
        }
    }
    EXPECT_GE(brickCells, 3);
    EXPECT_LE(brickCells, 10);
}

int Hue(const RgbaPixel& p) {
    // Which channels dominate: enough to tell red, purple and grey apart.
    const int r = p.red, g = p.green, b = p.blue;
    if (std::abs(r - g) < 12 && std::abs(g - b) < 12) return 0;  // grey
    if (r > g + 40 && b > g + 40) return 2;                      // purple
    if (r > g + 40 && r > b + 40) return 1;                      // red
    return -1;
}

TEST(BrickIcon, ShowsRedAndPurpleAbovePurpleAndGreyInEverySize) {
    const struct { int column, row, hue; } quadrants[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 0}};
    for (int size : ICON_SIZES) {
        const IconImage icon = DrawBrickIcon(size);
        ASSERT_EQ(icon.size, size);
        // The bricks' lower middles, below the gloss.
        for (const auto& q : quadrants) {
            const RgbaPixel& p = icon.At(q.column * size / 2 + size / 4, q.row * size / 2 + size * 3 / 8);
            EXPECT_EQ(p.alpha, 255) << size;
            EXPECT_EQ(Hue(p), q.hue) << size << " px, quadrant " << q.column << ", " << q.row;
        }
        // Rounded corners and the gap between the bricks let the background through.
        EXPECT_EQ(icon.At(0, 0).alpha, 0) << size;
        EXPECT_EQ(icon.At(size - 1, size - 1).alpha, 0) << size;
        const int gapAlpha =
            std::min(icon.At(size / 2 - 1, size / 4).alpha, icon.At(size / 2, size / 4).alpha);
        EXPECT_LT(gapAlpha, 160) << size;
    }
}

TEST(BrickIcon, IsGlossyLighterAboveThanBelow) {
    const IconImage icon = DrawBrickIcon(64);
    const RgbaPixel& upper = icon.At(16, 8);
    const RgbaPixel& lower = icon.At(16, 26);
    EXPECT_GT(upper.red + upper.green + upper.blue, lower.red + lower.green + lower.blue + 90);
}

}  // namespace
