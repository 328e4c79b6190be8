#include "scale_candidates.h"

#include <algorithm>
#include <cmath>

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
