#include <gtest/gtest.h>

#include <vector>

#include "resource_ids.h"
#include "window_test_support.h"

namespace {

// The board picture as the program's resources hold it, one COLORREF per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture LoadBoardPicture() {
    const auto bitmap = static_cast<HBITMAP>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(BOARD_PICTURE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP size{};
    GetObjectW(bitmap, sizeof(size), &size);
    Picture picture{size.bmWidth, size.bmHeight, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -size.bmHeight;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> quads(static_cast<size_t>(size.bmWidth) * size.bmHeight);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, size.bmHeight, quads.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(bitmap);
    for (const RGBQUAD& q : quads) picture.pixels.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    return picture;
}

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
