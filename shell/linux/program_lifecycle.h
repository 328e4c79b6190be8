#pragma once

// The program from main to its end, on the main thread, which becomes the window thread, on
// either path (session_kind.h): the X11 path (shell/x11) or the portals' (shell/wayland). Each
// path creates the main window, takes the screen and sets `stopped` to 1, shows the window and
// runs the event loop; the runs happen inside hotkey and command deliveries. Closing the window
// releases everything and ends the process with exit code 0 from inside whatever handled the
// close, a run's message pump included.

struct ProgramOptions {
    bool planned = false;  // --plan: the planned mode chosen from the start
    bool stats = false;    // --stats: a line on standard error for each hotkey press, and a start's cost
};

// Exit codes besides 0.
inline constexpr int EXIT_USAGE = 2;
// No desktop to play on: none at all, an X display that does not open, or a desktop that did not
// let Tilvorn share its screen and click (or stopped it doing so).
inline constexpr int EXIT_NO_SESSION = 3;

// Chooses the path from the environment and runs it.
int StartProgram(const ProgramOptions& options, int& argc, char** argv);

// What a path releases at the end, before the process goes: its hotkeys, its screen, its
// connection. Set once, at the path's start.
void SetProgramRelease(void (*release)());

// The orderly end: the path's release, the program's records, then the process ends with `code`
// at once. Does not return.
[[noreturn]] void EndProgram(int code);

// Shows `message` in a box and on standard error, and ends with exit code 255.
[[noreturn]] void EndWithFatalError(const char16_t* message);
