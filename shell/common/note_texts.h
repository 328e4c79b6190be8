#pragma once

#include "nothing_to_play.h"

// What the note says when a start or a run ends with nothing to play: what was wrong on the first
// line, what to do on the second, in Simplified Chinese. UTF-16 with "\r\n" between the lines, as
// the main window's texts (window_design.h), so that the Windows shell hands it to the
// wide-character API as it is and the Linux shell to Qt.
const char16_t* NoteText(NothingToPlay why);

// The note of a desktop that stopped sharing its screen with Tilvorn (on Wayland, the player ended
// the share): no click can follow, and the program ends after it.
extern const char16_t SHARE_STOPPED_NOTE[];
