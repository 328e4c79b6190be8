#include "x11_hotkeys.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>

#include "hotkey_design.h"
#include "run_control.h"
#include "x11_error_trap.h"

namespace {

// The identifiers count up from the first as the hotkeys are registered.
int32_t IdentifierAt(size_t index) {
    return HOTKEY_FIRST_ID + static_cast<int32_t>(index);
}

// A Latin letter's keysym is the lower-case letter's code.
KeySym KeysymOf(const HotkeyDesign& hotkey) {
    return static_cast<KeySym>(hotkey.letter - 'A' + 'a');
}

// The modifier bit that a key with `keysym` sets in the keymap, 0 when none does.
unsigned int ModifierMaskOf(Display* display, KeySym keysym) {
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map) return 0;
    unsigned int mask = 0;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code != 0 && XkbKeycodeToKeysym(display, code, 0, 0) == keysym) {
                mask = 1u << modifier;
                break;
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

// Every combination of the lock masks, each once, none first.
std::vector<unsigned int> Combinations(const std::vector<unsigned int>& masks) {
    std::vector<unsigned int> combinations = {0};
    for (unsigned int mask : masks) {
        if (mask == 0) continue;
        const size_t count = combinations.size();
        for (size_t i = 0; i < count; ++i) {
            const unsigned int combined = combinations[i] | mask;
            if (std::find(combinations.begin(), combinations.end(), combined) == combinations.end()) {
                combinations.push_back(combined);
            }
        }
    }
    return combinations;
}

}  // namespace

const char* HotkeyNameOf(int32_t identifier) {
    for (size_t index = 0; index < HOTKEY_DESIGN.size(); ++index) {
        if (IdentifierAt(index) == identifier) return HOTKEY_DESIGN[index].name;
    }
    return "?";
}

std::vector<int32_t> X11Hotkeys::Grab(Display* display) {
    Release();
    display_ = display;
    root_ = DefaultRootWindow(display_);
    const std::vector<unsigned int> locks = {LockMask, ModifierMaskOf(display_, XK_Num_Lock),
                                             ModifierMaskOf(display_, XK_Scroll_Lock)};
    lockCombinations_ = Combinations(locks);
    lockMasks_ = 0;
    for (unsigned int mask : locks) lockMasks_ |= mask;

    std::vector<int32_t> held;
    X11ErrorTrap trap(display_);
    for (size_t index = 0; index < HOTKEY_DESIGN.size(); ++index) {
        const int32_t identifier = IdentifierAt(index);
        const int keycode = XKeysymToKeycode(display_, KeysymOf(HOTKEY_DESIGN[index]));
        if (keycode == 0) {
            held.push_back(identifier);  // no key on this keyboard makes it
            continue;
        }
        for (unsigned int locksOn : lockCombinations_) {
            XGrabKey(display_, keycode, ControlMask | locksOn, root_, False, GrabModeAsync, GrabModeAsync);
        }
        if (trap.Sync() != 0) {
            Ungrab(keycode);
            trap.Sync();
            held.push_back(identifier);
        } else {
            grabbed_.push_back({identifier, keycode});
        }
    }
    return held;
}

void X11Hotkeys::Ungrab(int keycode) {
    for (unsigned int locksOn : lockCombinations_)
        XUngrabKey(display_, keycode, ControlMask | locksOn, root_);
}

void X11Hotkeys::Release() {
    if (!display_) return;
    for (const Grabbed& key : grabbed_) Ungrab(key.keycode);
    XFlush(display_);
    grabbed_.clear();
    display_ = nullptr;
}

int32_t X11Hotkeys::IdentifierOf(const XEvent& event) const {
    if (event.type != KeyPress) return 0;
    // While a grabbed key is held, the keyboard is this connection's and every key comes here:
    // only Control with the key, whatever the locks, is a hotkey.
    constexpr unsigned int MODIFIER_BITS = 0xFF;
    if ((event.xkey.state & MODIFIER_BITS & ~lockMasks_) != ControlMask) return 0;
    for (const Grabbed& key : grabbed_) {
        if (static_cast<int>(event.xkey.keycode) == key.keycode) return key.identifier;
    }
    return 0;
}
