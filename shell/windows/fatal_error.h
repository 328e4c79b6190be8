#pragma once

#include <string>

// Shows a fault that the program cannot go on from (the main window cannot be created, memory cannot
// be had, a screen function cannot be bound, the command line asks for what it cannot do) in a
// message box with no owner, an OK button and the error icon, and when the user has closed it ends
// the process with `exitCode`. The exit routine is not run. Does not return.
[[noreturn]] void EndWithFatalError(const std::wstring& message, int exitCode = -1);

// Shows what the user asked to see instead of the program (its version) in the same kind of box
// with the information icon, and when the user has closed it ends the process with exit code 0.
// The exit routine is not run. Does not return.
[[noreturn]] void EndWithInformation(const std::wstring& message);
