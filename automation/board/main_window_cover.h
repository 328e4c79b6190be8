#pragma once

#include <cstdint>

#include "colour_model.h"
#include "screen_services.h"

// Pixels around the main window whose reads are not trusted either: a window's shadow.
inline constexpr int32_t WINDOW_SHADOW_MARGIN = 16;

// Where the main window hides the screen from the automation: its rectangle and its shadow.
ScreenRect HiddenByMainWindow(ScreenServices& screen);

// Once the main window has moved off the board, the page shows again where it lay only when the
// browser has repainted there. Looks until every sample point that `hidden` held shows a shade or
// a brick by `colours`, as a click's confirmation looks (LookUntil), for at most
// CONFIRMATION_BOUND_MS, so that the first look of the play sees the board whole. Handles no window message; returns at once when
// the window hid no sample point.
void AwaitBoardUncovered(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden,
                         const ColourModel& colours = {});
