#include "recording_window.h"

#include <algorithm>

#include "main_window.h"

namespace {

constexpr wchar_t RECORDING_WINDOW_CLASS[] = L"TilvornTestRecordingWindow";

void RegisterRecordingWindowClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), RECORDING_WINDOW_CLASS, &windowClass)) return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = RECORDING_WINDOW_CLASS;
    RegisterClassExW(&windowClass);
}

bool IsButtonMessage(UINT message) {
    return message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK;
}

}  // namespace

std::string MessageName(UINT message) {
    switch (message) {
        case WM_HOTKEY:
            return "WM_HOTKEY";
        case FEEDBACK_MESSAGE:
            return "FEEDBACK";
        case WM_KEYDOWN:
            return "WM_KEYDOWN";
        case WM_CHAR:
            return "WM_CHAR";
        case WM_LBUTTONDOWN:
            return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP:
            return "WM_LBUTTONUP";
        case WM_RBUTTONDOWN:
            return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP:
            return "WM_RBUTTONUP";
    }
    if (message >= WM_APP) return "WM_APP+" + std::to_string(message - WM_APP);
    return std::to_string(message);
}

RecordingWindow::RecordingWindow(std::string name, std::vector<std::string>& log,
                                 std::initializer_list<UINT> watched)
    : name_(std::move(name)), log_(log), watched_(watched) {
    RegisterRecordingWindowClass(Procedure);
    window_ = CreateWindowExW(0, RECORDING_WINDOW_CLASS, L"recording", WS_POPUP, 0, 0, 10, 10, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
}

RecordingWindow::~RecordingWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

void RecordingWindow::Show(const RECT& place, COLORREF colour, COLORREF pressedColour) {
    colour_ = colour;
    pressedColour_ = pressedColour;
    SetWindowPos(window_, HWND_TOPMOST, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

void RecordingWindow::Record(UINT message, WPARAM wParam, LPARAM lParam) {
    if (std::find(watched_.begin(), watched_.end(), message) == watched_.end()) return;
    std::string line = name_ + " " + MessageName(message) + " ";
    if (IsButtonMessage(message)) {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(window_, &point);
        line += std::to_string(point.x) + "," + std::to_string(point.y);
    } else {
        line += std::to_string(static_cast<long long>(wParam)) + " " +
                std::to_string(static_cast<long long>(lParam));
    }
    log_.push_back(line);
}

LRESULT CALLBACK RecordingWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    self->Record(message, wParam, lParam);
    switch (message) {
        case WM_LBUTTONDOWN:
            self->colour_ = self->pressedColour_;
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(window, &client);
            HBRUSH brush = CreateSolidBrush(self->colour_);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            DeleteObject(brush);
            return 1;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
