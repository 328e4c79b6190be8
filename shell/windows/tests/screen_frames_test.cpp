// The Windows screen services' looks, against real windows under Wine: frames read as GetPixel
// reads, serve a look's picture until the next look or click, and the read modes differ only in
// their trips to the display.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "recording_window.h"
#include "window_test_support.h"
#include "windows_screen_services.h"

namespace {

using Lines = std::vector<std::string>;

ScreenServices& screen = WindowsScreenServices();

constexpr COLORREF RED = RGB(255, 102, 102);
constexpr COLORREF BLUE = RGB(0, 102, 255);
constexpr COLORREF GREEN = RGB(0, 204, 51);
constexpr RECT TARGET{250, 150, 350, 250};
constexpr ScreenRect INSIDE_TARGET{280, 180, 40, 40};  // around (300, 200)

// What GetPixel gives, through a context of the test's own.
COLORREF DirectPixel(int32_t x, int32_t y) {
    HDC context = GetDC(nullptr);
    const COLORREF colour = GetPixel(context, x, y);
    ReleaseDC(nullptr, context);
    return colour;
}

bool DirectlyShows(int32_t x, int32_t y, COLORREF colour) {
    return PumpMessagesUntil([&] { return DirectPixel(x, y) == colour; }, PIXEL_DEADLINE);
}

// A borderless topmost window showing a pattern in which red, green and blue differ at every pixel
// and change from pixel to pixel, so that a swapped channel or a shifted row shows.
class PatternWindow {
public:
    explicit PatternWindow(const RECT& place)
        : width_(place.right - place.left), height_(place.bottom - place.top) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        if (!GetClassInfoExW(GetModuleHandleW(nullptr), CLASS, &windowClass)) {
            windowClass.lpfnWndProc = Procedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = CLASS;
            RegisterClassExW(&windowClass);
        }
        pixels_.resize(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const COLORREF colour = At(x, y);
                // DIB pixels hold blue in the low byte.
                pixels_[static_cast<size_t>(y) * width_ + x] =
                    (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            }
        }
        window_ =
            CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, CLASS, L"pattern", WS_POPUP, place.left,
                            place.top, width_, height_, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        origin_ = {place.left, place.top};
    }
    ~PatternWindow() { DestroyWindow(window_); }
    PatternWindow(const PatternWindow&) = delete;
    PatternWindow& operator=(const PatternWindow&) = delete;

    // The colour at a point of the window, in its own coordinates.
    static COLORREF At(int x, int y) {
        return RGB((x * 5) & 0xFF, (y * 11 + 64) & 0xFF, (x * 3 + y * 7 + 128) & 0xFF);
    }

    // The colour shown at a screen point that the window covers.
    COLORREF AtScreen(int32_t x, int32_t y) const { return At(x - origin_.x, y - origin_.y); }

private:
    static constexpr wchar_t CLASS[] = L"TilvornTestPatternWindow";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<PatternWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_PAINT && self) {
            PAINTSTRUCT paint;
            HDC context = BeginPaint(window, &paint);
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(info.bmiHeader);
            info.bmiHeader.biWidth = self->width_;
            info.bmiHeader.biHeight = -self->height_;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            SetDIBitsToDevice(context, 0, 0, self->width_, self->height_, 0, 0, 0, self->height_,
                              self->pixels_.data(), &info, DIB_RGB_COLORS);
            EndPaint(window, &paint);
            return 0;
        }
        if (message == WM_ERASEBKGND) return 1;
        return DefWindowProcW(window, message, wParam, lParam);
    }

    int width_;
    int height_;
    POINT origin_{};
    std::vector<uint32_t> pixels_;
    HWND window_ = nullptr;
};

class ScreenFrames : public testing::Test {
protected:
    void SetUp() override {
        SetWindowsReadMode(ReadMode::Frame);
        screen.AcquireScreen();
    }
    void TearDown() override {
        screen.ReleaseScreen();
        SetWindowsReadMode(ReadMode::Auto);
    }
};

TEST_F(ScreenFrames, ReadsInsideALookEqualGetPixelReadsAtItsEdgesAndOffTheScreen) {
    const int32_t width = GetSystemMetrics(SM_CXSCREEN);
    const int32_t height = GetSystemMetrics(SM_CYSCREEN);
    // Over the screen's top-left and bottom-right corners, partly off the screen.
    const PatternWindow topLeft({-24, -16, 112, 88});
    const PatternWindow bottomRight({width - 80, height - 60, width + 20, height + 12});
    ASSERT_TRUE(DirectlyShows(0, 0, topLeft.AtScreen(0, 0)));
    ASSERT_TRUE(DirectlyShows(width - 1, height - 1, bottomRight.AtScreen(width - 1, height - 1)));

    const struct {
        const char* name;
        ScreenRect region;
    } cases[] = {
        {"inside a window", {10, 20, 48, 40}},
        {"one row, wider", {-3, 30, 90, 1}},              // the frame's memory grows across
        {"over the top-left corner", {-12, -9, 60, 70}},  // and down
        {"over the bottom-right corner", {width - 50, height - 40, 70, 55}},
        {"one pixel", {width - 1, height - 1, 1, 1}},
        {"off the screen", {-300, -200, 40, 30}},
    };
    for (const auto& c : cases) {
        screen.Look(c.region);
        const ScreenReadRecord before = WindowsScreenReadRecord();
        // The region and a ring of two pixels around it, where reads are live again.
        int64_t outside = 0;
        int64_t differing = 0;
        std::ostringstream first;
        HDC direct = GetDC(nullptr);
        for (int32_t y = c.region.top - 2; y < c.region.top + c.region.height + 2; ++y) {
            for (int32_t x = c.region.left - 2; x < c.region.left + c.region.width + 2; ++x) {
                outside += c.region.Contains({x, y}) ? 0 : 1;
                const Colour read = screen.ReadPixel(x, y);
                const auto expected = static_cast<Colour>(GetPixel(direct, x, y));
                if (read != expected && differing++ == 0) {
                    first << " first at " << x << "," << y << ": " << std::hex << read << " for " << expected;
                }
            }
        }
        ReleaseDC(nullptr, direct);
        EXPECT_EQ(differing, 0) << c.name << first.str();
        // Only the ring's reads went to the display.
        EXPECT_EQ(WindowsScreenReadRecord().pixelReads - before.pixelReads, outside) << c.name;
    }

    // The channels in COLORREF order, whatever GetPixel gives.
    screen.Look({0, 0, 40, 40});
    for (const POINT point : {POINT{0, 0}, POINT{7, 3}, POINT{39, 39}}) {
        EXPECT_EQ(screen.ReadPixel(point.x, point.y), static_cast<Colour>(topLeft.AtScreen(point.x, point.y)))
            << point.x << "," << point.y;
    }
    screen.ReleaseScreen();
    EXPECT_EQ(screen.ReadPixel(7, 3), COLOUR_INVALID) << "a look does not outlast the screen";
    screen.AcquireScreen();
}

TEST_F(ScreenFrames, ALookServesItsPictureUntilTheNextLookOrClick) {
    Lines log;
    RecordingWindow target("target", log, {});
    target.Show(TARGET, RED, BLUE);
    ASSERT_TRUE(DirectlyShows(300, 200, RED));

    screen.Look(INSIDE_TARGET);
    SendMessageW(target.Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(50, 50));  // repaints blue
    ASSERT_TRUE(DirectlyShows(300, 200, BLUE));
    EXPECT_EQ(screen.ReadPixel(300, 200), static_cast<Colour>(RED)) << "the look's picture";
    EXPECT_EQ(screen.ReadPixel(260, 160), static_cast<Colour>(BLUE)) << "outside the look, the live screen";

    screen.Look(INSIDE_TARGET);
    EXPECT_EQ(screen.ReadPixel(300, 200), static_cast<Colour>(BLUE)) << "the next look's picture";

    target.Show(TARGET, GREEN, RED);
    ASSERT_TRUE(DirectlyShows(300, 200, GREEN));
    EXPECT_EQ(screen.ReadPixel(300, 200), static_cast<Colour>(BLUE));
    screen.ClickAt(300, 200);  // the press repaints red
    EXPECT_NE(screen.ReadPixel(300, 200), static_cast<Colour>(BLUE)) << "a click ends the look";
    EXPECT_TRUE(PumpMessagesUntil([] { return screen.ReadPixel(300, 200) == static_cast<Colour>(RED); },
                                  PIXEL_DEADLINE));
}

TEST_F(ScreenFrames, InPixelModeALookChangesNothing) {
    SetWindowsReadMode(ReadMode::Pixel);
    Lines log;
    RecordingWindow target("target", log, {});
    target.Show(TARGET, RED, BLUE);
    ASSERT_TRUE(DirectlyShows(300, 200, RED));

    const ScreenReadRecord before = WindowsScreenReadRecord();
    screen.Look(INSIDE_TARGET);
    SendMessageW(target.Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(50, 50));
    EXPECT_TRUE(PumpMessagesUntil([] { return screen.ReadPixel(300, 200) == static_cast<Colour>(BLUE); },
                                  PIXEL_DEADLINE));
    EXPECT_EQ(WindowsScreenReadRecord().captures, before.captures);
}

// The choice is made at the first look of each run, by the capture that look makes and a few
// GetPixel calls; whichever way it goes, the reads are the screen's.
TEST_F(ScreenFrames, AutomaticModeChoosesAtTheFirstLookOfEachRun) {
    SetWindowsReadMode(ReadMode::Auto);
    Lines log;
    RecordingWindow target("target", log, {});
    target.Show(TARGET, RED, BLUE);
    ASSERT_TRUE(DirectlyShows(300, 200, RED));

    for (int run = 0; run < 2; ++run) {
        const ScreenReadRecord before = WindowsScreenReadRecord();
        screen.BeginRun();
        screen.Look(INSIDE_TARGET);
        const ScreenReadRecord chosen = WindowsScreenReadRecord();
        EXPECT_EQ(chosen.choices, before.choices + 1) << run;
        EXPECT_EQ(chosen.captures, before.captures + 1) << run;
        EXPECT_EQ(chosen.pixelReads, before.pixelReads + TIMED_READS) << run;
        EXPECT_GT(chosen.captureMicroseconds, 0) << run;
        EXPECT_GT(chosen.readMicroseconds, 0) << run;
        EXPECT_EQ(screen.ReadPixel(300, 200), static_cast<Colour>(RED)) << run;

        screen.Look(INSIDE_TARGET);
        const ScreenReadRecord next = WindowsScreenReadRecord();
        EXPECT_EQ(next.choices, chosen.choices) << run;
        EXPECT_EQ(next.captures, chosen.captures + (chosen.choseFrames ? 1 : 0)) << run;
        EXPECT_EQ(screen.ReadPixel(300, 200), static_cast<Colour>(RED)) << run;
    }

    // A region off the screen has nothing to capture: reads stay GetPixel's, and none is timed.
    const ScreenReadRecord before = WindowsScreenReadRecord();
    screen.BeginRun();
    screen.Look({-300, -200, 40, 30});
    const ScreenReadRecord chosen = WindowsScreenReadRecord();
    EXPECT_EQ(chosen.choices, before.choices + 1);
    EXPECT_FALSE(chosen.choseFrames);
    EXPECT_EQ(chosen.pixelReads, before.pixelReads);
    screen.Look(INSIDE_TARGET);
    EXPECT_EQ(WindowsScreenReadRecord().captures, chosen.captures);
}

}  // namespace
