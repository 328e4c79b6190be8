#include "hyperlink_box.h"

#include "drawn_text_control.h"
#include "web_address_opening.h"
#include "window_class_registration.h"
#include "window_design.h"

namespace {

constexpr COLORREF ColourRef(LinkColour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

constexpr COLORREF NORMAL_COLOUR = ColourRef(LINK_NORMAL_COLOUR);
constexpr COLORREF HOVER_COLOUR = ColourRef(LINK_HOVER_COLOUR);
constexpr COLORREF VISITED_COLOUR = ColourRef(LINK_VISITED_COLOUR);

// The box's window extra bytes, after the font.
constexpr int TARGET_SLOT = TEXT_FIRST_OWN_SLOT;
constexpr int MARKS_SLOT = TARGET_SLOT + sizeof(LONG_PTR);
constexpr int EXTRA_BYTES = MARKS_SLOT + sizeof(LONG_PTR);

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

UINT Format(HWND) {
    return DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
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
    // Repainted either way: the pointer may have left while the open was under way, and then the
    // text must change from dark red to blue when an open fails.
    SetMark(box, VISITED, opened);
    InvalidateRect(box, nullptr, TRUE);
}

LRESULT CALLBACK HyperlinkBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result; HandleDrawnTextMessage(box, message, wParam, lParam, TextColour, Format, result)) {
        return result;
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(box);
            return 0;
        case WM_MOUSELEAVE:
            OnMouseLeave(box);
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(box);
            return 0;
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
