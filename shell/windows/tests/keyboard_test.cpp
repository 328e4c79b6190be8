#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace {

using KeyboardTest = MainWindowTest;

// Esc and F1 mean nothing in this window: pressed while it is active, each leaves the window open,
// the focus and the interval box as they were.
TEST_F(KeyboardTest, EscAndF1DoNothing) {
    for (const WORD key : {WORD{VK_ESCAPE}, WORD{VK_F1}}) {
        SetForegroundWindow(window);
        PumpMessagesFor(milliseconds(30));
        HWND focus = GetFocus();
        ASSERT_EQ(GetForegroundWindow(), window);
        MessageLog log(window, {WM_CLOSE, WM_SYSCOMMAND});
        eventLog.clear();

        PressKeys({key});
        PumpMessagesFor(milliseconds(200));

        EXPECT_TRUE(IsWindow(window)) << key;
        EXPECT_TRUE(IsWindowVisible(window)) << key;
        EXPECT_EQ(eventLog, std::vector<std::string>{}) << key;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << key;
        EXPECT_EQ(GetFocus(), focus) << key;
        EXPECT_EQ(IntervalBoxText(), L"400") << key;
    }
}

// Which queued messages the window's keyboard handling takes for itself.
TEST_F(KeyboardTest, KeyboardHandlingConsumesOnlyEscAndF1Strokes) {
    HWND edit = ControlAt(6);
    HWND stranger =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const struct {
        HWND to;
        UINT message;
        WPARAM key;
        bool consumed;
    } cases[] = {
        {edit, WM_KEYDOWN, VK_ESCAPE, true}, {edit, WM_KEYUP, VK_ESCAPE, true},
        {window, WM_KEYDOWN, VK_F1, true},   {edit, WM_KEYDOWN, VK_F1, true},
        {edit, WM_KEYDOWN, '5', false},      {edit, WM_CHAR, '5', false},
        {edit, WM_KEYDOWN, VK_TAB, false},   {window, WM_SYSKEYDOWN, VK_F4, false},
        {edit, WM_CHAR, VK_ESCAPE, false},   {stranger, WM_KEYDOWN, VK_ESCAPE, false},
    };
    for (const auto& c : cases) {
        MSG message{c.to, c.message, c.key, 0, 0, {}};
        EXPECT_EQ(OfferToWindowKeyboard(message), c.consumed) << c.message << " " << c.key;
    }
    DestroyWindow(stranger);
}

}  // namespace
