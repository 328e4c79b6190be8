#include "board_reference.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "board_model.h"
#include "reference_colours.h"
#include "scale_choice.h"

namespace board_reference {

Placement::Placement(ScreenPoint origin, double scale)
    : origin_(origin), scale_(scale), region_(BoardRegion(origin, scale)) {
    for (int32_t column = 1; column <= COLUMNS; ++column)
        xs_[column - 1] = SamplePoint(origin, column, 1, scale).x;
    for (int32_t row = 1; row <= ROWS; ++row) ys_[row - 1] = SamplePoint(origin, 1, row, scale).y;
}

namespace {

// Which of `points`, the sample points along one axis from `origin` at `pitch`, lies at `at`: 0 for
// none. The k-th lies within a pixel below the middle of its pitch, and a candidate's pitch is more
// than two pixels, so only the point that the pitch puts there, or a neighbour, can.
template <size_t N>
int32_t NumberOf(const std::array<int32_t, N>& points, int32_t at, int32_t origin, double pitch) {
    const double guess = std::floor((static_cast<double>(at) - origin) / pitch);
    if (!(guess >= -1.0 && guess <= static_cast<double>(N))) return 0;
    const auto first = static_cast<int64_t>(guess);
    for (int64_t k = std::max<int64_t>(first - 1, 0); k <= first + 1 && k < static_cast<int64_t>(N); ++k) {
        if (points[static_cast<size_t>(k)] == at) return static_cast<int32_t>(k) + 1;
    }
    return 0;
}

}  // namespace

std::optional<Cell> Placement::CellOf(ScreenPoint point) const {
    const double pitch = CELL_PITCH * scale_;
    const int32_t column = NumberOf(xs_, point.x, origin_.x, pitch);
    const int32_t row = column == 0 ? 0 : NumberOf(ys_, point.y, origin_.y, pitch);
    if (row == 0) return std::nullopt;
    return Cell{column, row};
}

int32_t WindowLeft(ScreenPoint origin, double scale) {
    return static_cast<int32_t>(std::trunc(origin.x + WINDOW_GAP * scale));
}

namespace {

std::vector<double> CandidatesFor(double display) {
    std::vector<double> steps = BROWSER_ZOOM_STEPS;
    std::stable_sort(steps.begin(), steps.end(),
                     [](double a, double b) { return std::abs(a - 1.0) < std::abs(b - 1.0); });
    std::vector<double> candidates;
    const auto add = [&](double scale) {
        const auto near = [&](double tried) { return std::abs(scale / tried - 1.0) < 0.01; };
        if (std::none_of(candidates.begin(), candidates.end(), near)) candidates.push_back(scale);
    };
    for (const double step : steps) add(display * step);
    for (const double step : steps) add(step);
    return candidates;
}

}  // namespace

const std::vector<double>& Candidates(double displayScale) {
    // A display scale outside what real displays report is a failed query: 100 %.
    const double display =
        std::isfinite(displayScale) && displayScale >= 0.5 && displayScale <= 8.0 ? displayScale : 1.0;
    static std::map<double, std::vector<double>> known;
    auto found = known.find(display);
    if (found == known.end()) found = known.emplace(display, CandidatesFor(display)).first;
    return found->second;
}

ScreenRect Hidden(ScreenRect window) {
    if (window.width <= 0 || window.height <= 0) return {};
    const int32_t margin = WINDOW_SHADOW_MARGIN;
    return {window.left - margin, window.top - margin, window.width + 2 * margin, window.height + 2 * margin};
}

void BoardTally::Count(Cell cell, Colour shown) {
    if (shown == reference::OFF_SCREEN) return;
    ++considered_;
    if (reference::IsShade(shown)) {
        ++classified_;
        ++(shown == reference::LIGHT ? light_ : dark_)[(cell.column + cell.row) % 2];
    } else if (reference::IsBrick(shown)) {
        ++classified_;
    }
}

bool BoardTally::Verifies() const {
    const int32_t shades = light_[0] + light_[1] + dark_[0] + dark_[1];
    // The board's checker is the arrangement most of its shades follow; the others break it.
    const int32_t offChecker = std::min(light_[0] + dark_[1], light_[1] + dark_[0]);
    return considered_ >= LEAST_CONSIDERED_POINTS && shades >= LEAST_SHADES &&
           classified_ >= LEAST_CLASSIFIED_SHARE * considered_ &&
           offChecker <= MOST_OFF_CHECKER_SHARE * shades;
}

View ViewOf(const ScreenReference& screen, const Placement& placement) {
    View view{};
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            view[Cell{column, row}.Index()] = screen.InLatestLook(placement.At({column, row}));
        }
    }
    return view;
}

bool IsShadeColour(Colour colour) {
    return reference::IsShade(colour);
}

bool IsBrickColour(Colour colour) {
    return reference::IsBrick(colour);
}

Removal RemovalAt(const View& view, Cell cell) {
    return RemovalAt(cell, [&](Cell at) { return view[at.Index()]; });
}

bool AnyClickAllowed(const View& view) {
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            if (RemovalAt(view, {column, row}).allowed) return true;
        }
    }
    return false;
}

}  // namespace board_reference
