#include "stream_geometry.h"

#include <gtest/gtest.h>

namespace {

// The 1280 x 800 virtual monitor at the scales mutter 43 offers, as measured there: the frame
// holds the monitor's own 1280 x 800 pixels at each, the Start answer's size is the logical extent,
// a motion lands on the frame pixel it names and the metadata reports it so; the portal refuses a
// motion at or past the logical extent.
TEST(StreamGeometry, MotionsAndTheCursorAreFramePixelsAndReachOnlyTheLogicalExtent) {
    const struct {
        double scale;
        int32_t logicalWidth, logicalHeight;
        ScreenPoint pixel;
        bool reachable;
    } cases[] = {
        {1.00, 1280, 800, {600, 480}, true},
        {1.00, 1280, 800, {0, 0}, true},
        {1.00, 1280, 800, {1279, 799}, true},
        {1.00, 1280, 800, {1280, 400}, false},
        {1.00, 1280, 800, {-1, 400}, false},
        {1.25, 1024, 640, {1000, 600}, true},
        {1.25, 1024, 640, {1023, 639}, true},
        {1.25, 1024, 640, {100, 700}, false},
        {1.25, 1024, 640, {1024, 10}, false},
        {1.25, 1024, 640, {10, 640}, false},
        {1280.0 / 856, 856, 535, {855, 534}, true},
        {1280.0 / 856, 856, 535, {856, 534}, false},
        {1280.0 / 856, 856, 535, {855, 535}, false},
    };
    for (const auto& c : cases) {
        const StreamGeometry geometry{1280, 800, c.logicalWidth, c.logicalHeight};
        const StreamGeometry::MotionPoint same{static_cast<double>(c.pixel.x), static_cast<double>(c.pixel.y)};
        EXPECT_EQ(geometry.ToMotion(c.pixel), same) << c.scale;
        EXPECT_EQ(geometry.Reachable(c.pixel), c.reachable)
            << c.scale << " at " << c.pixel.x << "," << c.pixel.y;
        EXPECT_DOUBLE_EQ(geometry.DisplayScale(), c.scale);
        EXPECT_EQ(geometry.CursorInFrame(c.pixel.x, c.pixel.y), c.pixel) << c.scale;
    }
}

TEST(StreamGeometry, AnUnknownSizeMapsAndBoundsNothing) {
    for (const StreamGeometry geometry : {StreamGeometry{}, StreamGeometry{1280, 800, 0, 0}, StreamGeometry{0, 0, 1280, 800}}) {
        EXPECT_EQ(geometry.ToMotion({640, 400}), (StreamGeometry::MotionPoint{640, 400}));
        EXPECT_TRUE(geometry.Reachable({640, 400}));
        EXPECT_FALSE(geometry.Reachable({-1, 400}));
        EXPECT_DOUBLE_EQ(geometry.DisplayScale(), 1.0);
    }
}

}  // namespace
