#pragma once

#include <cstdint>

#include "probe_slots.h"
#include "run_state.h"
#include "screen_services.h"

// When the counter is at or above this at the top of a column, the sweep stops the run.
inline constexpr int32_t ELIMINATION_BUDGET = 214;

// The bricks a click removes, by the number of equal pairs among the four probe slots:
// one pair removes 2, two pairs or four alike remove 4. Three alike (3 pairs) are never clicked.
int32_t BricksRemovedForPairCount(int32_t pairCount);

// Sweeps the board at run.origin and run.scale pass after pass, column by column and each column
// top down, clicking every empty cell whose four nearest bricks the decision table accepts, until
// run.stopped is 1. The flag is read only at the top of a pass and of a column, so a stop
// arriving mid-column lets the rest of that column be swept first.
//
// Each pass begins with a look at the board, and after each click's pause the sweep looks until
// the click's bricks have gone (AwaitRemovals): no read sees the board as it was before the pass
// began or before the last click's pause ended.
void SweepBoard(RunState& run, ProbeSlots& slots, ScreenServices& screen);
