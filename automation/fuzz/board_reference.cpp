#include "board_reference.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "board_model.h"
#include "main_window_cover.h"
#include "reference_colours.h"
#include "run_board_check.h"
#include "scale_candidates.h"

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

ColourReading::ColourReading(const ColourModel& model) {
    const auto learned = model.LearnedColours();
    count_ = static_cast<int32_t>(std::min(learned.size(), pairs_.size()));
    std::copy(learned.begin(), learned.begin() + count_, pairs_.begin());
}

bool ColourReading::IsShade(Colour screen) const {
    if (Exact()) return reference::IsShade(screen);
    return screen == pairs_[0].screen || (count_ > 1 && screen == pairs_[1].screen);
}

bool ColourReading::IsLight(Colour screen) const {
    return Exact() ? screen == reference::LIGHT : screen == pairs_[0].screen;
}

Colour ColourReading::BrickOf(Colour screen) const {
    if (Exact()) return reference::IsBrick(screen) ? screen : NONE;
    for (int32_t i = 2; i < count_; ++i) {
        if (pairs_[static_cast<size_t>(i)].screen == screen) return pairs_[static_cast<size_t>(i)].game;
    }
    return NONE;
}

bool ColourReading::ReadsAs(const ColourModel& model) const {
    const auto learned = model.LearnedColours();
    if (model.Exact() != Exact() || static_cast<int32_t>(learned.size()) != count_) return false;
    return std::equal(learned.begin(), learned.end(), pairs_.begin(), [](const auto& a, const auto& b) {
        return a.game == b.game && a.screen == b.screen;
    });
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

const std::array<Cell, CHECKED>& CheckedCells() {
    static const std::array<Cell, CHECKED> cells = [] {
        std::array<Cell, CHECKED> list{};
        size_t next = 0;
        for (int32_t row : CHECKED_ROWS) {
            for (int32_t column : CHECKED_COLUMNS) list[next++] = {column, row};
        }
        for (int32_t row : CHECKED_INNER_ROWS) {
            for (int32_t column : CHECKED_INNER_COLUMNS) list[next++] = {column, row};
        }
        return list;
    }();
    return cells;
}

bool ShowsRunBoard(Colour colour, Cell cell, const ColourReading& reading, int32_t lightParity) {
    if (colour == NONE || reading.IsBrick(colour)) return true;
    if (!reading.IsShade(colour)) return false;
    return reading.IsLight(colour) == ((cell.column + cell.row) % 2 == lightParity);
}

int32_t CheckedShowing(const ScreenReference& screen, const Placement& placement, const ColourReading& reading,
                       int32_t lightParity) {
    int32_t showing = 0;
    for (const Cell cell : CheckedCells()) {
        showing += ShowsRunBoard(screen.InLatestLook(placement.At(cell)), cell, reading, lightParity) ? 1 : 0;
    }
    return showing;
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

Removal RemovalAt(const View& view, Cell cell, const ColourReading& reading) {
    return RemovalAt(cell, [&](Cell at) { return view[at.Index()]; }, reading);
}

bool AnyClickAllowed(const View& view, const ColourReading& reading) {
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            if (RemovalAt(view, {column, row}, reading).allowed) return true;
        }
    }
    return false;
}

const char* ClickBreaks(const ScreenReference& screen, const Placement& placement, const ColourReading& reading,
                        int32_t lightParity, ScreenPoint point, Removal& removal) {
    if (CheckedShowing(screen, placement, reading, lightParity) != CHECKED)
        return "no click from a look that does not show the run's board at every checked cell";
    const std::optional<Cell> cell = placement.CellOf(point);
    if (!cell) return "a click lands on a cell's sample point";
    // Only the cell and those out to the bricks it meets are read from the latest look.
    removal = RemovalAt(*cell, [&](Cell at) { return screen.InLatestLook(placement.At(at)); }, reading);
    if (!removal.empty) return "a click only on a cell that the latest look shows empty";
    if (removal.blind) return "no click whose nearest bricks lie beyond something that is not the board";
    if (!removal.allowed) return "a click only where the nearest bricks hold one pair, two pairs or four alike";
    return nullptr;
}

const char* WindowMoveBreaks(const ScreenReference& screen, int32_t left, ScreenPoint origin, double scale,
                             const ColourModel& colours, int32_t lightParity, ScreenRect hidden) {
    if (left != WindowLeft(origin, scale)) return "the window moves to the origin's x plus 625 page pixels at the scale";
    const Placement placement(origin, scale);
    const bool inCapture = screen.LatestCaptureAt() > screen.LatestLookAt();
    const Verification seen = Verify(
        [&](ScreenPoint point) { return inCapture ? screen.InLatestCapture(point) : screen.InLatestLook(point); },
        placement, hidden, ColourReading(colours));
    if (!seen.verifies) return "the window moves only beside a board that the latest look or capture shows there";
    if (seen.lightParity != lightParity) return "the record's checker is the one the board shows";
    return nullptr;
}

ScreenRect SearchNeeds(ScreenPoint pointer, double largest) {
    // A board's area at the scale spans from 8 page pixels left of its origin to 583 right of it, and
    // from 20 above to 383 below; widened by 25 it holds the pointer only for origins from 608 page
    // pixels left of it to 33 right, and from 408 above to 45 below. Two pixels are left for rounding.
    const auto near = [&](int32_t at, double reach) {
        return std::pair{ToIntTowardZero(std::ceil(at - reach * largest + 2)),
                         ToIntTowardZero(std::floor(at + reach * largest - 2))};
    };
    const auto [left, right] = near(pointer.x, 616);
    const auto [top, bottom] = near(pointer.y, 428);
    return {left, top, std::max(right - left + 1, 0), std::max(bottom - top + 1, 0)};
}

}  // namespace board_reference
