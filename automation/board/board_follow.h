#pragma once

#include <cstdint>
#include <functional>

#include "run_state.h"
#include "screen_services.h"

// Keeping a run's board in view when the page moves under it or a window covers it. A look that
// does not show the board as the run verified it (run_board_check.h) is never played from: the board is
// looked for around where it was, with one capture; where it has moved, the run follows it (the
// window goes beside it again, and the run goes on from the same cell at the new place); where it
// is not found, the run looks again in short steps, letting messages through between them so that
// Ctrl+X and a close work, until it shows again or the bound has passed, and then ends.

// How long a covered or vanished board may take to come back: a notification or a dialog that the
// player dismisses, a page that reloads. A board still gone after that is not coming back by itself.
inline constexpr int64_t BOARD_RETURN_BOUND_MS = 5000;
inline constexpr int32_t BOARD_RETURN_STEP_MS = 100;

// How far from where it was a moved board is looked for: ten cells every way, in page pixels. An
// advertisement that loads above the board, a scroll of a mouse wheel's few notches or a dragged
// window move it less; a board moved farther is taken for gone.
inline constexpr int32_t FOLLOW_REACH = 10 * 25;

enum class BoardInView {
    Unchanged,  // the board is where it was
    Moved,      // the board moved, and run.origin, the window and the latest look have followed it
    Lost,       // the run has ended: stopped by the player, or the board not back within the bound, or
                // left by a run begun in a pump (LeftByNestedRun)
};

// Whether the latest look shows the run's board well enough to play from.
using BoardShown = std::function<bool()>;

// Checks the latest look at the run's board, and where it fails, follows the board or waits for it
// as above. `shown` says whether a look shows the board; by default, the check of run_board_check.h.
// A board that does not come back ends the run with `stopped` = 1 and a note, the window left
// where it is.
//
// `outOfView`, where given, says whether the board was out of view meanwhile: the latest look did
// not show it, and it was found again at its own place, or elsewhere only after a wait (covered
// or vanished for a while). A board found moved at once was in view all along, only elsewhere.
BoardInView KeepBoardInView(RunState& run, ScreenServices& screen, const BoardShown& shown = {},
                            bool* outOfView = nullptr);
