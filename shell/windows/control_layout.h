#pragma once

#include <windows.h>

#include "window_design.h"

// The main window's eight controls are the shared design (shell/common/window_design.h), created
// in a loop over MAIN_WINDOW_DESIGN with the window styles that Windows adds. Code finds a control
// by its identifier, never by its caption.

// The shared design's UTF-16 texts as the wide-character API takes them.
inline const wchar_t* WideText(const char16_t* text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");
    return reinterpret_cast<const wchar_t*>(text);
}

// What a control's kind adds to its window styles.
struct ControlStyles {
    DWORD style;  // besides WS_CHILD, WS_CLIPSIBLINGS and WS_VISIBLE
    DWORD exStyle;
};
ControlStyles StylesOf(const ControlDesign& design);

// A control's place in the client area at `dpi`: each of its edges at 96 DPI times dpi / 96,
// rounded, so that controls that meet at 96 DPI still meet.
RECT ControlPlaceAt(const ControlDesign& design, UINT dpi);
