#include "windows_screen_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "main_window.h"
#include "recording_window.h"
#include "window_test_support.h"

namespace {

using Lines = std::vector<std::string>;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr COLORREF RED = RGB(255, 102, 102);
constexpr COLORREF BLUE = RGB(0, 102, 255);
constexpr RECT CLICK_TARGET{250, 150, 350, 250};  // around (300, 200)

ScreenServices& screen = WindowsScreenServices();

// Reads the point until it shows `colour`, letting this thread's windows paint meanwhile.
bool ScreenShows(int32_t x, int32_t y, COLORREF colour) {
    return PumpMessagesUntil([&] { return screen.ReadPixel(x, y) == static_cast<Colour>(colour); },
                             milliseconds(5000));
}

void DrainQueue() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(WindowsScreenServices, ReadsInvalidOffTheScreenAndWithoutAScreenContext) {
    const int32_t width = GetSystemMetrics(SM_CXSCREEN);
    const int32_t height = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(screen.ReadPixel(10, 10), COLOUR_INVALID) << "before AcquireScreen";

    screen.AcquireScreen();
    const POINT offScreen[] = {{-1, -1}, {width, 0}, {0, height}, {-40000, 10}};
    for (const POINT& point : offScreen) {
        EXPECT_EQ(screen.ReadPixel(point.x, point.y), COLOUR_INVALID) << point.x << "," << point.y;
    }
    EXPECT_NE(screen.ReadPixel(width - 1, height - 1), COLOUR_INVALID);
    screen.ReleaseScreen();

    EXPECT_EQ(screen.ReadPixel(10, 10), COLOUR_INVALID) << "after ReleaseScreen";
}

TEST(WindowsScreenServices, ReadsTheLiveScreenSoASecondReadSeesWhatAClickRepainted) {
    Lines log;
    RecordingWindow target("target", log, {});
    target.Show(CLICK_TARGET, RED, BLUE);
    screen.AcquireScreen();
    ASSERT_TRUE(ScreenShows(300, 200, RED));

    screen.ClickAt(300, 200);
    EXPECT_TRUE(ScreenShows(300, 200, BLUE));
    screen.ReleaseScreen();
}

TEST(WindowsScreenServices, ClickAtLeavesThePointerThereAfterOneLeftDownAndOneLeftUp) {
    Lines log;
    RecordingWindow target("target", log,
                           {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP});
    target.Show(CLICK_TARGET, RED, BLUE);
    SetCursorPos(20, 20);
    PumpMessagesFor(milliseconds(50));

    screen.ClickAt(300, 200);
    PumpMessagesUntil([&] { return log.size() >= 2; }, milliseconds(5000));
    PumpMessagesFor(milliseconds(200));  // time for any further button event to show up

    EXPECT_EQ(log, (Lines{"target WM_LBUTTONDOWN 300,200", "target WM_LBUTTONUP 300,200"}));
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, 300);
    EXPECT_EQ(pointer.y, 200);
}

TEST(WindowsScreenServices, ReadsThePointerOneCoordinateAtATime) {
    const POINT places[] = {{123, 456}, {0, 0}, {1023, 767}};
    for (const POINT& place : places) {
        SetCursorPos(place.x, place.y);
        EXPECT_EQ(screen.ReadCursorX(), place.x);
        EXPECT_EQ(screen.ReadCursorY(), place.y);
    }
}

TEST(WindowsScreenServices, PausesWithoutHandlingMessagesAndTakesANegativeCountAsZero) {
    Lines log;
    RecordingWindow target("target", log, {WM_APP});
    const struct {
        int32_t ms;
        milliseconds atLeast;
        milliseconds below;  // far above the request: a negative count must not become a huge one
    } cases[] = {{-1, milliseconds(0), milliseconds(5000)},
                 {0, milliseconds(0), milliseconds(5000)},
                 {400, milliseconds(390), milliseconds(10000)}};
    for (const auto& c : cases) {
        DrainQueue();
        log.clear();
        PostMessageW(target.Handle(), WM_APP, 0, 0);
        const auto began = steady_clock::now();
        screen.PauseMs(c.ms);
        const auto took = steady_clock::now() - began;
        EXPECT_GE(took, c.atLeast) << c.ms;
        EXPECT_LT(took, c.below) << c.ms;
        MSG waiting{};
        EXPECT_TRUE(PeekMessageW(&waiting, nullptr, WM_APP, WM_APP, PM_NOREMOVE)) << c.ms;
        EXPECT_EQ(log, Lines{}) << c.ms;
    }
}

TEST(WindowsScreenServices, PumpsEveryWaitingMessageAndLeavesWmQuitQueued) {
    Lines log;
    // Clear of FEEDBACK_MESSAGE, WM_APP + 1.
    constexpr UINT FIRST = WM_APP + 10;
    RecordingWindow target("target", log, {FIRST, FIRST + 1, FIRST + 2, WM_KEYDOWN, WM_CHAR});
    const LPARAM keyA = 0x001E0001;  // repeat count 1, scan code of A
    const std::string keyAText = std::to_string(keyA);
    struct Posted {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const struct {
        const char* name;
        std::vector<Posted> posted;
        bool quitAfterwards;
        Lines dispatched;
    } cases[] = {
        {"empty queue", {}, false, {}},
        {"WM_QUIT alone", {}, true, {}},
        {"three, then WM_QUIT",
         {{FIRST, 1, 10}, {FIRST + 1, 2, 20}, {FIRST + 2, 3, 30}},
         true,
         {"target WM_APP+10 1 10", "target WM_APP+11 2 20", "target WM_APP+12 3 30"}},
        // The key's character is translated into the queue and dispatched in the same pump.
        {"a key",
         {{WM_KEYDOWN, 'A', keyA}},
         false,
         {"target WM_KEYDOWN 65 " + keyAText, "target WM_CHAR 97 " + keyAText}},
    };
    for (const auto& c : cases) {
        DrainQueue();
        log.clear();
        for (const Posted& message : c.posted) {
            PostMessageW(target.Handle(), message.message, message.wParam, message.lParam);
        }
        if (c.quitAfterwards) PostQuitMessage(0);

        screen.PumpPendingMessages();

        EXPECT_EQ(log, c.dispatched) << c.name;
        MSG next{};
        const bool queued = PeekMessageW(&next, nullptr, 0, 0, PM_REMOVE);
        EXPECT_EQ(queued, c.quitAfterwards) << c.name;
        if (queued) {
            EXPECT_EQ(next.message, static_cast<UINT>(WM_QUIT)) << c.name;
        }
        EXPECT_FALSE(PeekMessageW(&next, nullptr, 0, 0, PM_REMOVE)) << c.name;
    }
}

// What the pump's first look at the queue sees, taken away before the pump can take it, as a
// message sent from another thread may do: the hook runs inside that peek, once.
struct VanishingMessage {
    UINT message = 0;
    std::function<void()> takeAway;
    bool done = false;
};
VanishingMessage* vanishing = nullptr;

LRESULT CALLBACK TakeAwayOnFirstSight(int code, WPARAM removal, LPARAM lParam) {
    const auto* seen = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && removal == PM_NOREMOVE && vanishing && !vanishing->done &&
        seen->message == vanishing->message) {
        vanishing->done = true;
        vanishing->takeAway();
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

// Posts a message to this thread unless told in time that it is not needed, so that a pump that
// waits for one returns late instead of hanging the test.
class Rescue {
public:
    explicit Rescue(milliseconds after)
        : thread_([this, after, target = GetCurrentThreadId()] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_.wait_for(lock, after, [this] { return finished_; })) {
                  PostThreadMessageW(target, WM_NULL, 0, 0);
              }
          }) {}
    ~Rescue() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TEST(WindowsScreenServices, PumpReturnsWhenTheMessageItSawIsGoneBeforeItIsTaken) {
    Lines log;
    RecordingWindow target("target", log, {WM_PAINT, WM_TIMER});
    target.Show(CLICK_TARGET, RED, BLUE);
    PumpMessagesFor(milliseconds(100));
    constexpr UINT_PTR TIMER = 7;
    const struct {
        const char* name;
        UINT message;
        std::function<void()> makePending;
        std::function<void()> takeAway;
        bool quitAfterwards;
    } cases[] = {
        {"a WM_PAINT validated", WM_PAINT, [&] { InvalidateRect(target.Handle(), nullptr, FALSE); },
         [&] { ValidateRect(target.Handle(), nullptr); }, false},
        {"a WM_TIMER killed", WM_TIMER,
         [&] {
             SetTimer(target.Handle(), TIMER, 1, nullptr);
             Sleep(20);
         },
         [&] { KillTimer(target.Handle(), TIMER); }, false},
        {"a WM_PAINT validated as WM_QUIT arrives", WM_PAINT,
         [&] { InvalidateRect(target.Handle(), nullptr, FALSE); },
         [&] {
             ValidateRect(target.Handle(), nullptr);
             PostQuitMessage(3);
         },
         true},
    };
    for (const auto& c : cases) {
        DrainQueue();
        log.clear();
        c.makePending();
        MSG next{};
        ASSERT_TRUE(PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE)) << c.name;
        ASSERT_EQ(next.message, c.message) << c.name << ": the only message waiting";

        VanishingMessage gone{c.message, c.takeAway};
        vanishing = &gone;
        HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, TakeAwayOnFirstSight, nullptr, GetCurrentThreadId());
        const auto began = steady_clock::now();
        {
            const Rescue rescue(milliseconds(3000));
            screen.PumpPendingMessages();
        }
        const auto took = steady_clock::now() - began;
        UnhookWindowsHookEx(hook);
        vanishing = nullptr;

        EXPECT_TRUE(gone.done) << c.name << ": the hook did not see the message";
        EXPECT_LT(took, milliseconds(1000)) << c.name << ": the pump waited for another message";
        EXPECT_EQ(log, Lines{}) << c.name;
        const bool queued = PeekMessageW(&next, nullptr, 0, 0, PM_REMOVE);
        EXPECT_EQ(queued, c.quitAfterwards) << c.name;
        if (queued) {
            EXPECT_EQ(next.message, static_cast<UINT>(WM_QUIT)) << c.name;
            EXPECT_EQ(next.wParam, 3u) << c.name;
        }
        EXPECT_FALSE(PeekMessageW(&next, nullptr, 0, 0, PM_REMOVE)) << c.name;
    }
}

class WithMainWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadMainWindow(GetModuleHandleW(nullptr), {}));
        window = MainWindowHandle();
        intervalBox = FindWindowExW(window, nullptr, L"Edit", nullptr);
        ASSERT_NE(intervalBox, nullptr);
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
    }

    HWND window = nullptr;
    HWND intervalBox = nullptr;
};

TEST_F(WithMainWindow, SetMainWindowLeftClampsAndKeepsTopAndSize) {
    const RECT before = WindowRectOf(window);
    const struct {
        int32_t requested;
        LONG left;
    } cases[] = {{40000, 32627}, {-40000, -32627}, {755, 755}, {32627, 32627}, {-32628, -32627}};
    for (const auto& c : cases) {
        screen.SetMainWindowLeft(c.requested);
        const RECT after = WindowRectOf(window);
        EXPECT_EQ(after.left, c.left) << c.requested;
        EXPECT_EQ(after.top, before.top) << c.requested;
        EXPECT_EQ(after.right - after.left, before.right - before.left) << c.requested;
        EXPECT_EQ(after.bottom - after.top, before.bottom - before.top) << c.requested;
    }
}

TEST_F(WithMainWindow, ReadsTheIntervalBoxAsUtf16) {
    EXPECT_EQ(screen.ReadIntervalText(), u"400");
    const struct {
        const wchar_t* text;
        std::u16string read;
    } cases[] = {{L"", u""}, {L"１２", u"１２"}, {L"1e3", u"1e3"}};
    for (const auto& c : cases) {
        SetWindowTextW(intervalBox, c.text);
        EXPECT_EQ(screen.ReadIntervalText(), c.read);
    }
}

// A typed digit travels the program's own path: the pump offers it to the window's keyboard
// handling, translates it and dispatches it to the box, whose caret stands before the first digit.
TEST_F(WithMainWindow, PumpedKeyPressReachesTheIntervalBox) {
    PostMessageW(intervalBox, WM_KEYDOWN, '7', 0x00080001);
    screen.PumpPendingMessages();
    EXPECT_EQ(screen.ReadIntervalText(), u"7400");
}

}  // namespace
