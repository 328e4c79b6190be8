#pragma once

#include "click_planner.h"
#include "run_state.h"
#include "screen_services.h"

// The number of tries the planner makes between two message pumps, so that the stop hotkey and
// the window stay answered while it plans: about 3 ms of planning.
inline constexpr int32_t PLAN_TRIES_PER_SLICE = 10;

// How long each plan searches: at most `tries` tries, `triesPerSlice` of them between two message
// pumps (each at least one). The program plans with these defaults; a test of the run around the
// plan may give fewer, which the same search makes sooner.
struct PlanBudget {
    int32_t tries = PLAN_TRIES;
    int32_t triesPerSlice = PLAN_TRIES_PER_SLICE;
};

// Clears the board at run.origin and run.scale by a plan: one look, a plan from it, and its
// clicks in order, each counted, clicked, paused after and awaited until its bricks have gone.
// Messages are let through between clicks and between slices of planning; a stop is seen before
// the next click. After every click the board is looked at again, and when it differs from what
// the plan expects (a click that did not take, the player clicking too), it is planned again from
// what is there. The run ends, `stopped` set to 1, when no allowed click is left; the counter and
// the budget work as in the sweep. Once a run has begun in one of its pumps, it reads and clicks
// nothing more, and returns.
void PlayPlannedRun(RunState& run, ScreenServices& screen, PlanBudget budget = {});
