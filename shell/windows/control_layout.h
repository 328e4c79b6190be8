#pragma once

#include <windows.h>

#include <array>

#include "window_design.h"

// The main window's eight controls as data: one row per control, created in a loop. Code finds a
// control by its identifier, never by its caption. The rows are the shared design
// (shell/common/window_design.h) with the window styles that Windows adds.

// The shared design's UTF-16 texts as the wide-character API takes them.
inline const wchar_t* WideText(const char16_t* text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");
    return reinterpret_cast<const wchar_t*>(text);
}

struct ControlRow {
    const wchar_t* name;  // the control's name in the window's design
    ControlKind kind;
    ControlId id;
    int left;  // place and size in the main window's client area at 96 DPI
    int top;
    int width;
    int height;
    const wchar_t* text;
    DWORD style;  // besides WS_CHILD, WS_CLIPSIBLINGS and WS_VISIBLE
    DWORD exStyle;
};

// In z-order, topmost first; the tab order follows it.
extern const std::array<ControlRow, MAIN_WINDOW_CONTROL_COUNT> MAIN_WINDOW_CONTROLS;

// A row's place in the client area at `dpi`: each of its edges at 96 DPI times dpi / 96, rounded,
// so that controls that meet at 96 DPI still meet.
RECT ControlPlaceAt(const ControlRow& row, UINT dpi);
