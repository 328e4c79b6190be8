#include "scale_choice.h"

#include <algorithm>
#include <cmath>

#include "board_model.h"
#include "click_confirmation.h"

// The thresholds, from what wrong scales give. A board verifies when at least
// LEAST_CONSIDERED_POINTS of its sample points can be seen, at least LEAST_CLASSIFIED_SHARE of
// those show a shade or a brick, at least LEAST_SHADES show a shade, and at most
// MOST_OFF_CHECKER_SHARE of the shades break the checker. Measured on the game's page drawn at
// every zoom step from 25 % to 500 % and at 113 % and 135 %, on a fresh deal (145 empty cells) and
// on a board with six bricks left, against every candidate: at its true scale a board shows every
// point classified and no shade off the checker. At any other candidate more than 1 % away, a fresh
// deal shows at most 93 % classified, or else at least 40 % of its shades off the checker; a nearly
// empty board, at least 17 % off the checker (113 % read at 110 % or 120 %, whose far columns land
// in the neighbouring cells). The thresholds sit in that gap, leaving room for a few points that a
// window's shadow or an animation spoils.

const std::vector<double> BROWSER_ZOOM_STEPS = {
    0.25, 0.30, 1.0 / 3.0, 0.50, 2.0 / 3.0, 0.67, 0.75, 0.80, 0.90, 1.00, 1.10, 1.20,
    1.25, 4.0 / 3.0, 1.33, 1.50, 1.70, 1.75, 2.00, 2.40, 2.50, 3.00, 4.00, 5.00,
};

namespace {

// What a display reports is taken as it is within the range of real displays; anything else
// (a failed query) counts as 100 %.
double SaneDisplayScale(double scale) {
    return std::isfinite(scale) && scale >= 0.5 && scale <= 8.0 ? scale : 1.0;
}

ScreenRect Widened(ScreenRect rect, int32_t margin) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    const auto grown = [](int32_t value, double by) { return ToIntTowardZero(static_cast<double>(value) + by); };
    return {grown(rect.left, -margin), grown(rect.top, -margin), grown(rect.width, 2.0 * margin),
            grown(rect.height, 2.0 * margin)};
}

}  // namespace

std::vector<double> ScaleCandidates(double displayScale) {
    std::vector<double> steps = BROWSER_ZOOM_STEPS;
    std::stable_sort(steps.begin(), steps.end(), [](double a, double b) {
        return std::abs(a - 1.0) < std::abs(b - 1.0);
    });
    std::vector<double> candidates;
    const auto add = [&](double scale) {
        // Chromium's 66⅔ % and Firefox's 67 % lie half a percent apart: a board drawn at either
        // reads every cell at the other's sample points, so only the one tried first is kept.
        const bool tried = std::any_of(candidates.begin(), candidates.end(),
                                       [&](double earlier) { return std::abs(scale / earlier - 1.0) < 0.01; });
        if (!tried) candidates.push_back(scale);
    };
    for (double step : steps) add(SaneDisplayScale(displayScale) * step);
    // Then the zoom steps alone, for a browser that does not follow the scale the display reports
    // (an X server whose DPI comes from a monitor's size, say).
    for (double step : steps) add(step);
    return candidates;
}

BoardCheck CheckBoard(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden) {
    BoardCheck check;
    // Shades by the parity of column + row: [parity][0] light, [parity][1] dark.
    int32_t shades[2][2] = {};
    for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            const ScreenPoint point = SamplePoint(origin, column, row, scale);
            if (hidden.Contains(point)) continue;
            const Colour colour = screen.CheckPixel(point.x, point.y);
            if (colour == COLOUR_INVALID) continue;
            ++check.considered;
            if (IsEmptyCellColour(colour)) {
                ++check.classified;
                ++check.shades;
                ++shades[(column + row) % 2][colour == BACKGROUND_LIGHT ? 0 : 1];
            } else if (IsBrickColour(colour)) {
                ++check.classified;
            }
        }
    }
    // Which parity holds the light shade is the board's own; the shades that disagree with the
    // arrangement most of them follow are off the checker.
    check.offChecker = std::min(shades[0][0] + shades[1][1], shades[0][1] + shades[1][0]);
    return check;
}

bool BoardVerifies(const BoardCheck& check) {
    return check.considered >= LEAST_CONSIDERED_POINTS && check.shades >= LEAST_SHADES &&
           check.classified >= LEAST_CLASSIFIED_SHARE * check.considered &&
           check.offChecker <= MOST_OFF_CHECKER_SHARE * check.shades;
}

ScreenRect HiddenByMainWindow(ScreenServices& screen) {
    return Widened(screen.MainWindowRect(), WINDOW_SHADOW_MARGIN);
}

std::optional<double> ChooseScale(ScreenServices& screen, ScreenPoint origin, ScreenPoint anchor, ScreenRect hidden) {
    const std::vector<double> candidates = ScaleCandidates(screen.DisplayScaleAt(anchor));
    for (double scale : candidates) {
        screen.Look(BoardRegion(origin, scale));
        if (BoardVerifies(CheckBoard(screen, origin, scale, hidden))) return scale;
    }
    return std::nullopt;
}

void AwaitBoardUncovered(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden) {
    std::vector<ScreenPoint> uncovered;
    for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            const ScreenPoint point = SamplePoint(origin, column, row, scale);
            if (hidden.Contains(point)) uncovered.push_back(point);
        }
    }
    if (uncovered.empty()) return;
    LookUntil(screen, BoardRegion(origin, scale), [&] {
        return std::all_of(uncovered.begin(), uncovered.end(), [&](ScreenPoint point) {
            const Colour colour = screen.CheckPixel(point.x, point.y);
            return IsEmptyCellColour(colour) || IsBrickColour(colour);
        });
    });
}
