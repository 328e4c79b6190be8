#pragma once

#include <cstdint>
#include <span>

#include "board_follow.h"
#include "colour_model.h"
#include "look_until.h"
#include "run_state.h"
#include "screen_services.h"

// How many clicks in a row may go unshown before the run takes the game for one that no longer
// answers: a lost click or two happen (a click the browser dropped, a board repainted late), but
// three in a row, each awaited its full second, are a game whose time ran out, a dialog of the
// browser that takes the clicks, or a page that hangs. Clicking on would only click the unchanged
// board again and again.
inline constexpr int32_t UNSHOWN_CLICKS_BOUND = 3;

// After a click's pause: looks at `region` until none of `bricks` shows its colour any more, as
// `colours` read the screen. Whether a look showed them gone within CONFIRMATION_BOUND_MS.
bool AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks,
                   const ColourModel& colours = {});

// One click of a run, from the count to the confirmation: adds `bricksRemoved` to the run's counter,
// clicks at `at`, pauses the run's interval, and then awaits `bricks` gone from the board at
// `board`. No message is let through between them, so the counter always matches the clicks, and
// whatever is read next sees the board as the click left it, however late the game shows it.
//
// The look that shows the bricks gone is then checked; where the board moved meanwhile, the run
// follows it (board_follow.h) and awaits the bricks at their new place. What became of the board:
// as KeepBoardInView says.
//
// A board covered or vanished after the click shows nothing about it; once it is back, the bricks
// are awaited again, and that alone says whether the click showed. Where it still shows them, the
// click most likely went to what lay over the board: messages go through, and where the latest look
// shows the cell as it was (its four nearest bricks the click's), it is clicked once more, counted,
// paused and confirmed as the first, and the click counts as shown or not by that confirmation.
//
// A click whose bricks no look showed gone is kept in run.unshown. A board may show its clicks later
// than the confirmation waits, so each look that does not yet show this click's bricks gone also
// tests the earlier unshown clicks' bricks, newest first: once one of them shows, the game answers,
// and that click and those before it are no longer unshown. A click shown clears them all. The
// UNSHOWN_CLICKS_BOUND-th unshown click in a row ends the run: `stopped` = 1, the note that the game
// does not answer, the window left where it is, and Lost, so that nothing more is clicked.
BoardInView ClickAndConfirm(RunState& run, ScreenServices& screen, ScreenPoint at, int32_t bricksRemoved,
                            ScreenRect board, std::span<const ExpectedRemoval> bricks);
