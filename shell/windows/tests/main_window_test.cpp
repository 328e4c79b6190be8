#include "main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace {

using Lines = std::vector<std::string>;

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
    EXPECT_EQ(style,
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VISIBLE);
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // WS_EX_WINDOWEDGE is the system's own mark of a captioned window; no extended style is asked for.
    EXPECT_EQ(exStyle & ~static_cast<DWORD>(WS_EX_WINDOWEDGE), static_cast<DWORD>(WS_EX_TOPMOST));
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(GetMenu(window), nullptr);

    // The frame has no sizing border: its edges are plain border, not handles.
    const RECT outer = WindowRectOf(window);
    const LPARAM bottomRight = MAKELPARAM(outer.right - 1, outer.bottom - 1);
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, bottomRight), HTBORDER);
}

TEST_F(MainWindowTest, StaysAboveAnOrdinaryWindowThatIsActivatedLater) {
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 250, 400, 300,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    PumpMessagesFor(milliseconds(50));
    EXPECT_EQ(GetForegroundWindow(), other);
    HWND firstOfTheTwo = nullptr;
    for (HWND w = GetTopWindow(nullptr); w && !firstOfTheTwo; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == window || w == other) firstOfTheTwo = w;
    }
    EXPECT_EQ(firstOfTheTwo, window);
    DestroyWindow(other);
}

TEST_F(MainWindowTest, TitleBackgroundCursorAndFont) {
    wchar_t title[32] = {};
    GetWindowTextW(window, title, 32);
    EXPECT_STREQ(title, L"Tilvorn");
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR)),
              LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)),
              GetStockObject(DEFAULT_GUI_FONT));
}

TEST_F(MainWindowTest, CarriesThe32And16PixelImagesOfTheProgramIcon) {
    const struct {
        WPARAM which;
        LONG side;
    } cases[] = {{ICON_BIG, 32}, {ICON_SMALL, 16}};
    for (const auto& c : cases) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, c.which, 0));
        ASSERT_NE(icon, nullptr) << c.which;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, c.side);
        EXPECT_EQ(colour.bmHeight, c.side);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(MainWindowTest, MinimizesAndRestoresToTheSamePlace) {
    const RECT before = WindowRectOf(window);
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    PumpMessagesFor(milliseconds(20));
    EXPECT_TRUE(IsIconic(window));
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    PumpMessagesFor(milliseconds(20));
    EXPECT_FALSE(IsIconic(window));
    const RECT after = WindowRectOf(window);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(MainWindowTest, GivesTheIntervalBoxTheFocusWhenActivated) {
    HWND intervalBox = ControlAt(6);
    EXPECT_EQ(GetFocus(), intervalBox);

    HWND other = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    SetFocus(other);
    PumpMessagesFor(milliseconds(30));
    ASSERT_EQ(GetFocus(), other);
    SetForegroundWindow(window);
    PumpMessagesFor(milliseconds(30));
    EXPECT_EQ(GetFocus(), intervalBox);
    DestroyWindow(other);
}

TEST_F(MainWindowTest, OffersFeedbackReceiverAndIntervalText) {
    EXPECT_EQ(FeedbackReceiverHandle(), ControlAt(7));  // 标签1, at the bottom
    EXPECT_EQ(IntervalBoxText(), L"400");
    SetWindowTextW(ControlAt(6), L"");
    EXPECT_EQ(IntervalBoxText(), L"");
    SetWindowTextW(ControlAt(6), L"1a");
    EXPECT_EQ(IntervalBoxText(), L"1a");
}

TEST_F(MainWindowTest, FeedbackMessageToLabel1RaisesItsEventBeforeTheSendReturns) {
    const struct {
        WPARAM first;
        LPARAM second;
        const char* logged;
    } cases[] = {
        {33001, 0, "feedback 33001 0"},
        {33002, 0, "feedback 33002 0"},
        {static_cast<WPARAM>(-5), -7, "feedback -5 -7"},
    };
    for (const auto& c : cases) {
        eventLog.clear();
        SendMessageW(FeedbackReceiverHandle(), FEEDBACK_MESSAGE, c.first, c.second);
        EXPECT_EQ(eventLog, Lines{c.logged});
    }
    // No other control is a receiver.
    eventLog.clear();
    SendMessageW(ControlAt(4), FEEDBACK_MESSAGE, 33001, 0);  // 标签3
    EXPECT_EQ(eventLog, Lines{});
}

MessageLog* loadingLog = nullptr;

std::string Sent(UINT message, WPARAM wParam) {
    return "message " + std::to_string(message) + " wParam " + std::to_string(wParam);
}

// The order of loading, as the window receives it: icons, font, then the created event while
// the window is hidden with all its controls, and only then the show.
TEST(MainWindowLoading, RaisesCreatedWhileHiddenWithAllControlsThenShows) {
    MessageLog log(nullptr, {WM_SETICON, WM_SETFONT, WM_SHOWWINDOW});
    loadingLog = &log;
    MainWindowEvents events;
    events.created = [] {
        int controls = 0;
        for (HWND c = GetWindow(MainWindowHandle(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) ++controls;
        loadingLog->Add(std::string("created: ") +
                        (IsWindowVisible(MainWindowHandle()) ? "visible" : "hidden") + ", " +
                        std::to_string(controls) + " controls, receiver " +
                        (FeedbackReceiverHandle() ? "present" : "missing") + ", interval box " +
                        (IntervalBoxText() == L"400" ? "400" : "wrong"));
    };
    ASSERT_TRUE(LoadMainWindow(GetModuleHandleW(nullptr), events));
    HWND window = MainWindowHandle();
    EXPECT_TRUE(IsWindowVisible(window));
    const WPARAM font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(log.Lines(), (Lines{
                               Sent(WM_SETICON, ICON_BIG),
                               Sent(WM_SETICON, ICON_SMALL),
                               Sent(WM_SETFONT, font),
                               "created: hidden, 8 controls, receiver present, interval box 400",
                               Sent(WM_SHOWWINDOW, TRUE),
                           }));
    loadingLog = nullptr;
    DestroyWindow(window);
}

TEST(MainWindowLoading, ShowsNothingWhenTheCreatedHandlerClosedTheWindow) {
    MainWindowEvents events;
    events.created = [] { DestroyWindow(MainWindowHandle()); };
    EXPECT_TRUE(LoadMainWindow(GetModuleHandleW(nullptr), events));
    EXPECT_EQ(MainWindowHandle(), nullptr);
}

// A module without the board picture cannot give the picture box its bitmap: loading fails
// before any event is raised, and no window is left behind.
TEST(MainWindowLoading, FailsWithoutRaisingEventsWhenAControlCannotBeMade) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring recorder = path;
    recorder = recorder.substr(0, recorder.find_last_of(L'\\') + 1) + L"link_target_recorder.exe";
    const HMODULE withoutResources = LoadLibraryW(recorder.c_str());
    ASSERT_NE(withoutResources, nullptr);

    eventLog.clear();
    MainWindowEvents events;
    events.created = [] { eventLog.push_back("created"); };
    events.destroying = [] { eventLog.push_back("destroying"); };
    EXPECT_FALSE(LoadMainWindow(withoutResources, events));
    EXPECT_EQ(MainWindowHandle(), nullptr);
    EXPECT_EQ(eventLog, Lines{});
    FreeLibrary(withoutResources);
}

TEST(MainWindowLoading, RefusesASecondMainWindow) {
    ASSERT_TRUE(LoadMainWindow(GetModuleHandleW(nullptr), {}));
    HWND first = MainWindowHandle();
    EXPECT_FALSE(LoadMainWindow(GetModuleHandleW(nullptr), {}));
    EXPECT_EQ(MainWindowHandle(), first);
    DestroyWindow(first);
}

// Whatever closes the window, the destroying event runs once, at WM_DESTROY.
TEST_F(MainWindowTest, RaisesDestroyingWhateverClosesIt) {
    const struct {
        const char* how;
        void (*close)(HWND);
    } ways[] = {
        {"WM_CLOSE", [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }},
        {"system menu Close", [](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4",
         [](HWND w) {
             SetForegroundWindow(w);
             PumpMessagesFor(milliseconds(30));
             PressKeys({VK_MENU, VK_F4});
         }},
        {"DestroyWindow", [](HWND w) { DestroyWindow(w); }},
    };
    for (const auto& way : ways) {
        if (!IsWindow(window)) SetUp();
        eventLog.clear();
        way.close(window);
        EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(window); }, milliseconds(5000))) << way.how;
        EXPECT_EQ(eventLog, Lines{"destroying"}) << way.how;
        EXPECT_EQ(MainWindowHandle(), nullptr) << way.how;
    }
}

}  // namespace
