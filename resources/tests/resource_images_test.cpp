#include <gtest/gtest.h>
#include <zlib.h>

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
    std::vector<int> sizes(std::begin(ICON_SIZES), std::end(ICON_SIZES));
    sizes.insert(sizes.end(), std::begin(DESKTOP_ICON_SIZES), std::end(DESKTOP_ICON_SIZES));
    for (int size : sizes) {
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

struct PngChunk {
    std::string type;
    std::vector<uint8_t> data;
};

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

// The file's chunks after its signature, each checked against zlib's CRC-32.
std::vector<PngChunk> ReadPngChunks(const std::vector<uint8_t>& file) {
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
    std::vector<PngChunk> chunks;
    size_t at = signature.size();
    while (at + 12 <= file.size()) {
        const uint32_t length = BigEndian32(file, at);
        if (at + 12 + length > file.size()) break;
        const uint8_t* typeAndData = file.data() + at + 4;
        EXPECT_EQ(BigEndian32(file, at + 8 + length), crc32(0, typeAndData, 4 + length)) << "chunk at " << at;
        chunks.push_back(
            {std::string(typeAndData, typeAndData + 4), {typeAndData + 4, typeAndData + 4 + length}});
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last whole chunk";
    return chunks;
}

int PaethPredictor(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// The bytes of an RGBA image, row by row, from PNG's filtered rows: each row its filter type, then
// `rowBytes` bytes, each less what the filter predicts from the bytes left, above and above-left.
std::vector<uint8_t> Unfiltered(const std::vector<uint8_t>& filtered, size_t rowBytes) {
    constexpr size_t PIXEL_BYTES = 4;
    std::vector<uint8_t> bytes;
    for (size_t y = 0; y < filtered.size() / (rowBytes + 1); ++y) {
        const uint8_t type = filtered[y * (rowBytes + 1)];
        const uint8_t* in = &filtered[y * (rowBytes + 1) + 1];
        const size_t rowStart = bytes.size();
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= PIXEL_BYTES ? bytes[rowStart + i - PIXEL_BYTES] : 0;
            const int up = y > 0 ? bytes[rowStart + i - rowBytes] : 0;
            const int upLeft = y > 0 && i >= PIXEL_BYTES ? bytes[rowStart + i - rowBytes - PIXEL_BYTES] : 0;
            const int predictions[] = {0, left, up, (left + up) / 2, PaethPredictor(left, up, upLeft)};
            if (type >= std::size(predictions)) {
                ADD_FAILURE() << "row " << y << " has filter type " << int{type};
                return {};
            }
            bytes.push_back(static_cast<uint8_t>(in[i] + predictions[type]));
        }
    }
    return bytes;
}

// zlib's inflate and the unfiltering above read each desktop icon back to the pixels the icon is
// drawn with.
TEST(DesktopIcons, AreRgbaPngFilesOfTheDrawnIcon) {
    for (int size : DESKTOP_ICON_SIZES) {
        const IconImage icon = DrawBrickIcon(size);
        const std::vector<PngChunk> chunks = ReadPngChunks(EncodePngFile(icon));
        ASSERT_EQ(chunks.size(), 3u) << size;
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        const std::vector<uint8_t>& header = chunks[0].data;
        ASSERT_EQ(header.size(), 13u);
        EXPECT_EQ(BigEndian32(header, 0), static_cast<uint32_t>(size));
        EXPECT_EQ(BigEndian32(header, 4), static_cast<uint32_t>(size));
        EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()),
                  (std::vector<uint8_t>{8, 6, 0, 0, 0}));

        const size_t rowBytes = 4 * static_cast<size_t>(size);
        std::vector<uint8_t> raw((1 + rowBytes) * size + 1);  // one byte more shows a stream that is too long
        uLongf rawLength = raw.size();
        ASSERT_EQ(uncompress(raw.data(), &rawLength, chunks[1].data.data(), chunks[1].data.size()), Z_OK)
            << size;
        ASSERT_EQ(rawLength, (1 + rowBytes) * size) << size;
        raw.resize(rawLength);
        const std::vector<uint8_t> bytes = Unfiltered(raw, rowBytes);
        ASSERT_EQ(bytes.size(), rowBytes * size) << size;
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint8_t* p = &bytes[y * rowBytes + 4 * x];
                if (!(RgbaPixel{p[0], p[1], p[2], p[3]} == icon.At(x, y))) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << size << " px";
    }
}

}  // namespace
