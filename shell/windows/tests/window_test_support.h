#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "main_window.h"

// Helpers for tests that drive the real main window on the test thread, the window thread.

using std::chrono::milliseconds;
inline constexpr milliseconds PIXEL_DEADLINE{5000};

// Runs the message loop as the program does (keyboard handling first, then translate and
// dispatch) until `done` holds or `deadline` has passed; returns the last `done`.
bool PumpMessagesUntil(const std::function<bool()>& done, milliseconds deadline);
void PumpMessagesFor(milliseconds duration);

RECT WindowRectOf(HWND window);
// A control's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND control);

// Input as the user gives it, through the system's input queue.
void TypeCharacters(const std::wstring& text);     // each as a typed Unicode character
void PressKeys(std::initializer_list<WORD> keys);  // down in order, then up in reverse order
void MovePointerTo(POINT screenPoint);
void ClickLeftButton();  // at the pointer
POINT CentreOnScreen(HWND window);

// Reads a control's pixels from the screen and judges whether they show text in `colour` over the
// button face: a few pixels carry ink, some of it at full strength, and every inked pixel lies on
// the blend between the button face and `colour` that anti-aliasing produces. `area` is in the
// control's client coordinates; parts outside its parent's client area are not read.
bool ShowsTextIn(HWND control, const RECT& area, COLORREF colour);
bool ShowsTextIn(HWND control, COLORREF colour);
// True when every pixel of `area` shows the plain button face.
bool ShowsOnlyFace(HWND control, const RECT& area);

// The board picture as the program's resources hold it, one COLORREF per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture LoadBoardPicture();

// Messages sent to one window, as Wine's own tests log them: one line per message of the kinds
// asked for, plus lines the test adds itself, in the order they happen. A null window stands for
// the main window, from the moment it exists.
class MessageLog {
public:
    MessageLog(HWND window, std::initializer_list<UINT> kinds);
    ~MessageLog();
    void Add(std::string line);
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    HWND window_;
    std::vector<UINT> kinds_;
    std::vector<std::string> lines_;
    HHOOK hook_;
};

// What the main window's event handlers saw, in order.
extern std::vector<std::string> eventLog;

// Loads the real main window with handlers that write to eventLog, and destroys it afterwards.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window's control at z-order position `index`, topmost first.
    HWND ControlAt(int index) const;

    HWND window = nullptr;
};
