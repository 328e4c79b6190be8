#pragma once

#include <windows.h>

#include <cstdint>

#include "click_log.h"
#include "page_drawing.h"

// Another program's window lying over part of the practice board for a while, as a notification
// or a window the player opens does: an ordinary top-level window, not topmost, owned by the board
// so that it stays above the board when the board is clicked, filled with game::COVER_SLATE, which
// no board shows. It takes the clicks that land on it, so the board never sees them, without
// taking the focus. It logs into the board's log:
//   cover-shown <ms since start> <left> <top> <width> <height>   (screen pixels)
//   cover-click <x> <y>                                           (screen pixels)
//   cover-gone <ms since start>
// Runs on the board window's thread; at most one is shown at a time.
class CoverWindow {
public:
    explicit CoverWindow(ClickLog& log) : log_(log) {}
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;
    ~CoverWindow();

    // Shows the cover over `bounds` above `owner` for `ms` milliseconds; the log's times count from
    // `startTicks`. False when the window or its timer cannot be made.
    bool Show(HWND owner, game::Rect bounds, uint32_t ms, ULONGLONG startTicks);
    // The cover while it shows, else null.
    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    ClickLog& log_;
    ULONGLONG startTicks_ = 0;
    HWND window_ = nullptr;
};
