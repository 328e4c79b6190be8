#pragma once

#include <optional>

#include "board_check.h"
#include "main_window_cover.h"
#include "scale_candidates.h"
#include "screen_services.h"

// The first of the candidates for the display scale at `anchor` at which the board at `origin`
// verifies, points inside `hidden` left out, or nothing when there is no board there at any of
// them. Costs one look per candidate tried and lets no message through.
std::optional<double> ChooseScale(ScreenServices& screen, ScreenPoint origin, ScreenPoint anchor, ScreenRect hidden);
