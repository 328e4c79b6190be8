#include "pointer_input.h"

#include <gtest/gtest.h>

namespace {

// The two ways a system maps absolute coordinates back to a pixel.
int32_t RoundedDown(DWORD normalised, int32_t origin, int32_t length) {
    return origin + static_cast<int32_t>((static_cast<int64_t>(normalised) * length) >> 16);
}

int32_t Nearest(DWORD normalised, int32_t origin, int32_t length) {
    return origin + static_cast<int32_t>((static_cast<int64_t>(normalised) * length + 32768) >> 16);
}

TEST(PointerInput, EveryPixelOfTheScreenMapsBackToItself) {
    // One display, a tall one, two side by side with the second on the left, one above the primary.
    const ScreenRect screens[] = {{0, 0, 1024, 768}, {0, 0, 1080, 1920}, {-2560, 0, 4480, 1440},
                                  {0, -2160, 3840, 3240}, {0, 0, 1, 1}};
    for (const ScreenRect& screen : screens) {
        for (int32_t x = screen.left; x < screen.left + screen.width; ++x) {
            const DWORD dx = Normalised(x, screen.top, screen).dx;
            ASSERT_LE(dx, 65535u);
            ASSERT_EQ(RoundedDown(dx, screen.left, screen.width), x) << screen.width;
            ASSERT_EQ(Nearest(dx, screen.left, screen.width), x) << screen.width;
        }
        for (int32_t y = screen.top; y < screen.top + screen.height; ++y) {
            const DWORD dy = Normalised(screen.left, y, screen).dy;
            ASSERT_EQ(RoundedDown(dy, screen.top, screen.height), y) << screen.height;
            ASSERT_EQ(Nearest(dy, screen.top, screen.height), y) << screen.height;
        }
    }
}

TEST(PointerInput, APointOffTheScreenGoesToTheNearestEdge) {
    const ScreenRect screen{0, 0, 1024, 768};
    const struct {
        int32_t x, y;
        DWORD dx, dy;
    } cases[] = {{-5, -1, 0, 0}, {1024, 768, 65535, 65535}, {-40000, 40000, 0, 65535}};
    for (const auto& c : cases) {
        const AbsolutePoint at = Normalised(c.x, c.y, screen);
        EXPECT_EQ(at.dx, c.dx) << c.x;
        EXPECT_EQ(at.dy, c.dy) << c.y;
    }
    EXPECT_EQ(Normalised(10, 10, {0, 0, 0, 0}).dx, 0u) << "no screen";
}

}  // namespace
