#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The program from its start routine to its end, on the main thread, which becomes the window thread:
// StartProgram loads the main window, whose created event registers the hotkeys and obtains the
// screen; the runs happen inside hotkey deliveries; closing the window releases everything and ends
// the process with exit code 0 from inside whatever dispatched the close, a run's message pump
// included. A fatal error at start-up shows its box and ends the process with -1.

// The program's start routine, called once by the process entry with the command line's arguments
// (program_options.h). An argument it does not understand ends the process with exit code 2 before
// any window exists, and --version with exit code 0 once its box is closed. Returns 0 when the
// message loop has taken WM_QUIT; a close of the main window ends the process before that.
int StartProgram(HINSTANCE instance, const std::vector<std::wstring>& arguments = {});

// The orderly end: runs the exit routine once, frees the libraries the screen functions were bound
// from, and ends the process with `code`. Does not return.
[[noreturn]] void EndProgram(UINT code);
