#pragma once

#include "program_lifecycle.h"

// The Wayland path: the desktop's portals for the screen and the pointer, the player's consent
// asked before the window shows, and Qt's Wayland platform for the window. Refuses (exit code 3)
// when the share is refused, cancelled, granted without the pointer, or no portal answers.
int StartWaylandProgram(const ProgramOptions& options, int& argc, char** argv);
