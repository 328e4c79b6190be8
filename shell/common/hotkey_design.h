#pragma once

#include <array>

// The two system-wide hotkeys as both shells register them, each with Ctrl and in this order: the
// first registration's identifier starts a run, the second's stops it.
struct HotkeyDesign {
    // An upper-case letter: on Windows it is the key's virtual-key code, and in lower case its X keysym.
    char letter;
    const char* name;  // as the user presses it
};

inline constexpr std::array<HotkeyDesign, 2> HOTKEY_DESIGN = {{{'Z', "Ctrl+Z"}, {'X', "Ctrl+X"}}};
