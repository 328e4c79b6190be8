#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

// The system-wide hotkeys: Ctrl+Z (identifier HOTKEY_FIRST_ID, which starts a run) and Ctrl+X
// (the next identifier, which stops it), as passive grabs of the root window on one X connection,
// whose key events then come to that connection whichever window has the focus.
//
// A grab matches the modifiers exactly, so each key is grabbed with Control in every combination
// of Caps Lock, Num Lock and Scroll Lock: a lit lock does not silently disable it. Which modifier
// bits Num Lock and Scroll Lock set depends on the keymap and is read from it.

// The name of the hotkey that `identifier` stands for, as the user presses it ("Ctrl+Z"), or "?".
const char* HotkeyNameOf(int32_t identifier);

class X11Hotkeys {
public:
    // Grabs every hotkey; gives the identifiers of those that another client already holds in
    // some combination (BadAccess). Such a key is released in every combination, so that it works
    // either in all lock states or in none.
    std::vector<int32_t> Grab(Display* display);
    void Release();

    // The identifier that a key event stands for, or 0 when it is no hotkey press.
    int32_t IdentifierOf(const XEvent& event) const;

private:
    struct Grabbed {
        int32_t identifier;
        int keycode;
    };

    void Ungrab(int keycode);

    Display* display_ = nullptr;
    Window root_ = 0;
    std::vector<unsigned int> lockCombinations_;
    unsigned int lockMasks_ = 0;
    std::vector<Grabbed> grabbed_;
};
