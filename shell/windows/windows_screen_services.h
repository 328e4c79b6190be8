#pragma once

#include <cstdint>

#include "read_mode.h"
#include "screen_services.h"

// The program's ScreenServices on Windows: the live screen through a whole-screen device context,
// read pixel by pixel or in frames (see read_mode.h), the real pointer and left button, the window
// thread's message queue, and the main window's interval box, position and planned-mode item. One
// process-wide instance; every call on the window thread.
ScreenServices& WindowsScreenServices();

// How the services read from the next look on; Auto until set.
void SetWindowsReadMode(ReadMode mode);

// The trips to the display that the services have made since the process started, and what the
// latest automatic choice measured: for the benchmark and the tests.
struct ScreenReadRecord {
    int64_t pixelReads = 0;  // GetPixel calls
    int64_t captures = 0;    // regions copied by BitBlt
    int64_t choices = 0;     // automatic choices made
    bool choseFrames = false;
    double captureMicroseconds = 0;  // the latest choice's capture
    double readMicroseconds = 0;     // and its median GetPixel
};
ScreenReadRecord WindowsScreenReadRecord();

// The GetPixel calls that one capture stands in for, by which the automatic mode weighs a capture
// against reads pixel by pixel; see windows_screen_services.cpp for where the figure comes from.
inline constexpr int32_t READS_REPLACED_BY_A_CAPTURE = 250;

// How many GetPixel calls the automatic mode times at the first look of a run.
inline constexpr int32_t TIMED_READS = 8;

// The furthest that SetMainWindowLeft moves the main window's left edge either way.
inline constexpr int32_t MAIN_WINDOW_LEFT_LIMIT = 32627;
