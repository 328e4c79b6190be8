#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

// A plain top-level test window that writes the messages it watches into a log shared with other
// windows, one line per message in the order its window procedure saw them:
//   "<name> <message> <wParam> <lParam>", e.g. "owner WM_HOTKEY 33001 5898242",
//   "<name> <button message> <x>,<y>" for mouse buttons, at the screen point of the press.
// It is created hidden; Show puts it topmost over `place`, painted in `colour`, and every left button
// press repaints it in `pressedColour`.
class RecordingWindow {
public:
    RecordingWindow(std::string name, std::vector<std::string>& log, std::initializer_list<UINT> watched);
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND Handle() const { return window_; }
    void Show(const RECT& place, COLORREF colour, COLORREF pressedColour);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Record(UINT message, WPARAM wParam, LPARAM lParam);

    std::string name_;
    std::vector<std::string>& log_;
    std::vector<UINT> watched_;
    COLORREF colour_ = RGB(255, 255, 255);
    COLORREF pressedColour_ = RGB(255, 255, 255);
    HWND window_ = nullptr;
};

// The name a log line gives a message: "WM_HOTKEY", "FEEDBACK", "WM_APP+2", or its number.
std::string MessageName(UINT message);
