#pragma once

#include <cstdint>

#include "click_rule.h"
#include "probe_slots.h"
#include "run_state.h"
#include "screen_services.h"

// Sweeps the board at run.origin and run.scale pass after pass, column by column and each column
// top down, clicking every empty cell whose four nearest bricks the decision table accepts, until
// run.stopped is 1, or the counter reaches ELIMINATION_BUDGET. The flag and the counter are read
// only at the top of a pass and of a column, so a stop arriving mid-column lets the rest of that
// column be swept first. The decision from the four slots is the click rule (click_rule.h).
//
// Each pass begins with a look at the board, and after each click's pause the sweep looks until
// the click's bricks have gone (AwaitRemovals): no read sees the board as it was before the pass
// began or before the last click's pause ended. On a board that the run's start verified, every
// such look is checked first, and a board that moved is followed and one gone ends the run
// (board_follow.h); a cell whose probes cross something over the board is not clicked.
//
// A stop and a start let through by one of the sweep's pumps run a whole run there, on the same
// record. Once that run has begun, this sweep reads and clicks nothing more, and returns.
void SweepBoard(RunState& run, ProbeSlots& slots, ScreenServices& screen);
