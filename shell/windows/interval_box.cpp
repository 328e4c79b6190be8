#include "interval_box.h"

namespace {

// The EDIT class's own procedure, which every filtered box hands its messages on to.
WNDPROC editProc = nullptr;

// Typed characters of code 32 or more other than the digits and "-" are dropped without a sound.
// Control characters (backspace, the clipboard shortcuts) pass, so pasted text is not filtered.
LRESULT CALLBACK FilteredEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && wParam >= 32 && !IsAdmittedIntervalCharacter(static_cast<char32_t>(wParam)))
        return 0;
    return CallWindowProcW(editProc, edit, message, wParam, lParam);
}

}  // namespace

void PrepareIntervalBox(HWND edit) {
    SendMessageW(edit, EM_LIMITTEXT, INTERVAL_BOX_LIMIT, 0);
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FilteredEditProc)));
    if (!editProc) editProc = previous;
    SendMessageW(edit, EM_SETSEL, 0, 0);
}
