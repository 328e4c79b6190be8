#include "board_reference.h"

#include <algorithm>
#include <cmath>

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

std::optional<Cell> Placement::CellOf(ScreenPoint point) const {
    // The sample points grow along each axis: a candidate's pitch is never below a pixel.
    const auto column = std::lower_bound(xs_.begin(), xs_.end(), point.x);
    const auto row = std::lower_bound(ys_.begin(), ys_.end(), point.y);
    if (column == xs_.end() || *column != point.x || row == ys_.end() || *row != point.y) return std::nullopt;
    return Cell{static_cast<int32_t>(column - xs_.begin()) + 1, static_cast<int32_t>(row - ys_.begin()) + 1};
}

int32_t WindowLeft(ScreenPoint origin, double scale) {
    return static_cast<int32_t>(std::trunc(origin.x + WINDOW_GAP * scale));
}

std::vector<double> Candidates(double displayScale) {
    // A display scale outside what real displays report is a failed query: 100 %.
    const double display =
        std::isfinite(displayScale) && displayScale >= 0.5 && displayScale <= 8.0 ? displayScale : 1.0;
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

ScreenRect Hidden(ScreenRect window) {
    if (window.width <= 0 || window.height <= 0) return {};
    const int32_t margin = WINDOW_SHADOW_MARGIN;
    return {window.left - margin, window.top - margin, window.width + 2 * margin, window.height + 2 * margin};
}

bool BoardVerifies(const ScreenReference& screen, const Placement& placement, ScreenRect hidden) {
    int32_t considered = 0;
    int32_t classified = 0;
    std::array<int32_t, 2> light{};  // by the parity of column + row
    std::array<int32_t, 2> dark{};
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const ScreenPoint point = placement.At({column, row});
            if (hidden.Contains(point)) continue;
            const Colour colour = screen.InLatestLook(point);
            if (colour == reference::OFF_SCREEN) continue;
            ++considered;
            if (reference::IsShade(colour)) {
                ++classified;
                ++(colour == reference::LIGHT ? light : dark)[(column + row) % 2];
            } else if (reference::IsBrick(colour)) {
                ++classified;
            }
        }
    }
    const int32_t shades = light[0] + light[1] + dark[0] + dark[1];
    // The board's checker is the arrangement most of its shades follow; the others break it.
    const int32_t offChecker = std::min(light[0] + dark[1], light[1] + dark[0]);
    return considered >= LEAST_CONSIDERED_POINTS && shades >= LEAST_SHADES &&
           classified >= LEAST_CLASSIFIED_SHARE * considered && offChecker <= MOST_OFF_CHECKER_SHARE * shades;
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

Removal RemovalAt(const View& view, Cell cell) {
    Removal removal;
    if (!reference::IsShade(view[cell.Index()])) return removal;
    constexpr std::array<Cell, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::vector<Cell> met;
    for (const Cell step : STEPS) {
        for (Cell next = {cell.column + step.column, cell.row + step.row};
             next.column >= 1 && next.column <= COLUMNS && next.row >= 1 && next.row <= ROWS;
             next = {next.column + step.column, next.row + step.row}) {
            if (reference::IsBrick(view[next.Index()])) {
                met.push_back(next);
                break;
            }
        }
    }
    int32_t pairs = 0;
    for (size_t first = 0; first < met.size(); ++first) {
        for (size_t second = first + 1; second < met.size(); ++second) {
            pairs += view[met[first].Index()] == view[met[second].Index()] ? 1 : 0;
        }
    }
    removal.allowed = pairs == 1 || pairs == 2 || pairs == 6;
    if (!removal.allowed) return removal;
    for (const Cell brick : met) {
        const auto alike = std::count_if(
            met.begin(), met.end(), [&](Cell other) { return view[other.Index()] == view[brick.Index()]; });
        if (alike >= 2) removal.bricks.push_back(brick);
    }
    return removal;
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
