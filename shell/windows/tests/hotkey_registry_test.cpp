#include "hotkey_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window.h"
#include "recording_window.h"
#include "window_test_support.h"

// Every test runs in a process of its own, so the registry issues its identifiers from 33001 afresh.
namespace {

using Lines = std::vector<std::string>;
constexpr UINT KEY_Z = 'Z';
constexpr UINT KEY_X = 'X';
const LPARAM CTRL_Z = MAKELPARAM(MOD_CONTROL, KEY_Z);

// An owner window with its own handling and a receiver, both writing to one log.
class HotkeyRegistryTest : public testing::Test {
protected:
    Lines log;
    RecordingWindow owner{"owner", log, {WM_HOTKEY}};
    RecordingWindow receiver{"receiver", log, {FEEDBACK_MESSAGE}};
};

void PressCtrlAnd(WORD key) {
    INPUT inputs[4]{};
    const WORD keys[4] = {VK_CONTROL, key, key, VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, inputs, sizeof(INPUT));
}

// Whether someone else could register Ctrl with `key` now. Registrations without a window belong
// to the thread and stand here for another program's.
bool CombinationIsFree(UINT key) {
    const bool free = RegisterHotKey(nullptr, 1, MOD_CONTROL, key);
    if (free) UnregisterHotKey(nullptr, 1);
    return free;
}

constexpr int HOLDER_IDENTIFIER = 7;

struct RegistrationCase {
    const char* name;
    bool ctrlZHeldElsewhere;
    int32_t expectedStart;
    int32_t expectedStop;
};

void PrintTo(const RegistrationCase& c, std::ostream* out) {
    *out << c.name;
}

class HotkeyNumbering : public HotkeyRegistryTest, public testing::WithParamInterface<RegistrationCase> {};

TEST_P(HotkeyNumbering, IssuesTheIdentifierBeforeAskingTheSystem) {
    if (GetParam().ctrlZHeldElsewhere) {
        ASSERT_TRUE(RegisterHotKey(nullptr, HOLDER_IDENTIFIER, MOD_CONTROL, KEY_Z));
    }

    EXPECT_EQ(AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_Z), GetParam().expectedStart);
    EXPECT_EQ(AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_X), GetParam().expectedStop);
}

TEST_P(HotkeyNumbering, AfterBothRemovalsTheOwnerHandlesMessagesAsBefore) {
    if (GetParam().ctrlZHeldElsewhere) {
        ASSERT_TRUE(RegisterHotKey(nullptr, HOLDER_IDENTIFIER, MOD_CONTROL, KEY_Z));
    }
    const LONG_PTR ownProcedure = GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC);

    const int32_t start = AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_Z);
    const int32_t stop = AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_X);
    ASSERT_NE(GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC), ownProcedure);
    RemoveHotkey(owner.Handle(), start);
    RemoveHotkey(owner.Handle(), stop);

    EXPECT_EQ(GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC), ownProcedure);
    SendMessageW(owner.Handle(), WM_HOTKEY, 33002, CTRL_Z);
    EXPECT_EQ(log, Lines{"owner WM_HOTKEY 33002 " + std::to_string(CTRL_Z)});
    if (GetParam().ctrlZHeldElsewhere) UnregisterHotKey(nullptr, HOLDER_IDENTIFIER);
    EXPECT_TRUE(CombinationIsFree(KEY_Z));
    EXPECT_TRUE(CombinationIsFree(KEY_X));
}

INSTANTIATE_TEST_SUITE_P(Registrations, HotkeyNumbering,
                         testing::Values(RegistrationCase{"BothFree", false, 33001, 33002},
                                         RegistrationCase{"CtrlZHeldElsewhere", true, 0, 33002}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeyRegistryTest, HandsIssuedIdentifiersToTheReceiverBeforeTheOwnersOwnHandling) {
    ASSERT_EQ(AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_Z), 33001);
    ASSERT_EQ(AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_X), 33002);
    const std::string lParam = std::to_string(CTRL_Z);
    const struct {
        WPARAM identifier;
        Lines expected;
    } cases[] = {
        {33001, {"receiver FEEDBACK 33001 0", "owner WM_HOTKEY 33001 " + lParam}},
        {33002, {"receiver FEEDBACK 33002 0", "owner WM_HOTKEY 33002 " + lParam}},
        {33000, {"owner WM_HOTKEY 33000 " + lParam}},
        {33003, {"owner WM_HOTKEY 33003 " + lParam}},
        {1, {"owner WM_HOTKEY 1 " + lParam}},
    };
    for (const auto& c : cases) {
        log.clear();
        // Synchronous: everything has happened when the send returns.
        SendMessageW(owner.Handle(), WM_HOTKEY, c.identifier, CTRL_Z);
        EXPECT_EQ(log, c.expected) << c.identifier;
    }
}

TEST_F(HotkeyRegistryTest, KeyPressesReachTheReceiverWithTheirIdentifierAndZero) {
    ASSERT_EQ(AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_Z), 33001);
    ASSERT_EQ(AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_X), 33002);
    const struct {
        WORD key;
        Lines expected;
    } presses[] = {
        {KEY_Z, {"receiver FEEDBACK 33001 0", "owner WM_HOTKEY 33001 " + std::to_string(CTRL_Z)}},
        {KEY_X,
         {"receiver FEEDBACK 33002 0",
          "owner WM_HOTKEY 33002 " + std::to_string(MAKELPARAM(MOD_CONTROL, KEY_X))}},
    };
    for (const auto& press : presses) {
        log.clear();
        PressCtrlAnd(press.key);
        EXPECT_TRUE(PumpMessagesUntil([&] { return log.size() >= 2; }, std::chrono::seconds(5))) << press.key;
        PumpMessagesFor(std::chrono::milliseconds(50));
        EXPECT_EQ(log, press.expected) << press.key;
    }
}

TEST_F(HotkeyRegistryTest, HoldsTheCombinationsUntilTheyAreRemoved) {
    const int32_t start = AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_Z);
    const int32_t stop = AddHotkey(owner.Handle(), receiver.Handle(), MOD_CONTROL, KEY_X);
    EXPECT_FALSE(CombinationIsFree(KEY_Z));
    EXPECT_FALSE(CombinationIsFree(KEY_X));
    EXPECT_TRUE(RemoveHotkey(owner.Handle(), start));
    EXPECT_TRUE(CombinationIsFree(KEY_Z));
    EXPECT_FALSE(CombinationIsFree(KEY_X));
    EXPECT_TRUE(RemoveHotkey(owner.Handle(), stop));
    EXPECT_TRUE(CombinationIsFree(KEY_X));
    // A refused registration is removed with its identifier 0, which the system refuses in turn.
    EXPECT_FALSE(RemoveHotkey(owner.Handle(), 0));
}

}  // namespace
