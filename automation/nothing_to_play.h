#pragma once

// Why a start or a run ended with nothing to play, for the short note the player is shown.
enum class NothingToPlay {
    NoBoardNearPointer,  // no board near the pointer
    BoardUnreadable,     // a board whose shades or brick colours the screen shows as one
    BoardCovered,        // a board covered by a window
    BoardGone,           // a board gone or moved away mid-run
};
