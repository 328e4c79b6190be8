#pragma once

#include <windows.h>

// What the drawn text controls (the labels and the hyperlink box) share: a font kept in the first
// window extra slot, a repaint when the text or font changes, and painting the text over the
// button face, clipped to the control.

inline constexpr int TEXT_FONT_SLOT = 0;
// Where a drawn text control's own extra slots begin, after the font.
inline constexpr int TEXT_FIRST_OWN_SLOT = sizeof(LONG_PTR);

// Handles WM_PAINT, WM_ERASEBKGND, WM_SETFONT, WM_GETFONT and WM_SETTEXT; false for any other
// message. `colour` and `format` are asked for at every paint.
bool HandleDrawnTextMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                            COLORREF (*colour)(HWND), UINT (*format)(HWND), LRESULT& result);
