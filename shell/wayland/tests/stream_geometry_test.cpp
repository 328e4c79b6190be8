#include "stream_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 1280 x 800 logical monitor at the desktop's scales: the frames hold its own pixels, the
// pointer's motion takes logical coordinates, and a clicked pixel's corner maps back onto it.
TEST(StreamGeometry, FramePixelsMapToLogicalCoordinatesAtEachScale) {
    const struct {
        double scale;
        int32_t frameWidth, frameHeight;
        ScreenPoint pixel;
        StreamGeometry::LogicalPoint logical;
    } cases[] = {
        {1.00, 1280, 800, {600, 480}, {600, 480}},
        {1.00, 1280, 800, {0, 0}, {0, 0}},
        {1.25, 1600, 1000, {1000, 500}, {800, 400}},
        {1.25, 1600, 1000, {333, 77}, {266.4, 61.6}},
        {1.50, 1920, 1200, {1919, 1199}, {1279.3333333333333, 799.3333333333333}},
        {2.00, 2560, 1600, {1001, 3}, {500.5, 1.5}},
    };
    for (const auto& c : cases) {
        const StreamGeometry geometry{c.frameWidth, c.frameHeight, 1280, 800};
        const StreamGeometry::LogicalPoint logical = geometry.ToLogical(c.pixel);
        EXPECT_NEAR(logical.x, c.logical.x, 1e-9) << c.scale;
        EXPECT_NEAR(logical.y, c.logical.y, 1e-9) << c.scale;
        EXPECT_DOUBLE_EQ(geometry.DisplayScale(), c.scale);
        // The desktop puts the pointer at the logical point times the scale: the same pixel.
        EXPECT_EQ(static_cast<int32_t>(std::floor(logical.x * c.scale + 1e-9)), c.pixel.x) << c.scale;
        EXPECT_EQ(static_cast<int32_t>(std::floor(logical.y * c.scale + 1e-9)), c.pixel.y) << c.scale;
        // mutter puts the pointer's place into the metadata already scaled to frame pixels.
        EXPECT_EQ(geometry.CursorInFrame(c.pixel.x, c.pixel.y), c.pixel) << c.scale;
    }
}

TEST(StreamGeometry, AnUnknownSizeMapsNothing) {
    for (const StreamGeometry geometry : {StreamGeometry{}, StreamGeometry{1280, 800, 0, 0}, StreamGeometry{0, 0, 1280, 800}}) {
        EXPECT_EQ(geometry.ToLogical({640, 400}), (StreamGeometry::LogicalPoint{640, 400}));
        EXPECT_DOUBLE_EQ(geometry.DisplayScale(), 1.0);
    }
}

}  // namespace
