#include "scale_choice.h"

#include "board_model.h"

std::optional<double> ChooseScale(ScreenServices& screen, ScreenPoint origin, ScreenPoint anchor, ScreenRect hidden) {
    const std::vector<double> candidates = ScaleCandidates(screen.DisplayScaleAt(anchor));
    for (double scale : candidates) {
        screen.Look(BoardRegion(origin, scale));
        if (BoardVerifies(CheckBoard(screen, origin, scale, hidden))) return scale;
    }
    return std::nullopt;
}
