#include "window_position.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    int screenWidth;
    int screenHeight;
    WindowPlace expected;
};

TEST(CentredWindowPlace, CentresTheMainWindowTruncatingTowardZero) {
    const PlaceCase cases[] = {
        {1024, 768, {326, 263}}, {1920, 1080, {774, 419}}, {371, 242, {0, 0}},
        {300, 768, {-35, 263}},  // -71 / 2 truncates to -35, where flooring would give -36
        {372, 100, {0, -71}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(CentredWindowPlace(c.screenWidth, c.screenHeight, 371, 242), c.expected)
            << c.screenWidth << " x " << c.screenHeight;
    }
}

}  // namespace
