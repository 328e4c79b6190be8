#pragma once

#include <windows.h>

#include <array>

// The main window's eight controls as data: one row per control, created in a loop. Code finds a
// control by its identifier, never by its caption.

enum class ControlKind { Label, EditBox, PictureBox, HyperlinkBox };

enum ControlId : int {
    HYPERLINK_BOX_1_ID = 101,
    LABEL_5_ID,
    PICTURE_BOX_1_ID,
    LABEL_4_ID,
    LABEL_3_ID,
    LABEL_2_ID,
    EDIT_BOX_1_ID,
    LABEL_1_ID,
};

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

inline constexpr size_t MAIN_WINDOW_CONTROL_COUNT = 8;

// In z-order, topmost first; the tab order follows it.
extern const std::array<ControlRow, MAIN_WINDOW_CONTROL_COUNT> MAIN_WINDOW_CONTROLS;

// A row's place in the client area at `dpi`: each of its edges at 96 DPI times dpi / 96, rounded,
// so that controls that meet at 96 DPI still meet.
RECT ControlPlaceAt(const ControlRow& row, UINT dpi);
