#pragma once

// Why a start, or a run, ended with nothing to play: what the note that the player sees then says.
enum class NothingToPlay {
    // The scans from the pointer, and the search around it, found no board.
    NoBoardNearPointer,
    // A board is there, but the screen shows two of its shades, or two of its brick colours, as one.
    BoardUnreadable,
    // A board is there, but another window covers it.
    BoardCovered,
    // The board went away, or moved, while a run played it.
    BoardGone,
    // The board stays, but the game shows none of the run's last clicks: its time has run out, a
    // dialog of the browser takes the clicks, or the page hangs.
    GameNotAnswering,
};
