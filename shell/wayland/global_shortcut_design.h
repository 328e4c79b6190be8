#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "hotkey_design.h"
#include "run_control.h"

// The two shortcuts Tilvorn asks the GlobalShortcuts portal for, where the desktop has one: the
// same keys as the X11 hotkeys (hotkey_design.h), each with the command it stands for and a
// description the desktop's shortcut settings show the player.
struct GlobalShortcutDesign {
    const char* id;            // the portal's shortcut id
    const char* trigger;       // the preferred trigger, in the portal's shortcut notation
    const char16_t* description;
    int32_t identifier;        // the hotkey identifier that the run control takes
};

inline constexpr std::array<GlobalShortcutDesign, 2> GLOBAL_SHORTCUTS = {{
    {"start", "CTRL+z", u"Tilvorn：从指针所在的棋盘开始点击", HOTKEY_FIRST_ID},
    {"stop", "CTRL+x", u"Tilvorn：停止点击", STOP_HOTKEY_ID},
}};

// The session's handle token, the same at every start: KDE Plasma names the shortcuts' group in
// its shortcut settings after it, so a start finds the keys of the last one (or those the player
// chose there) and holds them, where a new name each start would find them held by the last one.
inline constexpr char GLOBAL_SHORTCUTS_SESSION_TOKEN[] = "tilvorn";

// Whether a portal's answer, the ids of the shortcuts it lists as the session's, holds every
// shortcut Tilvorn asks for: a portal may answer success with fewer, or none.
inline bool ListsEveryShortcut(const std::vector<std::string>& listedIds) {
    return std::all_of(GLOBAL_SHORTCUTS.begin(), GLOBAL_SHORTCUTS.end(), [&](const GlobalShortcutDesign& shortcut) {
        return std::find(listedIds.begin(), listedIds.end(), shortcut.id) != listedIds.end();
    });
}

// The identifier the shortcut `id` stands for; 0 for an id Tilvorn never asked for.
inline int32_t IdentifierOfShortcut(const char* id) {
    for (const GlobalShortcutDesign& shortcut : GLOBAL_SHORTCUTS) {
        if (std::strcmp(shortcut.id, id) == 0) return shortcut.identifier;
    }
    return 0;
}

// The keys a command stands for, as the player presses them ("Ctrl+Z").
inline const char* ShortcutNameOf(int32_t identifier) {
    return HOTKEY_DESIGN[identifier == HOTKEY_FIRST_ID ? 0 : 1].name;
}
