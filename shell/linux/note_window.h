#pragma once

// The note that tells the player why a start or a run ended with nothing to play: a frameless
// tool tip in the tool-tip colours near the pointer, in the main window's font at its design
// scale, whose window title (the X window's WM_NAME and _NET_WM_NAME) is the note's text. It takes
// no focus, so the window that has it keeps it, and it goes away by itself NOTE_SHOWN_MS after it
// was last shown. Everything here runs on the window thread, under a QApplication, whose event
// loop or a run's pumps deliver the timer that ends the note.

// Shows `text` (lines broken by "\r\n") beside the pointer as it is now, inside the work area of
// the screen that holds it. A note still shown takes the new text, size and place, and its time
// starts again. Returns at once.
void ShowNoteWindow(const char16_t* text);
