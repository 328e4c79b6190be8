#include "hotkey_registry.h"

#include "main_window.h"
#include "run_control.h"

namespace {

// The process-wide registry, all zero at program start.
struct HotkeyRegistry {
    int32_t issuedCount = 0;     // never decreases
    int32_t lastIdentifier = 0;  // HOTKEY_FIRST_ID - 1 + issuedCount
    HWND receiver = nullptr;

    // The window whose messages pass through HotkeyHandling, its own window procedure, and the number
    // of its registrations that the system accepted and that have not been released yet.
    HWND owner = nullptr;
    WNDPROC ownerProcedure = nullptr;
    int32_t liveRegistrations = 0;
};

HotkeyRegistry registry;

bool IssuedHere(WPARAM identifier) {
    return identifier >= static_cast<WPARAM>(HOTKEY_FIRST_ID) &&
           identifier <= static_cast<WPARAM>(registry.lastIdentifier);
}

LRESULT CALLBACK HotkeyHandling(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Taken before the hand-over: a close during a run may release the hotkeys, and with them this
    // handling, while the hand-over is still on the stack.
    const WNDPROC ownProcedure = registry.ownerProcedure;
    if (message == WM_HOTKEY && IssuedHere(wParam)) {
        // The feedback event's second argument is 0, not the modifiers and key that lParam carries.
        SendMessageW(registry.receiver, FEEDBACK_MESSAGE, wParam, 0);
    }
    return CallWindowProcW(ownProcedure, window, message, wParam, lParam);
}

void StopHandlingMessages() {
    if (registry.owner) {
        SetWindowLongPtrW(registry.owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(registry.ownerProcedure));
    }
    registry.owner = nullptr;
    registry.ownerProcedure = nullptr;
    registry.liveRegistrations = 0;
}

void HandleMessagesOf(HWND owner) {
    if (registry.owner == owner) return;
    StopHandlingMessages();
    registry.owner = owner;
    registry.ownerProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HotkeyHandling)));
}

}  // namespace

int32_t AddHotkey(HWND owner, HWND receiver, UINT modifiers, UINT key) {
    registry.receiver = receiver;
    HandleMessagesOf(owner);
    registry.issuedCount += 1;
    registry.lastIdentifier = HOTKEY_FIRST_ID - 1 + registry.issuedCount;
    if (!RegisterHotKey(owner, registry.lastIdentifier, modifiers, key)) return 0;
    registry.liveRegistrations += 1;
    return registry.lastIdentifier;
}

bool RemoveHotkey(HWND owner, int32_t identifier) {
    const bool released = UnregisterHotKey(owner, identifier);
    if (owner == registry.owner) {
        if (released) registry.liveRegistrations -= 1;
        if (registry.liveRegistrations <= 0) StopHandlingMessages();
    }
    return released;
}
