#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screen_services.h"

// A browser draws a page at the display scale times its own zoom. The zoom steps that browsers
// offer, as fractions of 100 %:
// - Chromium and the browsers built on it (ui/base/zoom, kPresetZoomFactors): 25, 33⅓, 50, 66⅔,
//   75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400 and 500 %;
// - Firefox (the default of its zoom.zoomValues preference): 30, 50, 67, 80, 90, 100, 110, 120,
//   133, 150, 170, 200, 240, 300, 400 and 500 %.
extern const std::vector<double> BROWSER_ZOOM_STEPS;

// The scales to try for a board on a display of `displayScale`: the display scale itself first,
// then the display scale times every other zoom step, by nearness of the step to 100 %; then the
// zoom steps on their own, in the same order, where they differ from those.
std::vector<double> ScaleCandidates(double displayScale);

// What the board's 345 sample points show at one scale, leaving out those that a window hides or
// that lie off the screen.
struct BoardCheck {
    int32_t considered = 0;  // points neither hidden nor off the screen
    int32_t classified = 0;  // of those, points showing an empty shade or a brick colour
    int32_t shades = 0;      // of those, points showing an empty shade
    int32_t offChecker = 0;  // shades on the parity of column + row that the other shade holds
};

// How a board must look to be taken for one: see scale_choice.cpp for where the figures come from.
inline constexpr int32_t LEAST_CONSIDERED_POINTS = 115;  // a third of the board
inline constexpr int32_t LEAST_SHADES = 30;
inline constexpr double LEAST_CLASSIFIED_SHARE = 0.97;
inline constexpr double MOST_OFF_CHECKER_SHARE = 0.02;

// Pixels around the main window whose reads are not trusted either: a window's shadow.
inline constexpr int32_t WINDOW_SHADOW_MARGIN = 16;

// Counts what the sample points of the board at `origin` drawn at `scale` show in the latest look;
// points inside `hidden` do not count.
BoardCheck CheckBoard(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden);

bool BoardVerifies(const BoardCheck& check);

// Where the main window hides the screen from the automation: its rectangle and its shadow.
ScreenRect HiddenByMainWindow(ScreenServices& screen);

// The first of the candidates for the display scale at `anchor` at which the board at `origin`
// verifies, points inside `hidden` left out, or nothing when there is no board there at any of
// them. Costs one look per candidate tried and lets no message through.
std::optional<double> ChooseScale(ScreenServices& screen, ScreenPoint origin, ScreenPoint anchor, ScreenRect hidden);

// Once the main window has moved off the board, the page shows again where it lay only when the
// browser has repainted there. Looks until every sample point that `hidden` held shows a shade or
// a brick, as a click's confirmation looks (LookUntil), for at most CONFIRMATION_BOUND_MS, so that the
// first look of the play sees the board whole. Handles no window message; returns at once when
// the window hid no sample point.
void AwaitBoardUncovered(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden);
