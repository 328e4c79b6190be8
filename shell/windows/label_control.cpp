#include "label_control.h"

#include "drawn_text_control.h"
#include "main_window.h"
#include "window_class_registration.h"

namespace {

// The label's window extra bytes, after the font.
constexpr int FEEDBACK_SLOT = TEXT_FIRST_OWN_SLOT;
constexpr int EXTRA_BYTES = FEEDBACK_SLOT + sizeof(LONG_PTR);

COLORREF Black(HWND) {
    return RGB(0, 0, 0);
}

UINT Format(HWND label) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    return (style & LABEL_WRAPS_WORDS) ? DT_LEFT | DT_WORDBREAK : DT_LEFT | DT_SINGLELINE | DT_VCENTER;
}

void OnFeedback(HWND label, WPARAM first, LPARAM second) {
    const auto handler = reinterpret_cast<LabelFeedback>(GetWindowLongPtrW(label, FEEDBACK_SLOT));
    if (handler) handler(static_cast<int32_t>(first), static_cast<int32_t>(second));
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result; HandleDrawnTextMessage(label, message, wParam, lParam, Black, Format, result)) {
        return result;
    }
    if (message == FEEDBACK_MESSAGE) {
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
