#include "label_control.h"

#include <string>

#include "main_window.h"
#include "window_class_registration.h"
#include "window_text.h"

namespace {

// The label's window extra bytes.
constexpr int FONT_SLOT = 0;
constexpr int FEEDBACK_SLOT = sizeof(LONG_PTR);
constexpr int EXTRA_BYTES = 2 * sizeof(LONG_PTR);

void OnPaint(HWND label) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(label, &paint);
    RECT client;
    GetClientRect(label, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    const UINT format = (style & LABEL_WRAPS_WORDS) ? DT_LEFT | DT_WORDBREAK | DT_NOCLIP
                                                    : DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(label, FONT_SLOT)));
    // The paint DC is clipped to the label (and, through WS_CLIPSIBLINGS, to what no sibling
    // above covers), so DT_NOCLIP cannot draw outside it.
    std::wstring text = WindowText(label);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &client, format);
    SelectObject(dc, oldFont);
    EndPaint(label, &paint);
}

void OnFeedback(HWND label, WPARAM first, LPARAM second) {
    const auto handler = reinterpret_cast<LabelFeedback>(GetWindowLongPtrW(label, FEEDBACK_SLOT));
    if (handler) handler(static_cast<int32_t>(first), static_cast<int32_t>(second));
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint(label);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the painting fills the whole label
        case WM_SETFONT:
            SetWindowLongPtrW(label, FONT_SLOT, static_cast<LONG_PTR>(wParam));
            if (LOWORD(lParam)) InvalidateRect(label, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(label, FONT_SLOT);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
            InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        case FEEDBACK_MESSAGE:
            OnFeedback(label, wParam, lParam);
            return 0;
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

bool RegisterLabelClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = LabelProc;
    windowClass.cbWndExtra = EXTRA_BYTES;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = LABEL_CLASS;
    return RegisterWindowClassOnce(windowClass);
}

void BindLabelFeedback(HWND label, LabelFeedback handler) {
    SetWindowLongPtrW(label, FEEDBACK_SLOT, reinterpret_cast<LONG_PTR>(handler));
}
