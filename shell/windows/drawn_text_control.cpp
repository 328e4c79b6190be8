#include "drawn_text_control.h"

#include <string>

#include "window_text.h"

namespace {

void Paint(HWND control, COLORREF colour, UINT format) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT client;
    GetClientRect(control, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(control, TEXT_FONT_SLOT)));
    // The paint DC is clipped to the control (and, through WS_CLIPSIBLINGS, to what no sibling
    // above covers), so DT_NOCLIP cannot draw outside it.
    std::wstring text = WindowText(control);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &client, format | DT_NOCLIP);
    SelectObject(dc, oldFont);
    EndPaint(control, &paint);
}

}  // namespace

bool HandleDrawnTextMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                            COLORREF (*colour)(HWND), UINT (*format)(HWND), LRESULT& result) {
    switch (message) {
        case WM_PAINT:
            Paint(control, colour(control), format(control));
            result = 0;
            return true;
        case WM_ERASEBKGND:
            result = 1;  // the painting fills the whole control
            return true;
        case WM_SETFONT:
            SetWindowLongPtrW(control, TEXT_FONT_SLOT, static_cast<LONG_PTR>(wParam));
            if (LOWORD(lParam)) InvalidateRect(control, nullptr, TRUE);
            result = 0;
            return true;
        case WM_GETFONT:
            result = GetWindowLongPtrW(control, TEXT_FONT_SLOT);
            return true;
        case WM_SETTEXT:
            result = DefWindowProcW(control, message, wParam, lParam);
            InvalidateRect(control, nullptr, TRUE);
            return true;
    }
    return false;
}
