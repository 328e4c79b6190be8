#include "video_frame.h"

#include <gtest/gtest.h>

namespace {

// A 3 x 2 frame whose rows are padded to 16 bytes, as a stream's stride may be; each pixel's four
// bytes are in memory order.
VideoFrame Frame(FrameFormat format) {
    VideoFrame frame;
    frame.width = 3;
    frame.height = 2;
    frame.stride = 16;
    frame.format = format;
    frame.bytes = {
        0x10, 0x20, 0x30, 0xFF, 0x11, 0x22, 0x33, 0x00, 0xE0, 0xE0, 0xE0, 0x7F, 0xAA, 0xAA, 0xAA, 0xAA,
        0x01, 0x02, 0x03, 0x04, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0xAA, 0xAA, 0xAA, 0xAA,
    };
    return frame;
}

// The automation's colours hold red in the low byte (0x00BBGGRR); the fourth byte never shows.
TEST(VideoFrame, EachLayoutGivesRedInTheLowByte) {
    const struct {
        FrameFormat format;
        int32_t x, y;
        Colour expected;
    } cases[] = {
        {FrameFormat::BGRx, 0, 0, 0x102030}, {FrameFormat::BGRx, 1, 0, 0x112233}, {FrameFormat::BGRx, 1, 1, 0xFF0000},
        {FrameFormat::BGRx, 2, 1, 0x0000FF}, {FrameFormat::BGRA, 0, 0, 0x102030}, {FrameFormat::BGRA, 2, 0, 0xE0E0E0},
        {FrameFormat::BGRA, 0, 1, 0x010203}, {FrameFormat::RGBx, 0, 0, 0x302010}, {FrameFormat::RGBx, 1, 1, 0x0000FF},
        {FrameFormat::RGBx, 2, 1, 0xFF0000}, {FrameFormat::RGBx, 0, 1, 0x030201},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frame(c.format).At(c.x, c.y), c.expected)
            << "format " << static_cast<int>(c.format) << " at " << c.x << "," << c.y;
    }
}

TEST(VideoFrame, ReadsOutsideTheFrameAreOffTheScreen) {
    const VideoFrame frame = Frame(FrameFormat::BGRx);
    for (const ScreenPoint point : {ScreenPoint{-1, 0}, ScreenPoint{0, -1}, ScreenPoint{3, 0}, ScreenPoint{0, 2},
                                    ScreenPoint{INT32_MIN, INT32_MIN}}) {
        EXPECT_EQ(frame.At(point.x, point.y), COLOUR_INVALID) << point.x << "," << point.y;
    }
}

// A picture of a region that reaches past the frame keeps only the frame's part, row by row,
// past the padding at each row's end.
TEST(VideoFrame, APictureHoldsTheRegionsPartOnTheFrame) {
    ScreenPicture picture;
    TakePicture(Frame(FrameFormat::BGRx), {1, -5, 10, 10}, picture);
    EXPECT_EQ(picture.covered, (ScreenRect{1, 0, 2, 2}));
    EXPECT_EQ(picture.pixels, (std::vector<Colour>{0x112233, 0xE0E0E0, 0xFF0000, 0x0000FF}));
    EXPECT_EQ(picture.At({0, 0}), COLOUR_INVALID);

    TakePicture(Frame(FrameFormat::RGBx), {5, 5, 2, 2}, picture);
    EXPECT_EQ(picture.covered, ScreenRect{});
    EXPECT_TRUE(picture.pixels.empty());
}

// A window leaving the screen shows as pixels apart; the padding and the fourth byte never count,
// and a frame of another size differs everywhere.
TEST(VideoFrame, PixelsApartCountsOnlyTheColoursThatChanged) {
    const VideoFrame before = Frame(FrameFormat::BGRx);
    EXPECT_EQ(PixelsApart(before, before), 0);
    VideoFrame after = before;
    after.bytes[3] = 0x00;   // (0, 0)'s fourth byte
    after.bytes[13] = 0x00;  // the first row's padding
    EXPECT_EQ(PixelsApart(before, after), 0);
    after.bytes[4] = 0x12;   // (1, 0)'s blue
    after.bytes[26] = 0x00;  // (2, 1)'s red
    EXPECT_EQ(PixelsApart(before, after), 2);
    EXPECT_EQ(PixelsApart(after, before), 2);
    VideoFrame smaller = before;
    smaller.height = 1;
    EXPECT_EQ(PixelsApart(before, smaller), 6);
    EXPECT_EQ(PixelsApart(smaller, before), 6);
}

}  // namespace
