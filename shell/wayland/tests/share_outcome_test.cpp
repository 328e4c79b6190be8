#include "share_outcome.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "global_shortcut_design.h"

namespace {

// Only a share with the pointer lets the window open: with "Allow remote interaction" off the
// desktop grants devices 0, and every click would be dropped without a word.
TEST(ShareOutcome, OnlyASharedMonitorWithThePointerIsGranted) {
    const struct {
        const char* what;
        bool answered;
        uint32_t response, devices;
        int streams;
        ShareOutcome expected;
    } cases[] = {
        {"shared, interaction on", true, 0, 2, 1, ShareOutcome::Granted},
        {"shared, keyboard and pointer", true, 0, 3, 1, ShareOutcome::Granted},
        {"shared, interaction off", true, 0, 0, 1, ShareOutcome::NoInteraction},
        {"shared, the keyboard alone", true, 0, 1, 1, ShareOutcome::NoInteraction},
        {"cancelled", true, 1, 0, 0, ShareOutcome::Refused},
        {"ended otherwise", true, 2, 2, 1, ShareOutcome::Refused},
        {"no portal answered", false, 0, 2, 1, ShareOutcome::Refused},
        {"granted without a stream", true, 0, 2, 0, ShareOutcome::Refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShareOutcomeOf(c.answered, c.response, c.devices, c.streams), c.expected) << c.what;
    }
}

// Version 1 refuses persist_mode ("Remote desktop sessions cannot persist"), so it is never asked.
TEST(ShareOutcome, OnlyARemoteDesktopOfVersionTwoOrLaterIsAskedToPersist) {
    EXPECT_FALSE(RemoteDesktopCanPersist(0));
    EXPECT_FALSE(RemoteDesktopCanPersist(1));
    EXPECT_TRUE(RemoteDesktopCanPersist(2));
    EXPECT_TRUE(RemoteDesktopCanPersist(3));
}

TEST(GlobalShortcuts, EachShortcutStandsForItsHotkeysCommand) {
    EXPECT_EQ(IdentifierOfShortcut("start"), HOTKEY_FIRST_ID);
    EXPECT_EQ(IdentifierOfShortcut("stop"), STOP_HOTKEY_ID);
    EXPECT_EQ(IdentifierOfShortcut("Start"), 0);
    EXPECT_EQ(IdentifierOfShortcut(""), 0);
    EXPECT_STREQ(ShortcutNameOf(HOTKEY_FIRST_ID), "Ctrl+Z");
    EXPECT_STREQ(ShortcutNameOf(STOP_HOTKEY_ID), "Ctrl+X");
    std::set<std::string> triggers;
    for (const GlobalShortcutDesign& shortcut : GLOBAL_SHORTCUTS) {
        triggers.insert(shortcut.trigger);
        EXPECT_NE(std::u16string(shortcut.description), u"") << shortcut.id;
    }
    EXPECT_EQ(triggers, (std::set<std::string>{"CTRL+z", "CTRL+x"}));
}

// KDE Plasma 5.27 answers a BindShortcuts success with no shortcut at all when the session was
// created without them: only an answer listing both is a binding.
TEST(GlobalShortcuts, OnlyAnAnswerListingBothShortcutsBindsThem) {
    const struct {
        std::vector<std::string> listed;
        bool bound;
    } cases[] = {
        {{"start", "stop"}, true},
        {{"stop", "start"}, true},
        {{"start", "other", "stop"}, true},
        {{}, false},
        {{"start"}, false},
        {{"stop"}, false},
        {{"Start", "Stop"}, false},
        {{"start", "start"}, false},
    };
    for (const auto& answer : cases) {
        EXPECT_EQ(ListsEveryShortcut(answer.listed), answer.bound) << ::testing::PrintToString(answer.listed);
    }
}

}  // namespace
