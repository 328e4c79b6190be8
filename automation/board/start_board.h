#pragma once

#include <optional>

#include "nothing_to_play.h"
#include "picture_search.h"
#include "run_state.h"
#include "screen_services.h"

// The board a start plays, found from the pointer at run.anchor. The scans from the pointer and the
// scale choice in the exact colours come first, exactly as when the player rests the pointer on the
// red dot of a board that the screen shows as the game draws it. Where they find no board, one
// capture around the pointer is searched (picture_search.h): for a pointer near the board but off the
// dot, and for a screen that shows the board's colours otherwise.
struct StartBoard {
    std::optional<FoundBoard> board;
    NothingToPlay why = NothingToPlay::NoBoardNearPointer;  // when there is none
    ScreenRect hidden;  // what the main window hid while the board was looked for
    bool leftByNestedRun = false;  // a run begun in the scans' pumps has taken the record
};

// Advances run.origin as the scans do; lets messages through only during the scans. Where a run
// begins in one of those pumps, nothing more is read, and the result says so.
StartBoard FindStartBoard(RunState& run, ScreenServices& screen);
