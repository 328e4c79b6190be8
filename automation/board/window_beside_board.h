#pragma once

#include <cstdint>

#include "board_model.h"
#include "screen_types.h"

// Where the main window stands during a run: beside the board, so that it hides none of it. The
// start puts it there, and the follow puts it there again when the board moves.

// Page pixels from the board origin's x to the main window's left edge during a run.
inline constexpr int32_t WINDOW_SHIFT = 625;

// Where the main window's left edge goes beside a board at `origin` drawn at `scale`.
inline int32_t MainWindowLeftBeside(ScreenPoint origin, double scale) {
    return ToIntTowardZero(static_cast<double>(origin.x) + WINDOW_SHIFT * scale);
}
