#include "scripted_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "board_model.h"
#include "cielab.h"
#include "game_rules.h"
#include "nearest_bricks.h"
#include "page_drawing.h"
#include "reference_colours.h"
#include "wide_display.h"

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

ScriptedScreen::Geometry ScriptedScreen::ReadGeometry(FuzzInput& input) {
    Geometry geometry;
    // The form byte: its low three bits clear for a screen of the size the input gives (one input in
    // eight), else a screen just big enough for the page and the margins it chooses; the rest the
    // time a look takes.
    const uint8_t form = input.Byte();
    geometry.lookMs = 1 + (form >> 3) % 17;
    if ((form & 7) == 0) {
        geometry.width = 1 + input.Word() % 2560;
        geometry.height = 1 + input.Word() % 1600;
        geometry.page = ColourOfKind(input.Byte());
        geometry.layout = input.Byte();
        geometry.origin = {input.InRange(-100, geometry.width), input.InRange(-100, geometry.height)};
        geometry.scale = ScaleFrom(input);
        return geometry;
    }
    geometry.page = ColourOfKind(input.Byte());
    geometry.layout = input.Byte();
    // Each margin from 16 pixels inside the page's edge, so that the page may reach past the screen,
    // to 47 outside it.
    std::array<int32_t, 4> margins{};  // left, top, right, bottom
    for (int32_t& margin : margins) margin = input.Byte() % 64 - 16;
    geometry.scale = ScaleFrom(input);
    const int32_t frame = game::Snap(8, geometry.scale);
    const int32_t pink = game::Snap(12, geometry.scale);
    const int32_t across = game::Snap(COLUMNS * 25, geometry.scale) + 2 * frame;
    const int32_t down = game::Snap(ROWS * 25, geometry.scale) + 2 * frame + pink;
    geometry.origin = {margins[0] + frame, margins[1] + pink + frame};
    geometry.width = std::clamp(margins[0] + across + margins[2], 1, 2560);
    geometry.height = std::clamp(margins[1] + down + margins[3], 1, 1600);
    return geometry;
}

ScriptedScreen::ScriptedScreen(FuzzInput& input) : ScriptedScreen(input, ReadGeometry(input)) {}

ScriptedScreen::ScriptedScreen(FuzzInput& input, const Geometry& geometry)
    : width(geometry.width), height(geometry.height), page_(geometry.page), lookMs_(geometry.lookMs) {
    const uint8_t layout = geometry.layout;
    framed_ = (layout & 1) != 0;
    lightParity_ = (layout >> 1) & 1;
    raised_ = (layout & 4) != 0;
    const bool dealt = (layout & 8) != 0;
    gridOrigin_ = geometry.origin;
    scale_ = geometry.scale;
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
    // The layout's high four bits 4 to 7 add what came later, each with bytes of its own at the end:
    // bit 0 of them a transform of the page's colours, bit 1 the page's moves, cover and removal.
    const uint8_t features = layout >> 4;
    if ((features & 0xC) == 0x4) {
        if ((features & 1) != 0) ReadTransform(input);
        if ((features & 2) != 0) ReadPageEvents(input);
    }
}

namespace {

// A monotone curve of one channel through a few knots, each some way off the diagonal, sorted by
// where it lies and made to rise; between knots it runs straight, beyond them parallel to the
// diagonal, clipped to 0 and 255. Knots at the same level make a flat stretch: channel values that
// show as one.
void ReadCurve(FuzzInput& input, std::array<uint8_t, 256>& curve) {
    const int knots = 1 + input.Byte() % 4;
    std::array<int, 4> xs{};
    std::array<int, 4> offsets{};
    for (int i = 0; i < knots; ++i) {
        xs[i] = input.Byte();
        offsets[i] = static_cast<int8_t>(input.Byte());
    }
    std::array<std::pair<int, int>, 4> sorted{};
    for (int i = 0; i < knots; ++i) sorted[i] = {xs[i], offsets[i]};
    std::sort(sorted.begin(), sorted.begin() + knots);
    std::array<int, 4> ys{};
    for (int i = 0; i < knots; ++i) {
        ys[i] = std::clamp(sorted[i].first + sorted[i].second, 0, 255);
        if (i > 0) ys[i] = std::max(ys[i], ys[i - 1]);
    }
    for (int v = 0; v < 256; ++v) {
        int y = 0;
        if (v <= sorted[0].first) {
            y = ys[0] - (sorted[0].first - v);
        } else if (v >= sorted[knots - 1].first) {
            y = ys[knots - 1] + (v - sorted[knots - 1].first);
        } else {
            int i = 0;
            while (sorted[i + 1].first < v) ++i;
            const int x0 = sorted[i].first;
            const int x1 = sorted[i + 1].first;
            y = x1 == x0 ? ys[i + 1] : ys[i] + (ys[i + 1] - ys[i]) * (v - x0) / (x1 - x0);
        }
        curve[static_cast<size_t>(v)] = static_cast<uint8_t>(std::clamp(y, 0, 255));
    }
}

}  // namespace

void ScriptedScreen::ReadTransform(FuzzInput& input) {
    const uint8_t kind = input.Byte();
    if (kind % 8 == 4) {
        // A wide-gamut display, which mixes the channels: its primaries between sRGB's and a wide
        // space's.
        const uint8_t red = input.Byte();
        const uint8_t green = input.Byte();
        const uint8_t blue = input.Byte();
        wide_ = WideDisplay(red, green, blue, (kind & 8) != 0);
        transformed_ = red != 0 || green != 0 || blue != 0;
    } else {
        ReadChannelCurves(kind, input);
    }
    // The names are known where each brick shows nearer its own colour than any other's in CIELAB:
    // then whatever bricks a board holds, the matching whose distances sum least is each one's own.
    for (const Colour brick : reference::BRICKS) {
        const Cielab shown = CielabOf(Shown(brick));
        const double own = SquaredDifference(shown, CielabOf(brick));
        for (const Colour other : reference::BRICKS) {
            if (other != brick && SquaredDifference(shown, CielabOf(other)) <= own) bricksKeepNames_ = false;
        }
    }
}

void ScriptedScreen::ReadChannelCurves(uint8_t kind, FuzzInput& input) {
    switch (kind % 4) {
        case 0:
            // A few units up or down in each channel, clipped: what a vendor's display profile does.
            for (auto& channel : channels_) {
                const int offset = input.Byte() % 17 - 8;
                for (int v = 0; v < 256; ++v) channel[static_cast<size_t>(v)] = static_cast<uint8_t>(std::clamp(v + offset, 0, 255));
            }
            break;
        case 1:
            // One curve for every channel, so that greys stay grey: a gamma or tone curve.
            ReadCurve(input, channels_[0]);
            channels_[1] = channels_[0];
            channels_[2] = channels_[0];
            break;
        case 2:
            // A curve of each channel's own: a wide-gamut display moves the bricks apart.
            for (auto& channel : channels_) ReadCurve(input, channel);
            break;
        default: {
            // An HDR display's capture of the page: every channel brightened and clipped at white.
            const int gain = 1 + input.Byte() % 64;
            for (auto& channel : channels_) {
                for (int v = 0; v < 256; ++v) channel[static_cast<size_t>(v)] = static_cast<uint8_t>(std::min(255, v * (32 + gain) / 32));
            }
            break;
        }
    }
    for (const auto& channel : channels_) {
        for (int v = 0; v < 256; ++v) transformed_ = transformed_ || channel[static_cast<size_t>(v)] != v;
    }
}

bool ScriptedScreen::ShowsPageBoard(const ScreenState& state, ScreenPoint origin, double scale,
                                    ScreenRect hidden) const {
    if (!(origin == ScreenPoint{gridOrigin_.x + state.shift.x, gridOrigin_.y + state.shift.y}) ||
        std::abs(scale - scale_) > 1e-9 || state.boardGone) {
        return false;
    }
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const ScreenPoint point = SamplePoint(origin, column, row, scale);
            if (hidden.Contains(point) || point.x < 0 || point.y < 0 || point.x >= width || point.y >= height) continue;
            const Colour cell = state.cells[Index(column, row)];
            if (!reference::IsShade(cell) && !reference::IsBrick(cell)) return false;
            if (At(state, point.x, point.y) != Shown(cell)) return false;
        }
    }
    return true;
}

void ScriptedScreen::ReadPageEvents(FuzzInput& input) {
    const uint8_t which = input.Byte();
    if ((which & 1) != 0) {
        move_.afterClick = 1 + input.Byte() % 64;
        move_.by = {input.InRange(-320, 320), input.InRange(-320, 320)};
    }
    if ((which & 2) != 0) {
        cover_.afterClick = 1 + input.Byte() % 64;
        cover_.ms = input.Word() % 8000;
        cover_.firstCell = {1 + input.Byte() % COLUMNS, 1 + input.Byte() % ROWS};
        cover_.lastCell = {cover_.firstCell.x + input.Byte() % (COLUMNS + 1 - cover_.firstCell.x),
                           cover_.firstCell.y + input.Byte() % (ROWS + 1 - cover_.firstCell.y)};
        cover_.colour = ColourOfKind(input.Byte());
        cover_.beforeClick = (which & 8) != 0;
    }
    if ((which & 4) != 0) removeAfterClick_ = 1 + input.Byte() % 64;
}

int32_t ScriptedScreen::PageEvents() const {
    return (move_.afterClick != 0 ? 1 : 0) + (cover_.afterClick != 0 ? 2 : 0) + (removeAfterClick_ != 0 ? 1 : 0);
}

Colour ScriptedScreen::Shown(Colour colour) const {
    if (!transformed_ || (colour & ~0xFFFFFF) != 0) return colour;
    if (wide_) {
        // The page holds a few dozen colours, each worked out once.
        const auto [at, added] = wideShown_.try_emplace(colour, 0);
        if (added) at->second = static_cast<Colour>(wide_->Show(static_cast<game::Rgb>(colour)));
        return at->second;
    }
    return channels_[0][colour & 0xFF] | channels_[1][(colour >> 8) & 0xFF] << 8 |
           channels_[2][(colour >> 16) & 0xFF] << 16;
}

template <int32_t CELLS>
void ScriptedScreen::Axis<CELLS>::Place(int32_t at, double scale) {
    origin = at;
    pitch = 25 * scale;
    for (int32_t k = 0; k <= CELLS; ++k) edges[k] = game::Snap(k * 25, scale);
    for (int32_t k = 0; k < CELLS; ++k) {
        brickFrom[k] = game::Snap(k * 25 + 1, scale);
        brickTo[k] = game::Snap(k * 25 + 24, scale);
    }
}

template <int32_t CELLS>
int32_t ScriptedScreen::Axis<CELLS>::CellOf(int32_t coordinate) const {
    const int64_t offset = int64_t{coordinate} - origin;
    if (offset < 0 || offset >= edges[CELLS]) return 0;
    // The cell by the pitch, then moved to the snapped edges, which grow and lie within a pixel
    // of the pitch's.
    int32_t k = std::clamp(static_cast<int32_t>(static_cast<double>(offset) / pitch), 0, CELLS - 1);
    while (k > 0 && edges[k] > offset) --k;
    while (k + 1 < CELLS && edges[k + 1] <= offset) ++k;
    return k + 1;
}

Colour ScriptedScreen::Shade(int32_t cell) const {
    const int32_t parity = (cell % COLUMNS + 1 + cell / COLUMNS + 1) % 2;
    return parity == lightParity_ ? reference::LIGHT : reference::DARK;
}

ScreenPoint ScriptedScreen::PageCellAt(int32_t x, int32_t y) const {
    const int32_t column = across_.CellOf(x);
    const int32_t row = down_.CellOf(y);
    if (column == 0 || row == 0) return {};
    return {column, row};
}

ScreenPoint ScriptedScreen::CellAt(ScreenPoint point) const {
    return PageCellAt(point.x - shown_.shift.x, point.y - shown_.shift.y);
}

bool ScriptedScreen::Covered(ScreenPoint point) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const Rect& rect) { return rect.area.Contains(point); });
}

Colour ScriptedScreen::At(const ScreenState& state, int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return reference::OFF_SCREEN;
    if (windowDrawn_ && (state.window.Contains({x, y}) || state.vacated.Contains({x, y}))) return WINDOW_FACE;
    if (state.covered && coverArea_.Contains({x, y})) return cover_.colour;
    for (auto rect = rects_.rbegin(); rect != rects_.rend(); ++rect) {
        if (rect->area.Contains({x, y})) return rect->colour;
    }
    return PagePixel(x - state.shift.x, y - state.shift.y, state);
}

// The page at its own point (x, y), as it was drawn first, through the screen's colours.
Colour ScriptedScreen::PagePixel(int32_t x, int32_t y, const ScreenState& state) const {
    if (state.boardGone) return Shown(page_);
    if (const ScreenPoint cell = PageCellAt(x, y); cell.x != 0) {
        return Shown(CellPixel(state.cells[Index(cell.x, cell.y)], cell, x, y));
    }
    if (framed_) {
        // The page's light margin around the grid, the pink strip above it and the pink notch at its
        // top-left corner, as the game's page draws them.
        const int32_t dx = x - (gridOrigin_.x - frame_);
        const int32_t dy = y - (gridOrigin_.y - frame_);
        if (dx >= 0 && dx < frameAcross_ && dy >= -pink_ && dy < frameDown_) {
            if (dy < 0 || (dx < frame_ && dy < frame_)) return Shown(static_cast<Colour>(game::PINK));
            return Shown(reference::LIGHT);
        }
    }
    return Shown(page_);
}

namespace {

// `count` pixels from `row` on, which Fill keeps inside the picture. Left unchecked by
// AddressSanitizer, whose check of every pixel made filling a capture cost more than searching it.
__attribute__((no_sanitize("address"))) void FillSpan(Colour* row, int32_t count, Colour colour) {
    for (int32_t i = 0; i < count; ++i) row[i] = colour;
}

// Fills the part of `rect` inside `clip` that the picture holds.
void Fill(ScreenPicture& picture, ScreenRect rect, ScreenRect clip, Colour colour) {
    const ScreenRect part = Overlap(Overlap(rect, clip), picture.covered);
    if (part.width == 0) return;
    for (int32_t y = part.top; y < part.top + part.height; ++y) {
        Colour* row = &picture.Pixel({part.left, y});
        FillSpan(row, part.width, colour);
    }
}

}  // namespace

void ScriptedScreen::Paint(const ScreenState& state, ScreenRect region, ScreenPicture& picture) const {
    picture.covered = Overlap(region, {0, 0, width, height});
    const ScreenRect all = picture.covered;
    picture.pixels.clear();
    if (all.width == 0) return;
    // Rows that lie between the same top and bottom edges of every box look alike: the first row of
    // each such band is painted box by box, and copied down the band. So each pixel of a fresh
    // capture is written once, by a copy of memory, and only a few rows are painted.
    picture.pixels.reserve(static_cast<size_t>(all.width) * static_cast<size_t>(all.height));
    const std::vector<int32_t> bands = RowBands(state, all);
    ScreenPicture row;
    for (size_t band = 0; band + 1 < bands.size(); ++band) {
        row.covered = {all.left, bands[band], all.width, 1};
        PaintRow(state, row);
        for (int32_t y = bands[band]; y < bands[band + 1]; ++y)
            picture.pixels.insert(picture.pixels.end(), row.pixels.begin(), row.pixels.end());
    }
}

std::vector<int32_t> ScriptedScreen::RowBands(const ScreenState& state, ScreenRect all) const {
    const int64_t top = all.top;
    const int64_t bottom = int64_t{all.top} + all.height;
    std::vector<int32_t> edges = {all.top, static_cast<int32_t>(bottom)};
    const auto edge = [&](int64_t y) { edges.push_back(static_cast<int32_t>(std::clamp(y, top, bottom))); };
    const auto box = [&](ScreenRect rect) {
        edge(rect.top);
        edge(int64_t{rect.top} + rect.height);
    };
    const ScreenPoint origin = {gridOrigin_.x + state.shift.x, gridOrigin_.y + state.shift.y};
    if (!state.boardGone) {
        edge(int64_t{origin.y} - frame_ - pink_);
        edge(int64_t{origin.y} - frame_);
        edge(int64_t{origin.y});
        edge(int64_t{origin.y} - frame_ + frameDown_);
        for (int32_t row = 1; row <= ROWS; ++row) {
            edge(int64_t{origin.y} + down_.edges[row - 1]);
            edge(int64_t{origin.y} + down_.edges[row]);
            const int64_t brickTop = int64_t{origin.y} + down_.brickFrom[row - 1];
            const int64_t tall = down_.brickTo[row - 1] - down_.brickFrom[row - 1];
            for (const int64_t y : {brickTop, brickTop + bevel_, brickTop + tall - bevel_, brickTop + tall}) edge(y);
        }
    }
    for (const Rect& rect : rects_) box(rect.area);
    if (state.covered) box(coverArea_);
    if (windowDrawn_) {
        box(state.window);
        box(state.vacated);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

void ScriptedScreen::PaintRow(const ScreenState& state, ScreenPicture& picture) const {
    // The page lies beneath everything, then each box over it, back to front.
    const ScreenRect all = picture.covered;
    picture.pixels.assign(static_cast<size_t>(all.width), Shown(page_));
    const ScreenPoint origin = {gridOrigin_.x + state.shift.x, gridOrigin_.y + state.shift.y};
    if (framed_ && !state.boardGone) {
        const int32_t left = origin.x - frame_;
        const int32_t top = origin.y - frame_;
        Fill(picture, {left, top, frameAcross_, frameDown_}, all, Shown(reference::LIGHT));
        Fill(picture, {left, top - pink_, frameAcross_, pink_}, all, Shown(static_cast<Colour>(game::PINK)));
        Fill(picture, {left, top, frame_, frame_}, all, Shown(static_cast<Colour>(game::PINK)));
    }
    for (int32_t row = 1; row <= ROWS && !state.boardGone; ++row) {
        const int32_t top = origin.y + down_.edges[row - 1];
        const int32_t height = down_.edges[row] - down_.edges[row - 1];
        if (Overlap({all.left, top, all.width, height}, all).width == 0) continue;
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const ScreenRect cell = {origin.x + across_.edges[column - 1], top,
                                     across_.edges[column] - across_.edges[column - 1], height};
            if (Overlap(cell, all).width == 0) continue;
            const int32_t index = Index(column, row);
            const Colour colour = state.cells[index];
            if (!raised_ || !reference::IsBrick(colour)) {
                Fill(picture, cell, all, Shown(colour));
                continue;
            }
            // As CellPixel draws it: the shade around the brick, then its dark bevel, its light one
            // and its face, each over the last.
            const int32_t left = origin.x + across_.brickFrom[column - 1];
            const int32_t brickTop = origin.y + down_.brickFrom[row - 1];
            const int32_t side = across_.brickTo[column - 1] - across_.brickFrom[column - 1];
            const int32_t tall = down_.brickTo[row - 1] - down_.brickFrom[row - 1];
            const int32_t edge = bevel_;
            Fill(picture, cell, all, Shown(Shade(index)));
            Fill(picture, {left, brickTop, side, tall}, cell, Shown(Blend(colour, 0, 30)));
            Fill(picture, {left, brickTop, side - edge, tall - edge}, cell, Shown(Blend(colour, 0xFFFFFF, 50)));
            Fill(picture, {left + edge, brickTop + edge, side - 2 * edge, tall - 2 * edge}, cell, Shown(colour));
        }
    }
    for (const Rect& rect : rects_) Fill(picture, rect.area, all, rect.colour);
    if (state.covered) Fill(picture, coverArea_, all, cover_.colour);
    if (windowDrawn_) {
        Fill(picture, state.window, all, WINDOW_FACE);
        Fill(picture, state.vacated, all, WINDOW_FACE);
    }
}

Colour ScriptedScreen::CellPixel(Colour colour, ScreenPoint cell, int32_t x, int32_t y) const {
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

PointerChoice ScriptedScreen::ReadPointer(FuzzInput& input) const {
    PointerChoice choice;
    choice.kind = input.Byte();
    if ((choice.kind & 0xF0) == 0xA0 || choice.kind % 4 == 2) {
        choice.first = input.Byte();
        choice.second = input.Byte();
    } else if (choice.kind % 4 == 3) {
        choice.anywhere = {input.InRange(-64, width + 64), input.InRange(-64, height + 64)};
    }
    return choice;
}

std::optional<ScreenPoint> ScriptedScreen::Pointer(const PointerChoice& choice) const {
    const ScreenPoint origin = GridOrigin();
    const ScreenPoint dot = {origin.x - frame_ / 2, origin.y - frame_ / 2};
    if ((choice.kind & 0xF0) != 0xA0) {
        switch (choice.kind % 4) {
            case 0:
                return std::nullopt;
            case 1:
                return dot;
            case 2:
                return ScreenPoint{origin.x - choice.first % 32, origin.y - choice.second % 32};
            default:
                return choice.anywhere;
        }
    }
    // Near the board but off the red dot, on the page where it is now.
    const int32_t a = choice.first;
    const int32_t b = choice.second;
    const int32_t left = origin.x - frame_;
    const int32_t top = origin.y - frame_;
    const int32_t right = left + frameAcross_;
    const int32_t bottom = top + frameDown_;
    const int32_t frame = std::max(frame_, 1);
    const int32_t pitch = std::max(game::Snap(25, scale_), 1);
    const auto along = [](int32_t from, int32_t length, int32_t share) { return from + share * length / 256; };
    switch (choice.kind & 0x0F) {
        case 0:  // a few pixels beside the dot, any way
            return ScreenPoint{dot.x + a % 11 - 5, dot.y + b % 11 - 5};
        case 1:  // on the pink strip
            return ScreenPoint{along(left, frameAcross_, a), top - pink_ + b % std::max(pink_, 1)};
        case 2:  // on the frame's top edge
            return ScreenPoint{along(left, frameAcross_, a), top + b % frame};
        case 3:  // on its left edge
            return ScreenPoint{left + a % frame, along(top, frameDown_, b)};
        case 4:  // on its right edge
            return ScreenPoint{right - 1 - a % frame, along(top, frameDown_, b)};
        case 5:  // on its bottom edge
            return ScreenPoint{along(left, frameAcross_, a), bottom - 1 - b % frame};
        case 6:    // on a brick, the first from a chosen cell on
        case 7: {  // on an empty cell
            const int32_t from = Index(1 + a % COLUMNS, 1 + b % ROWS);
            int32_t cell = from;
            for (int32_t i = 0; i < COLUMNS * ROWS; ++i) {
                const int32_t at = (from + i) % (COLUMNS * ROWS);
                if (reference::IsBrick(shown_.cells[at]) == ((choice.kind & 0x0F) == 6)) {
                    cell = at;
                    break;
                }
            }
            const int32_t column = cell % COLUMNS;
            const int32_t row = cell / COLUMNS;
            return ScreenPoint{origin.x + (across_.edges[column] + across_.edges[column + 1]) / 2,
                               origin.y + (down_.edges[row] + down_.edges[row + 1]) / 2};
        }
        case 8:   // near the frame's top-left corner
        case 9:   // top-right
        case 10:  // bottom-left
        case 11:  // bottom-right
            return ScreenPoint{((choice.kind & 1) != 0 ? right : left) + a % 33 - 16,
                               ((choice.kind & 2) != 0 ? bottom : top - pink_) + b % 33 - 16};
        case 12:  // within a cell pitch left of the page's board
            return ScreenPoint{left - 1 - a % pitch, along(top - pink_, frameDown_ + pink_, b)};
        case 13:  // right of it
            return ScreenPoint{right + a % pitch, along(top - pink_, frameDown_ + pink_, b)};
        case 14:  // above it
            return ScreenPoint{along(left, frameAcross_, a), top - pink_ - 1 - b % pitch};
        default:  // below it
            return ScreenPoint{along(left, frameAcross_, a), bottom + b % pitch};
    }
}

void ScriptedScreen::Click(ScreenPoint at, int64_t nowMs) {
    const int32_t number = clicks_++;
    if (cover_.beforeClick && number + 1 == cover_.afterClick) ShowCover(nowMs);
    Take(number, at, nowMs);
    AfterClick(number + 1, nowMs);
    CatchUp(nowMs);
}

void ScriptedScreen::AfterClick(int32_t number, int64_t nowMs) {
    if (number == move_.afterClick) {
        shown_.shift = {shown_.shift.x + move_.by.x, shown_.shift.y + move_.by.y};
    }
    if (!cover_.beforeClick && number == cover_.afterClick) ShowCover(nowMs);
    if (number == removeAfterClick_) shown_.boardGone = true;
}

void ScriptedScreen::ShowCover(int64_t nowMs) {
    // Another program's window over the cells chosen, where the page is now.
    const ScreenPoint origin = GridOrigin();
    const int32_t left = origin.x + across_.edges[cover_.firstCell.x - 1];
    const int32_t top = origin.y + down_.edges[cover_.firstCell.y - 1];
    coverArea_ = {left, top, origin.x + across_.edges[cover_.lastCell.x] - left,
                  origin.y + down_.edges[cover_.lastCell.y] - top};
    shown_.covered = true;
    coverUntilMs_ = nowMs + cover_.ms;
}

void ScriptedScreen::Take(int32_t number, ScreenPoint at, int64_t nowMs) {
    if ((lostClicks_ >> (number % 6) & 1) != 0) return;
    if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) return;
    // Another window takes it: the main window on top of everything, then the cover, then the rest.
    if (windowDrawn_ && shown_.window.Contains(at)) return;
    if (shown_.covered && coverArea_.Contains(at)) {
        coverTook_ = number + 1;
        return;
    }
    if (Covered(at)) return;
    if (shown_.boardGone) return;
    const ScreenPoint cell = CellAt(at);
    if (cell.x == 0 || !reference::IsShade(truth_[Index(cell.x, cell.y)])) return;

    // The game's own walk, over the colours the game holds; the rule a brick's colour obeys is the
    // reference's, not the tool's.
    const game::FewCells bricks = game::RemovedByClick({cell.x, cell.y}, [this](game::Cell at) {
        const Colour colour = truth_[Index(at.column, at.row)];
        return reference::IsBrick(colour) ? colour : Colour{0};
    });
    Removal removed{nowMs + lagMs_, {}, 0};
    for (const game::Cell brick : bricks) removed.cells[removed.count++] = Index(brick.column, brick.row);
    for (int32_t i = 0; i < removed.count; ++i) truth_[removed.cells[i]] = Shade(removed.cells[i]);
    if (removed.count != 0) pending_.push_back(removed);
}

void ScriptedScreen::MoveWindow(int32_t left, int64_t nowMs) {
    if (windowDrawn_) {
        shown_.vacated = shown_.window;
        vacatedUntilMs_ = nowMs + lagMs_;
    }
    shown_.window.left = left;
    CatchUp(nowMs);
}

void ScriptedScreen::CatchUp(int64_t nowMs) {
    if (nowMs >= vacatedUntilMs_ && shown_.vacated.width != 0) shown_.vacated = {};
    if (shown_.covered && nowMs >= coverUntilMs_) shown_.covered = false;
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

void ScriptedScreen::AtPump(int64_t pump) {
    for (const Repaint& repaint : repaints_) {
        if (repaint.pump != pump) continue;
        truth_[repaint.cell] = repaint.colour;
        shown_.cells[repaint.cell] = repaint.colour;
    }
}
