#pragma once

#include <cstdint>
#include <span>

#include "board_follow.h"
#include "colour_model.h"
#include "look_until.h"
#include "run_state.h"
#include "screen_services.h"

// A brick that a click should remove: where a probe met it, and the game's colour it showed there.
struct ExpectedRemoval {
    ScreenPoint at;
    Colour colour;
};

// After a click's pause: looks at `region` until none of `bricks` shows its colour any more, as
// `colours` read the screen.
void AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks,
                   const ColourModel& colours = {});

// One click of a run, from the count to the confirmation: adds `bricksRemoved` to the run's counter,
// clicks at `at`, pauses the run's interval, and then awaits `bricks` gone from the board at
// `board`. No message is let through between them, so the counter always matches the clicks, and
// whatever is read next sees the board as the click left it, however late the game shows it.
//
// The look that shows the bricks gone is then checked; where the board moved meanwhile, the run
// follows it (board_follow.h) and awaits the bricks at their new place. What became of the board:
// as KeepBoardInView says.
BoardInView ClickAndConfirm(RunState& run, ScreenServices& screen, ScreenPoint at, int32_t bricksRemoved,
                            ScreenRect board, std::span<const ExpectedRemoval> bricks);
