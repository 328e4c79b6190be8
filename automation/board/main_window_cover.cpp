#include "main_window_cover.h"

#include <algorithm>
#include <vector>

#include "board_model.h"
#include "look_until.h"

namespace {

ScreenRect Widened(ScreenRect rect, int32_t margin) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    const auto grown = [](int32_t value, double by) { return ToIntTowardZero(static_cast<double>(value) + by); };
    return {grown(rect.left, -margin), grown(rect.top, -margin), grown(rect.width, 2.0 * margin),
            grown(rect.height, 2.0 * margin)};
}

}  // namespace

ScreenRect HiddenByMainWindow(ScreenServices& screen) {
    return Widened(screen.MainWindowRect(), WINDOW_SHADOW_MARGIN);
}

void AwaitBoardUncovered(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden,
                         const ColourModel& colours) {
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
            return colours.IsEmptyCell(colour) || colours.IsBrick(colour);
        });
    });
}
