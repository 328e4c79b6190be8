#include "hyperlink_box.h"

#include <string>

#include "web_address_opening.h"
#include "window_class_registration.h"
#include "window_text.h"

namespace {

constexpr COLORREF NORMAL_COLOUR = RGB(0, 0, 255);
constexpr COLORREF HOVER_COLOUR = RGB(255, 0, 0);
constexpr COLORREF VISITED_COLOUR = RGB(128, 0, 0);

// The box's window extra bytes.
constexpr int FONT_SLOT = 0;
constexpr int TARGET_SLOT = sizeof(LONG_PTR);
constexpr int MARKS_SLOT = 2 * sizeof(LONG_PTR);
constexpr int EXTRA_BYTES = 3 * sizeof(LONG_PTR);

// Two independent marks, both clear at creation.
constexpr LONG_PTR POINTER_OVER = 1;
constexpr LONG_PTR VISITED = 2;

bool HasMark(HWND box, LONG_PTR mark) {
    return (GetWindowLongPtrW(box, MARKS_SLOT) & mark) != 0;
}

void SetMark(HWND box, LONG_PTR mark, bool set) {
    const LONG_PTR marks = GetWindowLongPtrW(box, MARKS_SLOT);
    SetWindowLongPtrW(box, MARKS_SLOT, set ? marks | mark : marks & ~mark);
}

COLORREF TextColour(HWND box) {
    if (HasMark(box, POINTER_OVER)) return HOVER_COLOUR;
    if (HasMark(box, VISITED)) return VISITED_COLOUR;
    return NORMAL_COLOUR;
}

void OnPaint(HWND box) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box, &paint);
    RECT client;
    GetClientRect(box, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColour(box));
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(box, FONT_SLOT)));
    std::wstring text = WindowText(box);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, oldFont);
    EndPaint(box, &paint);
}

void OnMouseMove(HWND box) {
    if (HasMark(box, POINTER_OVER)) return;
    SetMark(box, POINTER_OVER, true);
    // Asks for WM_MOUSELEAVE once the pointer leaves the client rectangle.
    TRACKMOUSEEVENT tracking{};
    tracking.cbSize = sizeof(tracking);
    tracking.dwFlags = TME_LEAVE;
    tracking.hwndTrack = box;
    TrackMouseEvent(&tracking);
    InvalidateRect(box, nullptr, TRUE);
}

void OnMouseLeave(HWND box) {
    SetMark(box, POINTER_OVER, false);
    InvalidateRect(box, nullptr, TRUE);
}

void OnLeftButtonDown(HWND box) {
    const auto address = reinterpret_cast<const wchar_t*>(GetWindowLongPtrW(box, TARGET_SLOT));
    const bool opened = address && OpenWebAddress(address);
    SetMark(box, VISITED, opened);
    if (opened) InvalidateRect(box, nullptr, TRUE);
}

LRESULT CALLBACK HyperlinkBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint(box);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the painting fills the whole box
        case WM_MOUSEMOVE:
            OnMouseMove(box);
            return 0;
        case WM_MOUSELEAVE:
            OnMouseLeave(box);
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(box);
            return 0;
        case WM_SETFONT:
            SetWindowLongPtrW(box, FONT_SLOT, static_cast<LONG_PTR>(wParam));
            if (LOWORD(lParam)) InvalidateRect(box, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(box, FONT_SLOT);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(box, message, wParam, lParam);
            InvalidateRect(box, nullptr, TRUE);
            return result;
        }
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

}  // namespace

bool RegisterHyperlinkBoxClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = HyperlinkBoxProc;
    windowClass.cbWndExtra = EXTRA_BYTES;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_HAND);
    windowClass.lpszClassName = HYPERLINK_BOX_CLASS;
    return RegisterWindowClassOnce(windowClass);
}

void SetHyperlinkTarget(HWND box, const wchar_t* address) {
    SetWindowLongPtrW(box, TARGET_SLOT, reinterpret_cast<LONG_PTR>(address));
}
