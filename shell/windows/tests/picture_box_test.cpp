#include <gtest/gtest.h>

#include "window_test_support.h"

namespace {

using PictureBoxTest = MainWindowTest;

TEST_F(PictureBoxTest, ShowsTheBoardPictureUnscaledFromItsInteriorsCornerClippedToIt) {
    const Picture picture = LoadBoardPicture();
    ASSERT_EQ(picture.width, 192);
    ASSERT_EQ(picture.height, 155);

    HWND box = ControlAt(2);
    POINT interior{0, 0};
    ClientToScreen(box, &interior);
    // Corners of what shows, and points of the red dot and the bricks in between.
    const POINT samples[] = {{0, 0},   {189, 0}, {0, 152},   {189, 152},
                             {28, 60}, {70, 80}, {120, 130}, {95, 17}};
    HDC screen = GetDC(nullptr);
    for (const POINT& p : samples) {
        const COLORREF expected = picture.At(p.x, p.y);
        EXPECT_TRUE(PumpMessagesUntil(
            [&] { return GetPixel(screen, interior.x + p.x, interior.y + p.y) == expected; }, PIXEL_DEADLINE))
            << p.x << ", " << p.y;
    }
    // Just past the interior lies the border, not the picture's last columns and rows.
    const RECT outer = WindowRectOf(box);
    EXPECT_EQ(interior.x + 190, outer.right - 1);
    EXPECT_EQ(interior.y + 153, outer.bottom - 1);
    ReleaseDC(nullptr, screen);
}

}  // namespace
