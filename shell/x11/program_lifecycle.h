#pragma once

// The program from main to its end, on the main thread, which becomes the window thread. In the
// Windows program's order: the main window is created hidden, its created event grabs the hotkeys,
// takes the screen and sets `stopped` to 1; then the window is shown and the event loop runs. The
// runs happen inside hotkey deliveries; closing the window releases everything and ends the
// process with exit code 0 from inside whatever handled the close, a run's message pump included.

struct ProgramOptions {
    bool planned = false;  // --plan: the planned mode chosen from the start
    bool stats = false;    // --stats: a line on standard error for each hotkey press, and a start's cost
};

// Exit codes besides 0.
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_NO_X11_SESSION = 3;

int StartProgram(const ProgramOptions& options, int& argc, char** argv);

// The orderly end: releases the hotkeys, the screen and the program's records, and ends the
// process with `code` at once. Does not return.
[[noreturn]] void EndProgram(int code);
