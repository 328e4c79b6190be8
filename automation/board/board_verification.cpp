#include "board_verification.h"

#include <algorithm>

#include "board_model.h"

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

BoardCheck CheckBoard(ScreenServices& screen, ScreenPoint origin, double scale, ScreenRect hidden,
                      const ColourModel& colours) {
    BoardView samples{};
    for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            const ScreenPoint point = SamplePoint(origin, column, row, scale);
            samples[CellIndex(column, row)] =
                hidden.Contains(point) ? COLOUR_INVALID : screen.CheckPixel(point.x, point.y);
        }
    }
    return CountBoard(samples, colours);
}

namespace {

// The colours that one count has told bricks or not, so that each distinct colour is told once: a
// board's points show a dozen colours or so, and the exact model's brick test searches the
// palette's text.
class BrickAnswers {
public:
    explicit BrickAnswers(const ColourModel& colours) : colours_(colours) {}

    bool IsBrick(Colour colour) {
        for (int32_t i = 0; i < count_; ++i) {
            if (asked_[static_cast<size_t>(i)] == colour) return answers_[static_cast<size_t>(i)];
        }
        const bool brick = colours_.IsBrick(colour);
        if (count_ < static_cast<int32_t>(asked_.size())) {
            asked_[static_cast<size_t>(count_)] = colour;
            answers_[static_cast<size_t>(count_++)] = brick;
        }
        return brick;
    }

private:
    const ColourModel& colours_;
    std::array<Colour, 16> asked_{};
    std::array<bool, 16> answers_{};
    int32_t count_ = 0;
};

}  // namespace

BoardCheck CountBoard(const BoardView& samples, const ColourModel& colours) {
    BoardCheck check;
    BrickAnswers bricks(colours);
    // Shades by the parity of column + row: [parity][0] light, [parity][1] dark.
    int32_t shades[2][2] = {};
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const Colour colour = samples[index];
        if (colour == COLOUR_INVALID) continue;
        ++check.considered;
        if (colours.IsEmptyCell(colour)) {
            ++check.classified;
            ++check.shades;
            ++shades[(ColumnOfIndex(index) + RowOfIndex(index)) % 2][colours.IsLightShade(colour) ? 0 : 1];
        } else if (bricks.IsBrick(colour)) {
            ++check.classified;
        }
    }
    // Which parity holds the light shade is the board's own; the shades that disagree with the
    // arrangement most of them follow are off the checker.
    const int32_t lightOnEven = shades[0][0] + shades[1][1];
    const int32_t lightOnOdd = shades[0][1] + shades[1][0];
    check.offChecker = std::min(lightOnEven, lightOnOdd);
    check.lightParity = lightOnEven >= lightOnOdd ? 0 : 1;
    return check;
}

bool BoardVerifies(const BoardCheck& check) {
    return check.considered >= LEAST_CONSIDERED_POINTS && check.shades >= LEAST_SHADES &&
           check.classified >= LEAST_CLASSIFIED_SHARE * check.considered &&
           check.offChecker <= MOST_OFF_CHECKER_SHARE * check.shades;
}
