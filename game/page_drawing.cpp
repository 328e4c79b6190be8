#include "page_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace game {

namespace {

constexpr int PICTURE_WIDTH = 192;
constexpr int PICTURE_HEIGHT = 155;

Rgb Blend(Rgb colour, Rgb toward, int percent) {
    Rgb result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int from = static_cast<int>((colour >> shift) & 0xFF);
        const int to = static_cast<int>((toward >> shift) & 0xFF);
        result |= static_cast<Rgb>(from + (to - from) * percent / 100) << shift;
    }
    return result;
}

// A 5 x 7 pixel font for the header's title, one string per row, '#' for a set pixel.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

constexpr std::array<Glyph, 13> GLYPHS = {{
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
}};

// Draws a rectangle given in page pixels from `at`, a screen point where page pixel (0, 0) falls.
void FillPage(Canvas& canvas, Point at, double left, double top, double width, double height, double scale,
              Rgb colour) {
    const int x0 = at.x + Snap(left, scale);
    const int y0 = at.y + Snap(top, scale);
    canvas.Fill({x0, y0, at.x + Snap(left + width, scale) - x0, at.y + Snap(top + height, scale) - y0}, colour);
}

// Title letters in blocks of `block` page pixels, from page point (left, top) relative to `at`.
void DrawTitle(Canvas& canvas, Point at, double left, double top, std::string_view text, int block, double scale,
               Rgb colour) {
    for (char letter : text) {
        const auto glyph =
            std::find_if(GLYPHS.begin(), GLYPHS.end(), [&](const Glyph& g) { return g.letter == letter; });
        if (glyph != GLYPHS.end()) {
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (glyph->rows[row][column] == '#') {
                        FillPage(canvas, at, left + column * block, top + row * block, block, block, scale, colour);
                    }
                }
            }
        }
        left += 6 * block;
    }
}

// A raised square brick at page pixels (left, top) relative to `at`, `side` page pixels wide: the
// darker box whole, the lighter box over all but its bottom and right edges, and the exact brick
// colour across its middle, the cell centre included. The bevel is one eighth of the side and a
// pixel. Each box's edges are snapped on their own, as a browser snaps nested boxes.
void DrawPageBrick(Canvas& canvas, Point at, double left, double top, int side, double scale, Rgb colour) {
    const int edge = side / 8 + 1;
    FillPage(canvas, at, left, top, side, side, scale, Blend(colour, 0, 30));
    FillPage(canvas, at, left, top, side - edge, side - edge, scale, Blend(colour, PAGE_WHITE, 50));
    FillPage(canvas, at, left + edge, top + edge, side - 2 * edge, side - 2 * edge, scale, colour);
}

// The red dot: the page pixels within sqrt(10) of the notch's centre, as three boxes, placed from
// the origin, which the notch's bottom-right corner touches.
void DrawDot(Canvas& canvas, Point origin, double scale) {
    const double centre = -FRAME / 2.0;
    FillPage(canvas, origin, centre - 3, centre - 1, 7, 3, scale, DOT_RED);
    FillPage(canvas, origin, centre - 2, centre - 2, 5, 5, scale, DOT_RED);
    FillPage(canvas, origin, centre - 1, centre - 3, 3, 7, scale, DOT_RED);
}

void DrawHeader(Canvas& canvas, Rect page, double scale) {
    canvas.Fill({page.left, page.top, page.width, Snap(HEADER_HEIGHT, scale)}, HEADER_TEAL);
    // The logo: four small bricks in a square, in the colours of the program's icon.
    const Point at{page.left, page.top};
    const std::array<Rgb, 4> logoColours = {BRICK_COLOURS[0], BRICK_COLOURS[9], BRICK_COLOURS[9],
                                            BRICK_COLOURS[3]};
    for (int i = 0; i < 4; ++i) {
        DrawPageBrick(canvas, at, 10 + (i % 2) * 14, 8 + (i / 2) * 14, 13, scale, logoColours[i]);
    }
    DrawTitle(canvas, at, 48, 15, "TILVORN PRACTICE BOARD", 2, scale, TITLE_WHITE);
}

// Where the k-th cell edge from the origin falls, k from 0 to the count of cells.
int CellEdge(int k, double scale) {
    return Snap(k * PITCH, scale);
}

// The cell index, from 1, whose snapped span holds `offset` pixels from the origin; 0 outside
// `cells` cells.
int CellIndexAt(int offset, int cells, double scale) {
    if (offset < 0 || offset >= CellEdge(cells, scale)) return 0;
    int k = std::clamp(static_cast<int>(offset / (PITCH * scale)), 0, cells - 1);
    while (k > 0 && CellEdge(k, scale) > offset) --k;
    while (k + 1 < cells && CellEdge(k + 1, scale) <= offset) ++k;
    return k + 1;
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb fill, const DisplayProfile* profile)
    : width(width), height(height), profile_(profile) {
    pixels.assign(static_cast<size_t>(width) * height, Shown(fill));
}

bool Canvas::Contains(Point point) const {
    return point.x >= 0 && point.y >= 0 && point.x < width && point.y < height;
}

Rgb Canvas::At(Point point) const {
    return pixels[static_cast<size_t>(point.y) * width + point.x];
}

void Canvas::Set(Point point, Rgb colour) {
    if (Contains(point)) pixels[static_cast<size_t>(point.y) * width + point.x] = Shown(colour);
}

void Canvas::Fill(Rect rect, Rgb colour) {
    colour = Shown(colour);
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.left + rect.width, width);
    const int bottom = std::min(rect.top + rect.height, height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) pixels[static_cast<size_t>(y) * width + x] = colour;
    }
}

void Canvas::ShowThrough(const DisplayProfile* profile) {
    if (profile != profile_) shown_.clear();
    profile_ = profile;
}

Rgb Canvas::Shown(Rgb colour) {
    if (!profile_) return colour;
    const auto [kept, added] = shown_.try_emplace(colour, 0);
    if (added) kept->second = profile_->Show(colour);
    return kept->second;
}

int Snap(double pagePixels, double scale) {
    return static_cast<int>(std::lround(pagePixels * scale));
}

Rect PageBounds(Point origin, double scale) {
    const int frame = Snap(FRAME, scale);
    const int top = origin.y - frame - Snap(PINK_HEIGHT, scale) - Snap(HEADER_HEIGHT, scale);
    const int left = origin.x - frame - Snap(PAGE_SIDE, scale);
    return {left, top, origin.x + CellEdge(COLUMNS, scale) + frame + Snap(PAGE_SIDE, scale) - left,
            origin.y + CellEdge(ROWS, scale) + frame + Snap(PAGE_BOTTOM, scale) - top};
}

Point MarkedPoint(Point origin, double scale) {
    const int halfFrame = Snap(FRAME / 2.0, scale);
    return {origin.x - halfFrame, origin.y - halfFrame};
}

Rect PictureBounds(Point origin) {
    const Rect page = PageBounds(origin);
    return {page.left, page.top, PICTURE_WIDTH, PICTURE_HEIGHT};
}

Point CellCentre(Point origin, Cell cell, double scale) {
    return {origin.x + static_cast<int>(std::floor((cell.column - 0.5) * PITCH * scale)),
            origin.y + static_cast<int>(std::floor((cell.row - 0.5) * PITCH * scale))};
}

Cell CellAt(Point origin, Point point, double scale) {
    const int column = CellIndexAt(point.x - origin.x, COLUMNS, scale);
    const int row = CellIndexAt(point.y - origin.y, ROWS, scale);
    if (column == 0 || row == 0) return {};
    return {column, row};
}

Rgb ShadeOf(Cell cell) {
    return (cell.column + cell.row) % 2 == 0 ? SHADE_LIGHT : SHADE_DARK;
}

Rgb CentreColour(const Board& board, Cell cell) {
    const int colour = board.ColourAt(cell);
    return colour != 0 ? BRICK_COLOURS[colour - 1] : ShadeOf(cell);
}

void DrawCell(Canvas& canvas, Point origin, const Board& board, Cell cell, double scale) {
    const int left = origin.x + CellEdge(cell.column - 1, scale);
    const int top = origin.y + CellEdge(cell.row - 1, scale);
    canvas.Fill({left, top, origin.x + CellEdge(cell.column, scale) - left, origin.y + CellEdge(cell.row, scale) - top},
                ShadeOf(cell));
    if (const int colour = board.ColourAt(cell); colour != 0) {
        DrawPageBrick(canvas, origin, (cell.column - 1) * PITCH + 1, (cell.row - 1) * PITCH + 1, PITCH - 2, scale,
                      BRICK_COLOURS[colour - 1]);
    }
}

void DrawPage(Canvas& canvas, Point origin, const Board& board, double scale) {
    const Rect page = PageBounds(origin, scale);
    canvas.Fill(page, PAGE_WHITE);
    DrawHeader(canvas, page, scale);

    const int frame = Snap(FRAME, scale);
    const int pink = Snap(PINK_HEIGHT, scale);
    const int frameLeft = origin.x - frame;
    const int frameTop = origin.y - frame;
    const int frameWidth = CellEdge(COLUMNS, scale) + 2 * frame;
    canvas.Fill({frameLeft, frameTop - pink, frameWidth, pink}, PINK);
    canvas.Fill({frameLeft, frameTop, frameWidth, CellEdge(ROWS, scale) + 2 * frame}, SHADE_LIGHT);
    canvas.Fill({frameLeft, frameTop, frame, frame}, PINK);
    DrawDot(canvas, origin, scale);

    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= COLUMNS; ++column) DrawCell(canvas, origin, board, {column, row}, scale);
    }
}

}  // namespace game
