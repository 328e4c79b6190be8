#pragma once

#include "board_view.h"
#include "game_rules.h"

// The view a look at a drawn game board gives: each cell's brick colour, or its shade by the
// page's checker.
BoardView ViewOfBoard(const game::Board& board);
