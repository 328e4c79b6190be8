#include "main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace {

// What the handlers saw, in the order they ran.
std::vector<std::string> eventLog;

void LogCreated() {
    eventLog.push_back(IsWindowVisible(MainWindowHandle()) ? "created, visible" : "created, hidden");
}
void LogDestroying() { eventLog.push_back("destroying"); }

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        eventLog.clear();
        MainWindowEvents events;
        events.created = LogCreated;
        events.destroying = LogDestroying;
        ASSERT_TRUE(LoadMainWindow(GetModuleHandleW(nullptr), events));
        window = MainWindowHandle();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
    }

    HWND window = nullptr;
};

TEST_F(MainWindowTest, OpensCentredOnA1024By768ScreenAt371By242) {
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024) << "run under scripts/with-wine-display.sh 1024x768";
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768) << "run under scripts/with-wine-display.sh 1024x768";
    const RECT outer = WindowRectOf(window);
    EXPECT_EQ(outer.left, 326);
    EXPECT_EQ(outer.top, 263);
    EXPECT_EQ(outer.right - outer.left, 371);
    EXPECT_EQ(outer.bottom - outer.top, 242);
}

TEST_F(MainWindowTest, HasAFixedFrameWithMinimizeButCannotMaximizeOrSize) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    // The system adds WS_CLIPSIBLINGS to every top-level window; WS_VISIBLE comes from the show.
    EXPECT_EQ(style, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VISIBLE);
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // WS_EX_WINDOWEDGE is the system's own mark of a captioned window; no extended style is asked for.
    EXPECT_EQ(exStyle & ~static_cast<DWORD>(WS_EX_WINDOWEDGE), static_cast<DWORD>(WS_EX_TOPMOST));
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
}

TEST_F(MainWindowTest, StaysAboveAnOrdinaryWindowThatIsActivatedLater) {
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 250, 400, 300,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    PumpMessagesFor(std::chrono::milliseconds(50));
    bool mainWindowFirst = false;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == window || w == other) {
            mainWindowFirst = w == window;
            break;
        }
    }
    EXPECT_TRUE(mainWindowFirst);
    DestroyWindow(other);
}

TEST_F(MainWindowTest, TitleBackgroundCursorAndFont) {
    wchar_t title[32] = {};
    GetWindowTextW(window, title, 32);
    EXPECT_STREQ(title, L"Tilvorn");
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR)), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
}

TEST_F(MainWindowTest, CreatedRunsWhileHiddenAndDestroyingAtWmDestroy) {
    EXPECT_TRUE(IsWindowVisible(window));
    PostMessageW(window, WM_CLOSE, 0, 0);
    PumpMessagesUntil([&] { return !IsWindow(window); }, std::chrono::seconds(5));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"created, hidden", "destroying"}));
    EXPECT_EQ(MainWindowHandle(), nullptr);
}

TEST_F(MainWindowTest, MinimizesAndRestoresToTheSamePlace) {
    const RECT before = WindowRectOf(window);
    ShowWindow(window, SW_MINIMIZE);
    PumpMessagesFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(IsIconic(window));
    ShowWindow(window, SW_RESTORE);
    PumpMessagesFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(IsIconic(window));
    const RECT after = WindowRectOf(window);
    EXPECT_TRUE(EqualRect(&before, &after));
}

}  // namespace
