#pragma once

#include <windows.h>

// The default GUI font (the stock DEFAULT_GUI_FONT) at a DPI: its face, and its height at 96 DPI
// times dpi / 96, rounded toward zero so that a text grows no more than the control that holds
// it. The system makes the stock font for the screen's own DPI, so its height at 96 DPI is the
// stock height scaled back from there. Where the stock font has the height wanted, it is the font.

// The font for `dpi`; give it back with ReleaseGuiFont once nothing draws with it any more.
HFONT GuiFontAt(UINT dpi);

// Deletes a font that GuiFontAt created; the stock object and null are left alone.
void ReleaseGuiFont(HFONT font);
