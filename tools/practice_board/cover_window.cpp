#include "cover_window.h"

#include <windowsx.h>

#include "page_cover.h"

namespace {

constexpr wchar_t COVER_CLASS[] = L"TilvornPracticeCover";
constexpr wchar_t COVER_TITLE[] = L"Tilvorn practice cover";
constexpr UINT_PTR GONE_TIMER = 1;

}  // namespace

CoverWindow::~CoverWindow() {
    if (window_) DestroyWindow(window_);
}

bool CoverWindow::Show(HWND owner, game::Rect bounds, uint32_t ms, ULONGLONG startTicks) {
    if (window_) return false;
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = COVER_CLASS;
    if (!GetClassInfoExW(instance, COVER_CLASS, &windowClass) && !RegisterClassExW(&windowClass))
        return false;

    startTicks_ = startTicks;
    // A popup with an owner: top-level, without a frame of its own, above its owner.
    if (!CreateWindowExW(0, COVER_CLASS, COVER_TITLE, WS_POPUP, bounds.left, bounds.top, bounds.width,
                         bounds.height, owner, nullptr, instance, this)) {
        return false;
    }
    if (!SetTimer(window_, GONE_TIMER, ms, nullptr)) {
        DestroyWindow(window_);
        return false;
    }
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    log_.Line("cover-shown %llu %d %d %d %d", GetTickCount64() - startTicks_, bounds.left, bounds.top,
              bounds.width, bounds.height);
    return true;
}

LRESULT CALLBACK CoverWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<CoverWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    self->window_ = window;
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT CoverWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_;
    switch (message) {
        case WM_LBUTTONDOWN: {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(window, &at);
            log_.Line("cover-click %ld %ld", at.x, at.y);
            return 0;
        }
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;  // a click on it leaves the focus where it was
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole window
        case WM_TIMER:
            if (wParam != GONE_TIMER) break;
            KillTimer(window, GONE_TIMER);
            log_.Line("cover-gone %llu", GetTickCount64() - startTicks_);
            DestroyWindow(window);
            return 0;
        case WM_NCDESTROY:
            // Also when the board closes first and takes its owned windows with it.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            window_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CoverWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    const game::Rgb slate = game::COVER_SLATE;  // a COLORREF, as every game colour is
    HBRUSH brush = CreateSolidBrush(slate);
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(window_, &paint);
}
