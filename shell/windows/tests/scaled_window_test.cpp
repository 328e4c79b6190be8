#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "control_layout.h"
#include "window_test_support.h"

// The main window at a DPI: at the one it starts with (96 in the common run; 120, 144 and 192 in
// prefixes of their own, see e2e/scaled_test.sh), and at those that WM_DPICHANGED brings.
namespace {

constexpr int WIDTH_AT_96_DPI = 371;
constexpr int HEIGHT_AT_96_DPI = 242;

// A length of the design at 96 DPI, times dpi / 96, within a pixel of rounding.
void ExpectScaled(int actual, int at96, UINT dpi, const std::string& what) {
    EXPECT_NEAR(actual, at96 * (dpi / 96.0), 1.0) << what;
}

std::string Utf8(const wchar_t* text) {
    std::string result(
        static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), static_cast<int>(result.size()), nullptr,
                        nullptr);
    result.pop_back();  // the terminating zero
    return result;
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}

SIZE IconSize(HWND window, WPARAM which) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return {};
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return {colour.bmWidth, colour.bmHeight};
}

// The stock GUI font is made for the screen's DPI; this is its height at 96 DPI.
int GuiFontHeightAt96Dpi() {
    LOGFONTW stock{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    HDC screen = GetDC(nullptr);
    const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(stock.lfHeight, 96, screenDpi);
}

// Everything of the window laid out for `dpi`: its size and its controls' places are those at 96
// DPI times dpi / 96, every text control writes in the GUI font's face at its 96-DPI height times
// dpi / 96 (rounded toward zero, never larger than the controls grow), and the icons have the
// sizes that the DPI asks for.
void ExpectLaidOutAt(HWND window, UINT dpi) {
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    const RECT outer = WindowRectOf(window);
    ExpectScaled(outer.right - outer.left, WIDTH_AT_96_DPI, dpi, "width");
    ExpectScaled(outer.bottom - outer.top, HEIGHT_AT_96_DPI, dpi, "height");

    LOGFONTW stock{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    const LOGFONTW font = FontOf(window);
    EXPECT_EQ(font.lfHeight, GuiFontHeightAt96Dpi() * static_cast<int>(dpi) / 96);
    EXPECT_STREQ(font.lfFaceName, stock.lfFaceName);
    if (font.lfHeight == stock.lfHeight) {
        EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)),
                  GetStockObject(DEFAULT_GUI_FONT));
    }

    size_t index = 0;
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        ASSERT_LT(index, MAIN_WINDOW_DESIGN.size());
        const ControlDesign& design = MAIN_WINDOW_DESIGN[index++];
        const std::string name = Utf8(WideText(design.name));
        const RECT place = PlaceInParent(control);
        ExpectScaled(place.left, design.left, dpi, name + " left");
        ExpectScaled(place.top, design.top, dpi, name + " top");
        ExpectScaled(place.right, design.left + design.width, dpi, name + " right");
        ExpectScaled(place.bottom, design.top + design.height, dpi, name + " bottom");
        if (design.kind != ControlKind::PictureBox) {
            EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), SendMessageW(window, WM_GETFONT, 0, 0))
                << name;
        }
    }
    EXPECT_EQ(index, MAIN_WINDOW_DESIGN.size());

    const SIZE big = IconSize(window, ICON_BIG);
    const SIZE small = IconSize(window, ICON_SMALL);
    EXPECT_EQ(big.cx, GetSystemMetricsForDpi(SM_CXICON, dpi));
    EXPECT_EQ(big.cy, GetSystemMetricsForDpi(SM_CYICON, dpi));
    EXPECT_EQ(small.cx, GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    EXPECT_EQ(small.cy, GetSystemMetricsForDpi(SM_CYSMICON, dpi));
}

// The picture box shows the board picture scaled by dpi / 96: wherever the picture holds one
// colour all around a pixel, the screen shows that colour where the pixel's centre lands.
void ExpectPictureShownAt(HWND box, UINT dpi) {
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    const Picture picture = LoadBoardPicture();
    const double scale = dpi / 96.0;
    POINT interior{0, 0};
    ClientToScreen(box, &interior);
    RECT client;
    GetClientRect(box, &client);
    const auto uniformAround = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (picture.At(x + dx, y + dy) != picture.At(x, y)) return false;
            }
        }
        return true;
    };
    HDC screen = GetDC(nullptr);
    int checked = 0;
    for (int y = 2; y < picture.height - 2; y += 6) {
        for (int x = 2; x < picture.width - 2; x += 6) {
            const POINT at{static_cast<LONG>((x + 0.5) * scale), static_cast<LONG>((y + 0.5) * scale)};
            if (!uniformAround(x, y) || at.x >= client.right || at.y >= client.bottom) continue;
            ++checked;
            const COLORREF expected = picture.At(x, y);
            EXPECT_TRUE(PumpMessagesUntil(
                [&] { return GetPixel(screen, interior.x + at.x, interior.y + at.y) == expected; },
                PIXEL_DEADLINE))
                << "picture pixel " << x << ", " << y << " on the screen at " << at.x << ", " << at.y;
        }
    }
    ReleaseDC(nullptr, screen);
    // A picture whose every sample sat on an edge would prove nothing.
    EXPECT_GE(checked, 100);
}

using ScaledWindowTest = MainWindowTest;

TEST_F(ScaledWindowTest, OpensCentredAtItsDpiWithEverythingScaled) {
    const UINT dpi = GetDpiForWindow(window);
    ExpectLaidOutAt(window, dpi);
    const RECT outer = WindowRectOf(window);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
    ExpectPictureShownAt(ControlAt(2), dpi);
}

// The system sends WM_DPICHANGED when the window moves to a monitor of another DPI, with the
// place it suggests; the window takes the suggested left and top and its own size at that DPI.
TEST_F(ScaledWindowTest, LaysItselfOutAgainWhenItsDpiChanges) {
    const UINT start = GetDpiForWindow(window);
    for (const UINT dpi : {120u, 192u, 144u, start}) {
        RECT suggested{5 + static_cast<LONG>(dpi % 7), 3, 40, 50};  // only the left and top count
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        const RECT outer = WindowRectOf(window);
        EXPECT_EQ(outer.left, suggested.left) << dpi;
        EXPECT_EQ(outer.top, 3) << dpi;
        ExpectLaidOutAt(window, dpi);
        ExpectPictureShownAt(ControlAt(2), dpi);
    }
}

// The fonts and icons made for a DPI are given back once they are replaced, and with the window.
TEST_F(ScaledWindowTest, GivesBackTheFontsAndIconsItMade) {
    const auto held = [&] {
        return std::pair{reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)),
                         reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0))};
    };
    RECT suggested{0, 0, 0, 0};
    // Neither is the screen's DPI, so each brings a font of the window's own.
    const UINT first = GetDpiForWindow(window) == 120 ? 168 : 120;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(first, first), reinterpret_cast<LPARAM>(&suggested));
    const auto [firstFont, firstIcon] = held();
    ASSERT_EQ(GetObjectType(firstFont), static_cast<DWORD>(OBJ_FONT));
    ASSERT_NE(firstFont, GetStockObject(DEFAULT_GUI_FONT));

    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(216, 216), reinterpret_cast<LPARAM>(&suggested));
    const auto [secondFont, secondIcon] = held();
    EXPECT_EQ(GetObjectType(firstFont), 0u) << "the font for " << first << " DPI is still there";
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(firstIcon, &info)) << "the icon for " << first << " DPI is still there";

    DestroyWindow(window);
    EXPECT_EQ(GetObjectType(secondFont), 0u);
    EXPECT_FALSE(GetIconInfo(secondIcon, &info));
}

}  // namespace
