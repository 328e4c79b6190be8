#pragma once

#include <windows.h>

#include <cstdint>

#include "screen_frame.h"

// Where a window has moved away from, the screen shows what lies beneath only once the windows
// there have drawn it again: at once under a compositor, which keeps every window's picture; under
// X11, or on Windows without one, the window's old picture stays until their programs repaint.

// The longest the wait below lasts: a browser repaints within a few display frames.
inline constexpr int64_t UNCOVERING_BOUND_MS = 250;
// How many of the points compared may still show the old picture: what lies beneath may match it
// at a few.
inline constexpr double MOST_STALE_SHARE = 0.02;

// Captures `place` from `screen` into `now` until, of its points outside `stillCovered`, at most
// MOST_STALE_SHARE show what `before` (a capture of `place` taken before the move) holds there, or
// until UNCOVERING_BOUND_MS have passed. Handles no window message. Returns the captures made.
int64_t WaitUntilUncovered(HDC screen, const ScreenFrame& before, ScreenRect place, ScreenRect stillCovered,
                           ScreenFrame& now);
