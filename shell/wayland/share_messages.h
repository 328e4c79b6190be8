#pragma once

#include "share_outcome.h"

// What the program says, in Chinese and in English, when the desktop did not let it share the
// screen and click, or stopped it doing so: on standard error, and in a message box where one can
// show. Each ends the program with exit code 3.

// The player refused or cancelled the dialog, no portal answered, or interaction was left off.
[[noreturn]] void EndForRefusedShare(ShareOutcome outcome);

// The desktop stopped the share (the player ended it): the note says so for its few seconds, the
// message goes to standard error, and the program ends. Called from anywhere on the window
// thread, a run's calls included; no click follows.
[[noreturn]] void EndForStoppedShare();

// A run stopped at a cell the portal cannot put the pointer on (at a fractional desktop scale, the
// portal reaches only the monitor's top-left part): the note says so and what to do, and standard
// error has it in English too. The program goes on.
void ShowOutOfReachNote();
