#include "windows_screen_services.h"

#include <windows.h>

#include <algorithm>

#include "display_dpi.h"
#include "main_window.h"
#include "message_delivery.h"
#include "screen_functions.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

class Win32ScreenServices final : public ScreenServices {
public:
    // A null context (GetDC failed) is kept like any other: every read then gives CLR_INVALID.
    void AcquireScreen() override { screenContext_ = ScreenGetDC(nullptr); }

    void ReleaseScreen() override {
        ScreenReleaseDC(nullptr, screenContext_);
        screenContext_ = nullptr;
    }

    // One GetPixel per read and nothing kept: the board automation must see each click's effect.
    Colour ReadPixel(int32_t x, int32_t y) override {
        return static_cast<Colour>(ScreenGetPixel(screenContext_, x, y));
    }

    int32_t ReadCursorX() override { return ReadPointer().x; }
    int32_t ReadCursorY() override { return ReadPointer().y; }

    // The button events carry no motion (neither MOUSEEVENTF_MOVE nor MOUSEEVENTF_ABSOLUTE), so both act
    // where SetCursorPos put the pointer, and the pointer stays there.
    void ClickAt(int32_t x, int32_t y) override {
        SetCursorPos(x, y);
        mouse_event(MOUSEEVENTF_LEFTDOWN, static_cast<DWORD>(x), static_cast<DWORD>(y), 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, static_cast<DWORD>(x), static_cast<DWORD>(y), 0, 0);
    }

    // Sleep would take a negative count as a huge unsigned one; no message is handled meanwhile.
    void PauseMs(int32_t ms) override { Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms)); }

    // Returns when the queue is empty or WM_QUIT is next, which stays queued for the message loop. The
    // handlers run nested in here; a close of the main window ends the process inside this call.
    void PumpPendingMessages() override {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
            GetMessageW(&message, nullptr, 0, 0);
            DeliverMessage(message);
        }
    }

    std::u16string ReadIntervalText() override {
        const std::wstring text = IntervalBoxText();
        return std::u16string(text.begin(), text.end());
    }

    // The main window is top-level, so its rectangle is in screen coordinates already.
    void SetMainWindowLeft(int32_t x) override {
        const int32_t left = std::clamp(x, -MAIN_WINDOW_LEFT_LIMIT, MAIN_WINDOW_LEFT_LIMIT);
        HWND window = MainWindowHandle();
        RECT outer{};
        GetWindowRect(window, &outer);
        MoveWindow(window, left, outer.top, outer.right - outer.left, outer.bottom - outer.top, TRUE);
    }

    void BeginRun() override {}
    bool ReadPlannedMode() override { return false; }

    double DisplayScaleAt(ScreenPoint point) override {
        return static_cast<double>(DisplayDpiAt({point.x, point.y})) / USER_DEFAULT_SCREEN_DPI;
    }

    ScreenRect MainWindowRect() override {
        RECT outer{};
        if (!GetWindowRect(MainWindowHandle(), &outer)) return {};
        return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
    }

    // Pixel by pixel: every read is one GetPixel of the live screen.
    void Look(ScreenRect) override {}

    int64_t NowMs() override { return static_cast<int64_t>(GetTickCount64()); }

private:
    // One GetCursorPos per call, so x and y read by two calls are taken at two moments.
    static POINT ReadPointer() {
        POINT pointer;
        if (!GetCursorPos(&pointer)) return {POINTER_UNKNOWN, POINTER_UNKNOWN};
        return pointer;
    }

    HDC screenContext_ = nullptr;
};

}  // namespace

ScreenServices& WindowsScreenServices() {
    static Win32ScreenServices services;
    return services;
}
