#pragma once

#include <windows.h>

#include <cstdint>

// System-wide hotkeys registered on an owner window (the main window). Each registration is numbered
// from HOTKEY_FIRST_ID up, one per call. While any registration lasts, the owner's messages pass
// through the registry's hotkey handling before the window's own: a WM_HOTKEY whose identifier was
// issued here is handed to the receiver control with SendMessage(receiver, FEEDBACK_MESSAGE,
// identifier, 0), so the receiver raises its feedback event and runs its handler, a whole run after a
// start, before the message goes on to the window's own handling. Window thread only.

// Registers Ctrl and the like (`modifiers`) with the virtual key `key` on `owner`, handing presses to
// `receiver`. The identifier is issued before the system is asked, so a refused registration still
// uses it up. Returns the identifier, or 0 when the system refused (the combination is held elsewhere).
int32_t AddHotkey(HWND owner, HWND receiver, UINT modifiers, UINT key);

// Releases one hotkey of `owner`; true when the system released it. When no registration is left,
// the owner's messages no longer pass through the hotkey handling.
bool RemoveHotkey(HWND owner, int32_t identifier);
