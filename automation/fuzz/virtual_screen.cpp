#include "virtual_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game_rules.h"
#include "page_drawing.h"
#include "reference_colours.h"

namespace {

constexpr int32_t COLUMNS = 23;
constexpr int32_t ROWS = 15;

int32_t Index(int32_t column, int32_t row) {
    return (row - 1) * COLUMNS + (column - 1);
}

// A colour one unit up or down in one channel; `variant` 0 to 5 picks the channel and the way.
Colour OneUnitOff(Colour colour, int variant) {
    const int shift = 8 * (variant % 3);
    const int channel = (colour >> shift) & 0xFF;
    const bool up = channel == 0 || (variant < 3 && channel != 0xFF);
    return up ? colour + (1 << shift) : colour - (1 << shift);
}

// Colours that are neither a shade nor a brick: page colours, values with top-byte bits, and
// numbers whose decimal text is part of a palette entry's or holds one.
constexpr std::array<Colour, 24> OTHERS = {
    0xFFFFFF,   0x000000,   0xE8DEFF,   0x0000E6,   0x6E5C1C, 0xFAF8F0, 0x808080,  0x123456,
    0x01F7F7F7, 0x01EDEDED, 0x016666FF, 0x7F00CC00, 0x00F7F7, 0xF7F700, 6711,      67110390,
    711039,     2631,       263160,     5222,       522240,   1342167,  134216700, 0x777777,
};

// Kind bytes of the page and the other windows: about a sixth light, a sixth dark, a third bricks,
// a quarter one unit off a brick, a few one unit off a shade, and the rest other colours.
Colour ColourOfKind(uint8_t kind) {
    if (kind < 40) return reference::LIGHT;
    if (kind < 80) return reference::DARK;
    if (kind < 160) return reference::BRICKS[kind % 10];
    if (kind < 220) return OneUnitOff(reference::BRICKS[(kind - 160) % 10], (kind - 160) / 10);
    if (kind < 232)
        return OneUnitOff((kind - 220) % 2 ? reference::LIGHT : reference::DARK, (kind - 220) / 2);
    return OTHERS[kind - 232];
}

// Kind bytes of a cell: a third empty (the checker's shade for the cell), a third bricks, a few of
// each shade whatever the checker says, and the rest colours near a brick or a shade, or others.
Colour CellOfKind(uint8_t kind, Colour checkerShade) {
    if (kind < 80) return checkerShade;
    if (kind < 160) return reference::BRICKS[kind % 10];
    if (kind < 176) return reference::LIGHT;
    if (kind < 192) return reference::DARK;
    if (kind < 220) return OneUnitOff(reference::BRICKS[(kind - 192) % 10], (kind - 192) / 10);
    if (kind < 232)
        return OneUnitOff((kind - 220) % 2 ? reference::LIGHT : reference::DARK, (kind - 220) / 2);
    return OTHERS[kind - 232];
}

// The page's scale: mostly the browser and display steps that the candidates hold, else anywhere
// from 0.45 to 3.05 in thousandths, most of which no candidate hits.
double ScaleFrom(FuzzInput& input) {
    static constexpr std::array<double, 20> SCALES = {
        1.0, 1.25, 1.5, 2.0,       1.0, 0.5,       0.75, 1.1, 1.75,  2.5,
        3.0, 0.9,  1.2, 4.0 / 3.0, 0.8, 2.0 / 3.0, 1.7,  2.4, 1.875, 2.25,
    };
    const uint8_t choice = input.Byte();
    if (choice < 160) return SCALES[choice % SCALES.size()];
    return 0.45 + (input.Word() % 2601) / 1000.0;
}

// What the display reports, failed queries among them.
double DisplayScaleFrom(uint8_t choice) {
    static constexpr std::array<double, 16> SCALES = {
        1.0, 1.0,  1.25,  1.5, 1.75, 2.0, 2.5, 3.0, 0.75, 1.1, std::numeric_limits<double>::quiet_NaN(),
        0.0, -1.0, 100.0, 0.5, 8.0,
    };
    return SCALES[choice % SCALES.size()];
}

// How late the page shows a click: mostly at once, else within a display frame or a few, about the
// pause, or beyond the second the automation waits (a planned run then plans again after every
// click, which costs the most of any input).
int32_t LagFrom(uint8_t choice) {
    static constexpr std::array<int32_t, 20> LAGS = {0,  0,  0,   0,   0,   0,   0,    0,    10,   16,
                                                     16, 35, 100, 390, 400, 990, 1000, 1010, 1500, 20000};
    return LAGS[choice % LAGS.size()];
}

// A colour part of the way from `colour` to `toward`, as the page draws a brick's bevel.
Colour Blend(Colour colour, Colour toward, int percent) {
    Colour result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int from = (colour >> shift) & 0xFF;
        const int to = (toward >> shift) & 0xFF;
        result |= (from + (to - from) * percent / 100) << shift;
    }
    return result;
}

}  // namespace

VirtualScreen::VirtualScreen(FuzzInput& input)
    : width(1 + input.Word() % 2560), height(1 + input.Word() % 1600), page_(ColourOfKind(input.Byte())) {
    const uint8_t layout = input.Byte();
    framed_ = (layout & 1) != 0;
    lightParity_ = (layout >> 1) & 1;
    raised_ = (layout & 4) != 0;
    const bool dealt = (layout & 8) != 0;
    gridOrigin_ = {input.InRange(-100, width), input.InRange(-100, height)};
    scale_ = ScaleFrom(input);
    across_.Place(gridOrigin_.x, scale_);
    down_.Place(gridOrigin_.y, scale_);
    bevel_ = std::max(1, game::Snap(3, scale_));
    frame_ = game::Snap(8, scale_);
    pink_ = game::Snap(12, scale_);
    frameAcross_ = game::Snap(COLUMNS * 25, scale_) + 2 * frame_;
    frameDown_ = game::Snap(ROWS * 25, scale_) + 2 * frame_;

    if (dealt) {
        const game::Board board = game::Board::Deal(input.Word());
        const int32_t columnsKept = input.Byte() % (COLUMNS + 1);
        for (int32_t row = 1; row <= ROWS; ++row) {
            for (int32_t column = 1; column <= COLUMNS; ++column) {
                const int colour = column <= columnsKept ? board.ColourAt({column, row}) : 0;
                truth_[Index(column, row)] = colour == 0
                                                 ? Shade(Index(column, row))
                                                 : static_cast<Colour>(game::BRICK_COLOURS[colour - 1]);
            }
        }
    } else {
        std::vector<uint8_t> pattern(1 + input.Byte() % 64);
        for (uint8_t& kind : pattern) kind = input.Byte();
        for (int32_t cell = 0; cell < COLUMNS * ROWS; ++cell) {
            truth_[cell] = CellOfKind(pattern[static_cast<size_t>(cell) % pattern.size()], Shade(cell));
        }
    }
    shown_.cells = truth_;

    rects_.resize(input.Byte() % 8);
    for (Rect& rect : rects_) {
        rect.area.left = input.InRange(-50, width);
        rect.area.top = input.InRange(-50, height);
        rect.area.width = 1 + input.Word() % (width + 50);
        rect.area.height = 1 + input.Word() % (height + 50);
        rect.colour = ColourOfKind(input.Byte());
    }

    displayScale_ = DisplayScaleFrom(input.Byte());
    const uint8_t window = input.Byte() % 3;  // none, drawn over the screen, or only reported
    windowDrawn_ = window == 1;
    if (window != 0) {
        shown_.window = {input.InRange(-400, width), input.InRange(-300, height), 1 + input.Word() % 800,
                         1 + input.Word() % 600};
    }
    lagMs_ = LagFrom(input.Byte());
    // A quarter of the bytes lose clicks: those numbered n modulo 6 for each set bit n of the rest.
    const uint8_t lost = input.Byte();
    lostClicks_ = (lost & 0xC0) == 0xC0 ? lost & 0x3F : 0;
    repaints_.resize(input.Byte() % 8);
    for (Repaint& repaint : repaints_) {
        repaint.pump = input.Word() % 4096;
        const int32_t column = 1 + input.Byte() % COLUMNS;
        const int32_t row = 1 + input.Byte() % ROWS;
        repaint.cell = Index(column, row);
        repaint.colour = CellOfKind(input.Byte(), Shade(repaint.cell));
    }
}

template <int32_t CELLS>
void VirtualScreen::Axis<CELLS>::Place(int32_t at, double scale) {
    origin = at;
    pitch = 25 * scale;
    for (int32_t k = 0; k <= CELLS; ++k) edges[k] = game::Snap(k * 25, scale);
    for (int32_t k = 0; k < CELLS; ++k) {
        brickFrom[k] = game::Snap(k * 25 + 1, scale);
        brickTo[k] = game::Snap(k * 25 + 24, scale);
    }
}

template <int32_t CELLS>
int32_t VirtualScreen::Axis<CELLS>::CellOf(int32_t coordinate) const {
    const int64_t offset = int64_t{coordinate} - origin;
    if (offset < 0 || offset >= edges[CELLS]) return 0;
    // The cell by the pitch, then moved to the snapped edges, which grow and lie within a pixel
    // of the pitch's.
    int32_t k = std::clamp(static_cast<int32_t>(static_cast<double>(offset) / pitch), 0, CELLS - 1);
    while (k > 0 && edges[k] > offset) --k;
    while (k + 1 < CELLS && edges[k + 1] <= offset) ++k;
    return k + 1;
}

Colour VirtualScreen::Shade(int32_t cell) const {
    const int32_t parity = (cell % COLUMNS + 1 + cell / COLUMNS + 1) % 2;
    return parity == lightParity_ ? reference::LIGHT : reference::DARK;
}

ScreenPoint VirtualScreen::CellAt(ScreenPoint point) const {
    const int32_t column = across_.CellOf(point.x);
    const int32_t row = down_.CellOf(point.y);
    if (column == 0 || row == 0) return {};
    return {column, row};
}

bool VirtualScreen::Covered(ScreenPoint point) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const Rect& rect) { return rect.area.Contains(point); });
}

Colour VirtualScreen::At(const ScreenState& state, int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return reference::OFF_SCREEN;
    if (windowDrawn_ && (state.window.Contains({x, y}) || state.vacated.Contains({x, y}))) return WINDOW_FACE;
    for (auto rect = rects_.rbegin(); rect != rects_.rend(); ++rect) {
        if (rect->area.Contains({x, y})) return rect->colour;
    }
    if (const ScreenPoint cell = CellAt({x, y}); cell.x != 0) {
        return CellPixel(state.cells[Index(cell.x, cell.y)], cell, x, y);
    }
    if (framed_) {
        // The page's light margin around the grid, the pink strip above it and the pink notch at its
        // top-left corner, as the game's page draws them.
        const int32_t dx = x - (gridOrigin_.x - frame_);
        const int32_t dy = y - (gridOrigin_.y - frame_);
        if (dx >= 0 && dx < frameAcross_ && dy >= -pink_ && dy < frameDown_) {
            if (dy < 0 || (dx < frame_ && dy < frame_)) return static_cast<Colour>(game::PINK);
            return reference::LIGHT;
        }
    }
    return page_;
}

namespace {

// Fills the part of `rect` inside `clip` that the picture holds.
void Fill(ScreenPicture& picture, ScreenRect rect, ScreenRect clip, Colour colour) {
    const ScreenRect part = Overlap(Overlap(rect, clip), picture.covered);
    if (part.width == 0) return;
    for (int32_t y = part.top; y < part.top + part.height; ++y) {
        Colour* row = &picture.Pixel({part.left, y});
        std::fill(row, row + part.width, colour);
    }
}

}  // namespace

void VirtualScreen::Paint(const ScreenState& state, ScreenRect region, ScreenPicture& picture) const {
    // Every pixel is painted below, the page first, so the room is only made, not cleared.
    picture.covered = Overlap(region, {0, 0, width, height});
    picture.pixels.resize(static_cast<size_t>(picture.covered.width) * static_cast<size_t>(picture.covered.height));
    const ScreenRect all = picture.covered;
    if (all.width == 0) return;
    Fill(picture, all, all, page_);
    if (framed_) {
        const int32_t left = gridOrigin_.x - frame_;
        const int32_t top = gridOrigin_.y - frame_;
        Fill(picture, {left, top, frameAcross_, frameDown_}, all, reference::LIGHT);
        Fill(picture, {left, top - pink_, frameAcross_, pink_}, all, static_cast<Colour>(game::PINK));
        Fill(picture, {left, top, frame_, frame_}, all, static_cast<Colour>(game::PINK));
    }
    for (int32_t row = 1; row <= ROWS; ++row) {
        const int32_t top = gridOrigin_.y + down_.edges[row - 1];
        const int32_t height = down_.edges[row] - down_.edges[row - 1];
        if (Overlap({all.left, top, all.width, height}, all).width == 0) continue;
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const ScreenRect cell = {gridOrigin_.x + across_.edges[column - 1], top,
                                     across_.edges[column] - across_.edges[column - 1], height};
            if (Overlap(cell, all).width == 0) continue;
            const int32_t index = Index(column, row);
            const Colour colour = state.cells[index];
            if (!raised_ || !reference::IsBrick(colour)) {
                Fill(picture, cell, all, colour);
                continue;
            }
            // As CellPixel draws it: the shade around the brick, then its dark bevel, its light one
            // and its face, each over the last.
            const int32_t left = gridOrigin_.x + across_.brickFrom[column - 1];
            const int32_t brickTop = gridOrigin_.y + down_.brickFrom[row - 1];
            const int32_t side = across_.brickTo[column - 1] - across_.brickFrom[column - 1];
            const int32_t tall = down_.brickTo[row - 1] - down_.brickFrom[row - 1];
            const int32_t edge = bevel_;
            Fill(picture, cell, all, Shade(index));
            Fill(picture, {left, brickTop, side, tall}, cell, Blend(colour, 0, 30));
            Fill(picture, {left, brickTop, side - edge, tall - edge}, cell, Blend(colour, 0xFFFFFF, 50));
            Fill(picture, {left + edge, brickTop + edge, side - 2 * edge, tall - 2 * edge}, cell, colour);
        }
    }
    for (const Rect& rect : rects_) Fill(picture, rect.area, all, rect.colour);
    if (windowDrawn_) {
        Fill(picture, state.window, all, WINDOW_FACE);
        Fill(picture, state.vacated, all, WINDOW_FACE);
    }
}

Colour VirtualScreen::CellPixel(Colour colour, ScreenPoint cell, int32_t x, int32_t y) const {
    if (!raised_ || !reference::IsBrick(colour)) return colour;
    // A brick one page pixel inside its cell, with a light top-left and a dark bottom-right bevel.
    const int32_t left = gridOrigin_.x + across_.brickFrom[cell.x - 1];
    const int32_t top = gridOrigin_.y + down_.brickFrom[cell.y - 1];
    const int32_t side = across_.brickTo[cell.x - 1] - across_.brickFrom[cell.x - 1];
    const int32_t height = down_.brickTo[cell.y - 1] - down_.brickFrom[cell.y - 1];
    const int32_t edge = bevel_;
    const int32_t dx = x - left;
    const int32_t dy = y - top;
    if (dx < 0 || dy < 0 || dx >= side || dy >= height) return Shade(Index(cell.x, cell.y));
    if (dx >= edge && dy >= edge && dx < side - edge && dy < height - edge) return colour;
    if (dx < side - edge && dy < height - edge) return Blend(colour, 0xFFFFFF, 50);
    return Blend(colour, 0, 30);
}

std::optional<ScreenPoint> VirtualScreen::Pointer(FuzzInput& input) const {
    switch (input.Byte() % 4) {
        case 0:
            return std::nullopt;
        case 1: {
            const int32_t frame = game::Snap(8, scale_);
            return ScreenPoint{gridOrigin_.x - frame / 2, gridOrigin_.y - frame / 2};
        }
        case 2:
            return ScreenPoint{gridOrigin_.x - input.Byte() % 32, gridOrigin_.y - input.Byte() % 32};
        default:
            return ScreenPoint{input.InRange(-64, width + 64), input.InRange(-64, height + 64)};
    }
}

void VirtualScreen::Click(ScreenPoint at, int64_t nowMs) {
    const int32_t number = clicks_++;
    if ((lostClicks_ >> (number % 6) & 1) != 0) return;
    if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) return;
    if ((windowDrawn_ && shown_.window.Contains(at)) || Covered(at)) return;  // another window takes it
    const ScreenPoint cell = CellAt(at);
    if (cell.x == 0 || !reference::IsShade(truth_[Index(cell.x, cell.y)])) return;

    constexpr std::array<ScreenPoint, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::array<int32_t, 4> met{};
    int32_t metCount = 0;
    for (const ScreenPoint step : STEPS) {
        for (ScreenPoint next = {cell.x + step.x, cell.y + step.y};
             next.x >= 1 && next.x <= COLUMNS && next.y >= 1 && next.y <= ROWS;
             next = {next.x + step.x, next.y + step.y}) {
            if (reference::IsBrick(truth_[Index(next.x, next.y)])) {
                met[metCount++] = Index(next.x, next.y);
                break;
            }
        }
    }
    Removal removed{nowMs + lagMs_, {}, 0};
    for (int32_t i = 0; i < metCount; ++i) {
        const auto alike = std::count_if(met.begin(), met.begin() + metCount,
                                         [&](int32_t other) { return truth_[other] == truth_[met[i]]; });
        if (alike >= 2) removed.cells[removed.count++] = met[i];
    }
    for (int32_t i = 0; i < removed.count; ++i) truth_[removed.cells[i]] = Shade(removed.cells[i]);
    if (removed.count != 0) pending_.push_back(removed);
    CatchUp(nowMs);
}

void VirtualScreen::MoveWindow(int32_t left, int64_t nowMs) {
    if (windowDrawn_) {
        shown_.vacated = shown_.window;
        vacatedUntilMs_ = nowMs + lagMs_;
    }
    shown_.window.left = left;
    CatchUp(nowMs);
}

void VirtualScreen::CatchUp(int64_t nowMs) {
    if (nowMs >= vacatedUntilMs_ && shown_.vacated.width != 0) shown_.vacated = {};
    // The removals still to show keep their order; each one due shows the game's cells.
    size_t kept = 0;
    for (size_t next = 0; next < pending_.size(); ++next) {
        const Removal removal = pending_[next];
        if (removal.dueMs > nowMs) {
            pending_[kept++] = removal;
            continue;
        }
        for (int32_t i = 0; i < removal.count; ++i) shown_.cells[removal.cells[i]] = truth_[removal.cells[i]];
    }
    pending_.resize(kept);
}

void VirtualScreen::AtPump(int64_t pump) {
    for (const Repaint& repaint : repaints_) {
        if (repaint.pump != pump) continue;
        truth_[repaint.cell] = repaint.colour;
        shown_.cells[repaint.cell] = repaint.colour;
    }
}
