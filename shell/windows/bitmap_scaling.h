#pragma once

#include <windows.h>

// A new bitmap of width x height pixels showing all of `source`, stretched or shrunk with the
// system's halftone filter, which averages the source pixels that fall on each new one; null when
// the system cannot make it. The caller owns the new bitmap; `source` is left as it was.
HBITMAP ScaledBitmap(HBITMAP source, int width, int height);
