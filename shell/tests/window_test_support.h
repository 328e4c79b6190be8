#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

// Runs the test thread's message loop, the way the program's loop does, for `duration`.
void PumpMessagesFor(std::chrono::milliseconds duration);

// Runs the message loop until `done` holds or `deadline` has passed; returns the last `done`.
bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline);

// The outer rectangle of a window in screen coordinates.
RECT WindowRectOf(HWND window);
