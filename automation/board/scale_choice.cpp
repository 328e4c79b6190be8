#include "scale_choice.h"

#include "board_model.h"

std::optional<ScaleChoice> ChooseScale(ScreenServices& screen, ScreenPoint origin, ScreenPoint anchor,
                                       ScreenRect hidden) {
    const std::vector<double> candidates = ScaleCandidates(screen.DisplayScaleAt(anchor));
    for (double scale : candidates) {
        screen.Look(BoardRegion(origin, scale));
        const BoardCheck check = CheckBoard(screen, origin, scale, hidden);
        if (BoardVerifies(check)) return ScaleChoice{scale, check.lightParity};
    }
    return std::nullopt;
}
