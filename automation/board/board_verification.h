#pragma once

#include <array>
#include <cstdint>

#include "board_view.h"
#include "colour_model.h"
#include "screen_services.h"

// What the board's 345 sample points show at one scale, leaving out those that a window hides or
// that lie off the screen.
struct BoardCheck {
    int32_t considered = 0;   // points neither hidden nor off the screen
    int32_t classified = 0;   // of those, points showing an empty shade or a brick colour
    int32_t shades = 0;       // of those, points showing an empty shade
    int32_t offChecker = 0;   // shades on the parity of column + row that the other shade holds
    int32_t lightParity = 0;  // the parity of column + row that most light shades follow
};

// How a board must look to be taken for one: see board_verification.cpp for where the figures come from.
inline constexpr int32_t LEAST_CONSIDERED_POINTS = 115;  // a third of the board
inline constexpr int32_t LEAST_SHADES = 30;
inline constexpr double LEAST_CLASSIFIED_SHARE = 0.97;
inline constexpr double MOST_OFF_CHECKER_SHARE = 0.02;

// Counts what the sample points of the board at `origin` drawn at `scale` show in the latest look,
// by `colours`; points inside `hidden` do not count.
BoardCheck CheckBoard(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden,
                      const ColourModel& colours = {});

// Counts what `samples` show by `colours`: one colour per sample point, row by row from cell
// (1, 1), COLOUR_INVALID for a point that does not count.
BoardCheck CountBoard(const BoardView& samples, const ColourModel& colours);

bool BoardVerifies(const BoardCheck& check);
