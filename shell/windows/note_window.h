#pragma once

#include <windows.h>

// The note that tells the player why a start or a run ended with nothing to play: a small
// topmost popup in the system's tooltip colours near the pointer, whose window text is the
// note's text. It never activates, so the window that has the focus keeps it, and it goes away by
// itself NOTE_SHOWN_MS after it was last shown. Everything here runs on the window thread, whose
// message loop or pumps deliver the timer that ends the note.

inline constexpr wchar_t NOTE_WINDOW_CLASS[] = L"Tilvorn note";

// Shows `text` (lines broken by "\r\n") beside the pointer as it is now, in the GUI font at the
// DPI of the pointer's monitor, inside that monitor's work area. A note still shown takes the new
// text, size and place, and its time starts again. Returns at once; without a window (the system
// refused one) the note is not shown.
void ShowNoteWindow(const wchar_t* text);
