#pragma once

#include "program_lifecycle.h"

// The X11 path: the program's own X connection for the screen, XTest's clicks and the hotkeys,
// and Qt on the same display. Refuses (exit code 3) when the X display does not open.
int StartX11Program(const ProgramOptions& options, int& argc, char** argv);
