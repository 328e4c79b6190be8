#pragma once

#include <optional>

#include "board_verification.h"
#include "main_window_cover.h"
#include "scale_candidates.h"
#include "screen_services.h"

// A scale at which a board verified, and the parity of column + row whose empty cells showed the
// light shade there.
struct ScaleChoice {
    double scale;
    int32_t lightParity;
};

// The first of the candidates for the display scale at `anchor` at which the board at `origin`
// verifies in the exact colours, points inside `hidden` left out, or nothing when there is no board
// there at any of them. Costs one look per candidate tried and lets no message through.
std::optional<ScaleChoice> ChooseScale(ScreenServices& screen, ScreenPoint origin, ScreenPoint anchor,
                                       ScreenRect hidden);
