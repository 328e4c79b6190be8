#pragma once

#include "screen_types.h"

// Where and for how long both shells show the note that says why a start or a run ended with
// nothing to play.

// As long as Windows shows a tool tip by default (ten double-click times of 500 ms): time to read
// the two short lines beside the pointer, where the player is looking after the press; any
// longer, and the note lingers over the page while the player has moved on.
inline constexpr int NOTE_SHOWN_MS = 5000;

// Lengths at 96 DPI, each times the display scale: the space between the note's edge and its
// text, and between the pointer and the note.
inline constexpr int NOTE_PADDING = 6;
inline constexpr int NOTE_GAP = 4;
// The pointer's arrow lies right of and below its hot spot; a note on that side keeps clear of it.
inline constexpr int NOTE_GAP_PAST_ARROW = 20;

// The outer rectangle of a note of `width` x `height` pixels for the pointer at `pointer`, kept
// inside `workArea`. It lies wholly above and left of the pointer wherever there is room: so it
// hides neither scan from the pointer (right along its row, down along its column) nor a board
// whose red dot lies right of and below the pointer, the player's next try. Without room above
// it goes below, without room on the left to the right; a note larger than the work area keeps
// its top-left corner inside it.
ScreenRect NoteRect(ScreenPoint pointer, int32_t width, int32_t height, ScreenRect workArea, double scale);
