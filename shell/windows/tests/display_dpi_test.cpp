#include "display_dpi.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

#include "windows_screen_services.h"

// Under Wine every monitor has the prefix's DPI, which is also the screen's own: 96 in the common
// run, 120, 144 or 192 in the scaled runs (e2e/scaled_test.sh).
namespace {

UINT ScreenLogPixels() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

std::wstring Lowered(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

TEST(DisplayDpi, IsTheMonitorsDpiWhereverThePointLies) {
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    // On the screen, and off it, where the nearest monitor counts.
    const POINT points[] = {
        {0, 0}, {width - 1, height - 1}, {width / 2, height / 3}, {-5000, -5000}, {width + 900, 10}};
    for (const POINT& point : points)
        EXPECT_EQ(DisplayDpiAt(point), ScreenLogPixels()) << point.x << ", " << point.y;
    EXPECT_EQ(ScreenDpi(), ScreenLogPixels());
}

TEST(DisplayDpi, ComesFromTheSystemFoldersShcore) {
    DisplayDpiAt({0, 0});
    const HMODULE shcore = GetModuleHandleW(L"shcore.dll");
    ASSERT_NE(shcore, nullptr);
    wchar_t path[MAX_PATH] = {};
    wchar_t system[MAX_PATH] = {};
    GetModuleFileNameW(shcore, path, MAX_PATH);
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(Lowered(path), Lowered(std::wstring(system) + L"\\shcore.dll"));
}

TEST(DisplayDpi, OfAWindowIsTheOneTheSystemGivesIt) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 10, 10, 50, 50, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowDpi(window), GetDpiForWindow(window));
    DestroyWindow(window);
}

TEST(DisplayDpi, GivesSystemMetricsForADpi) {
    for (const UINT dpi : {96u, 120u, 144u, 192u}) {
        EXPECT_EQ(SystemMetricAt(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CXICON, dpi)) << dpi;
        EXPECT_EQ(SystemMetricAt(SM_CXSMICON, dpi), GetSystemMetricsForDpi(SM_CXSMICON, dpi)) << dpi;
    }
}

TEST(DisplayDpi, ScalesALengthToTheNearestPixelWithHalvesAwayFromZero) {
    const struct {
        int length;
        UINT dpi;
        int scaled;
    } cases[] = {{371, 96, 371}, {371, 120, 464}, {242, 144, 363}, {155, 144, 233},
                 {3, 144, 5},    {-5, 144, -8},   {-5, 120, -6},   {242, 192, 484}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaledForDpi(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi;
}

TEST(DisplayDpi, GivesTheScreenServicesTheirDisplayScale) {
    const double expected = ScreenLogPixels() / 96.0;
    for (const ScreenPoint point : {ScreenPoint{0, 0}, ScreenPoint{300, 200}, ScreenPoint{-40000, 10}}) {
        EXPECT_EQ(WindowsScreenServices().DisplayScaleAt(point), expected) << point.x << ", " << point.y;
    }
}

}  // namespace
