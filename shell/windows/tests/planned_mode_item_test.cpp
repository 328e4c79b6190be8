// The planned-mode item in the real main window's system menu, chosen as a user chooses it.
#include "planned_mode_item.h"

#include <gtest/gtest.h>

#include <string>

#include "window_test_support.h"
#include "windows_screen_services.h"

namespace {

using PlannedModeItem = MainWindowTest;

std::wstring ItemText(HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

bool ShowsCheckMark(HWND window) {
    const UINT state = GetMenuState(GetSystemMenu(window, FALSE), PLANNED_MODE_COMMAND, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

// Alt+Space opens the system menu with its first item selected; Up wraps round to the last.
void ChooseTheLastSystemMenuItem(HWND window) {
    SetForegroundWindow(window);
    PumpMessagesFor(milliseconds(30));
    PressKeys({VK_MENU, VK_SPACE});
    PressKeys({VK_UP});
    PressKeys({VK_RETURN});
}

TEST_F(PlannedModeItem, EndsTheSystemMenuAfterASeparatorAndLeavesTheClientAreaAlone) {
    HMENU menu = GetSystemMenu(window, FALSE);
    const int before = GetMenuItemCount(menu);
    RECT clientBefore{};
    GetClientRect(window, &clientBefore);
    const RECT outerBefore = WindowRectOf(window);

    ASSERT_TRUE(AddPlannedModeItem(window, false));

    ASSERT_EQ(GetMenuItemCount(menu), before + 2);
    EXPECT_NE(GetMenuState(menu, static_cast<UINT>(before), MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(GetMenuItemID(menu, before + 1), PLANNED_MODE_COMMAND);
    EXPECT_EQ(ItemText(menu, before + 1), L"全清模式（规划点击顺序）");
    EXPECT_EQ(GetMenuState(menu, PLANNED_MODE_COMMAND, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED | MF_DISABLED),
              0u);
    EXPECT_FALSE(WindowsScreenServices().ReadPlannedMode());

    RECT clientAfter{};
    GetClientRect(window, &clientAfter);
    EXPECT_TRUE(EqualRect(&clientAfter, &clientBefore));
    const RECT outerAfter = WindowRectOf(window);
    EXPECT_TRUE(EqualRect(&outerAfter, &outerBefore));
}

TEST_F(PlannedModeItem, ChoosingItTurnsTheModeOverWithItsCheckMark) {
    ASSERT_TRUE(AddPlannedModeItem(window, true));
    ASSERT_TRUE(ShowsCheckMark(window)) << "--plan starts with the mode on";
    EXPECT_TRUE(WindowsScreenServices().ReadPlannedMode());

    for (const bool on : {false, true}) {
        ChooseTheLastSystemMenuItem(window);
        EXPECT_TRUE(PumpMessagesUntil([&] { return ShowsCheckMark(window) == on; }, PIXEL_DEADLINE)) << on;
        EXPECT_EQ(WindowsScreenServices().ReadPlannedMode(), on);
        EXPECT_TRUE(IsWindowVisible(window)) << "the menu's other items were left alone";
    }
}

// The system keeps the low four bits of a system command for itself.
TEST_F(PlannedModeItem, TheCommandIsKnownWhateverItsLowFourBits) {
    ASSERT_TRUE(AddPlannedModeItem(window, false));
    SendMessageW(window, WM_SYSCOMMAND, PLANNED_MODE_COMMAND | 0x3, 0);
    EXPECT_TRUE(ShowsCheckMark(window));
    EXPECT_FALSE(OnPlannedModeCommand(window, SC_MINIMIZE));
    EXPECT_TRUE(ShowsCheckMark(window));
}

}  // namespace
