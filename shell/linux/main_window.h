#pragma once

#include <cstdint>
#include <string>

#include "screen_types.h"

class QFont;
class QWidget;

// The tool's only window in Qt Widgets: the shared design's eight controls (shell/common), the
// board picture, and a context menu that holds the planned mode. It stays on top, cannot be
// resized, and starts centred. Everything here runs on the window thread, under a QApplication.

// Handlers bound to the window's events; a null handler is not called.
struct MainWindowEvents {
    void (*created)() = nullptr;  // window and controls exist, window still hidden
    void (*closing)() = nullptr;  // the user closed the window; the handler may end the process
};

// Creates the main window hidden, its controls at `scale` times their places at 96 DPI and the
// planned mode chosen or not, raises `created`, then shows the window centred on the screen.
void LoadMainWindow(const MainWindowEvents& events, double scale, bool planned);

// Null while no main window exists.
QWidget* MainWindowWidget();

// The scale the window's design is shown at (1.0 at 96 DPI), and the font its texts are written in
// at that scale; 1.0 and the application's font while no main window exists.
double MainWindowScale();
QFont MainWindowFont();

std::u16string IntervalBoxText();  // current text of 编辑框1, possibly empty
bool PlannedModeChosen();

// Moves the window so that its outer left edge is at x and keeps its top, raised above the other
// windows; returns once the X server has been asked (one round trip on Qt's connection).
void MoveMainWindowLeft(int32_t x);

// The window's outer rectangle on the screen, its frame included.
ScreenRect MainWindowFrame();

// Lets Qt handle every event that is waiting, without waiting for more: the window's own, a close
// among them.
void HandlePendingWindowEvents();

// On a desktop where a window can neither place itself nor stay on top (Wayland): the window goes
// to the taskbar for a run, so that it can neither hide the board nor be taken for one, and comes
// back when the run has ended, where the desktop places it.
void MinimiseMainWindow();
void ShowMainWindowAgain();
