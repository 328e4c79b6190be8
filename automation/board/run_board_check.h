#pragma once

#include <array>

#include "board_view.h"
#include "run_state.h"
#include "screen_services.h"

// Every look at a run's board is checked before anything is decided from it: the board must still
// be there as the start verified it, at the run's origin, scale and colours. A page that has moved
// by half a cell shows cell edges at the sample points; one that moved by whole cells shows the
// light frame, the pink strip or the page beyond at the grid's outer rows and columns, or its
// shades on the other parity of the checker; a window over the board shows its own colours.
//
// The check reads these sample points from the look: the grid's four corners and edges and two
// lattices inside, 41 of the 345, on both parities of the checker. Read from a frame they cost no
// trip to the display; read pixel by pixel, 41 trips a look.
inline constexpr std::array<int32_t, 5> CHECKED_COLUMNS = {1, 6, 12, 18, 23};
inline constexpr std::array<int32_t, 5> CHECKED_ROWS = {1, 4, 8, 12, 15};
inline constexpr std::array<int32_t, 4> CHECKED_INNER_COLUMNS = {3, 9, 15, 21};
inline constexpr std::array<int32_t, 4> CHECKED_INNER_ROWS = {2, 6, 10, 14};
inline constexpr int32_t CHECKED_POINTS =
    static_cast<int32_t>(CHECKED_COLUMNS.size() * CHECKED_ROWS.size() + CHECKED_INNER_COLUMNS.size() * CHECKED_INNER_ROWS.size());

// Whether the latest look shows the run's board at every checked point: a shade or a brick by
// run.colours, each shade on run.lightParity's side of the checker; a point off the screen counts
// as shown, as the start's verification leaves it out. A run whose board no start
// verified (run.lightParity -1) has nothing to check against and always passes.
bool LookShowsRunBoard(ScreenServices& screen, const RunState& run);

// Of the checked points, how many the latest look shows as the run's board would.
int32_t PointsShowingRunBoard(ScreenServices& screen, const RunState& run);
