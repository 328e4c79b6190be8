#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The tool's only window: the instructions, the board picture, the interval box and the home-page
// link. It is laid out for its DPI, every place, size, the font and the picture at 96 DPI times
// dpi / 96, and again whenever the system says that its DPI has changed. Everything here runs on
// the window thread.

// Handlers bound to the window's events; a null handler is not called.
struct MainWindowEvents {
    void (*created)() = nullptr;     // window and controls exist, window still hidden
    void (*destroying)() = nullptr;  // WM_DESTROY, whatever closed the window
    void (*label1Feedback)(int32_t first, int32_t second) = nullptr;  // 标签1's feedback event
};

// Creates the main window hidden with its eight controls, raises `created`, then shows the window if it
// still exists. Returns false when the window or one of its controls cannot be created.
bool LoadMainWindow(HINSTANCE instance, const MainWindowEvents& events);

// Null while no main window exists.
HWND MainWindowHandle();
HWND FeedbackReceiverHandle();  // 标签1

std::wstring IntervalBoxText();  // current text of 编辑框1, possibly empty

// Offers a queued message to the keyboard handling of the window it is addressed to and of that window's
// parents up to the main window; true when one of them consumed it (then it is not translated/dispatched).
bool OfferToWindowKeyboard(MSG& message);

// Sending this message to 标签1 (wParam = first, lParam = second) raises its feedback event synchronously.
inline constexpr UINT FEEDBACK_MESSAGE = WM_APP + 1;
