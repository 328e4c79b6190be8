#pragma once

#include "run_state.h"
#include "screen_services.h"

// Advances run.origin, which starts equal to run.anchor, to the board origin: first rightward
// along the anchor's row, then downward along the anchor's column, each to the first pixel of
// the light shade. Messages are let through after every step's read.
//
// Returns false when a scan reaches the screen's edge (an invalid colour) without meeting the
// light shade: no board is under the pointer, and origin is then not a board origin.
// A stop arriving meanwhile does not end a scan. A run begun in one of its pumps does: the record is
// then that run's, and false is returned with nothing more read (LeftByNestedRun).
bool LocateBoardOrigin(RunState& run, ScreenServices& screen);
