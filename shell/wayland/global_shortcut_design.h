#pragma once

#include <array>
#include <cstdint>
#include <cstring>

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
