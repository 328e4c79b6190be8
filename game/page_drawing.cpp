#include "page_drawing.h"

#include <algorithm>
#include <array>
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

void DrawTitle(Canvas& canvas, Point at, std::string_view text, int scale, Rgb colour) {
    for (char letter : text) {
        const auto glyph =
            std::find_if(GLYPHS.begin(), GLYPHS.end(), [&](const Glyph& g) { return g.letter == letter; });
        if (glyph != GLYPHS.end()) {
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (glyph->rows[row][column] == '#') {
                        canvas.Fill({at.x + column * scale, at.y + row * scale, scale, scale}, colour);
                    }
                }
            }
        }
        at.x += 6 * scale;
    }
}

// A raised square brick: lighter top and left edges, darker bottom and right edges, and the
// exact brick colour across its middle, the cell centre included.
void DrawBrick(Canvas& canvas, Point topLeft, int size, Rgb colour) {
    const int edge = size / 8 + 1;
    canvas.Fill({topLeft.x, topLeft.y, size, size}, Blend(colour, 0, 30));
    canvas.Fill({topLeft.x, topLeft.y, size - edge, size - edge}, Blend(colour, PAGE_WHITE, 50));
    canvas.Fill({topLeft.x + edge, topLeft.y + edge, size - 2 * edge, size - 2 * edge}, colour);
}

void DrawDot(Canvas& canvas, Point centre) {
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (dx * dx + dy * dy <= 10) canvas.Set({centre.x + dx, centre.y + dy}, DOT_RED);
        }
    }
}

void DrawHeader(Canvas& canvas, Rect page) {
    canvas.Fill({page.left, page.top, page.width, HEADER_HEIGHT}, HEADER_TEAL);
    // The logo: four small bricks in a square, in the colours of the program's icon.
    const Point logo{page.left + 10, page.top + 8};
    const std::array<Rgb, 4> logoColours = {BRICK_COLOURS[0], BRICK_COLOURS[9], BRICK_COLOURS[9],
                                            BRICK_COLOURS[3]};
    for (int i = 0; i < 4; ++i) {
        DrawBrick(canvas, {logo.x + (i % 2) * 14, logo.y + (i / 2) * 14}, 13, logoColours[i]);
    }
    DrawTitle(canvas, {page.left + 48, page.top + 15}, "TILVORN PRACTICE BOARD", 2, TITLE_WHITE);
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

bool Canvas::Contains(Point point) const {
    return point.x >= 0 && point.y >= 0 && point.x < width && point.y < height;
}

Rgb Canvas::At(Point point) const {
    return pixels[static_cast<size_t>(point.y) * width + point.x];
}

void Canvas::Set(Point point, Rgb colour) {
    if (Contains(point)) pixels[static_cast<size_t>(point.y) * width + point.x] = colour;
}

void Canvas::Fill(Rect rect, Rgb colour) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.left + rect.width, width);
    const int bottom = std::min(rect.top + rect.height, height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) pixels[static_cast<size_t>(y) * width + x] = colour;
    }
}

Rect PageBounds(Point origin) {
    const int top = origin.y - FRAME - PINK_HEIGHT - HEADER_HEIGHT;
    return {origin.x - FRAME - PAGE_SIDE, top, GRID_WIDTH + 2 * (FRAME + PAGE_SIDE),
            origin.y + GRID_HEIGHT + FRAME + PAGE_BOTTOM - top};
}

Point MarkedPoint(Point origin) {
    return {origin.x - FRAME / 2, origin.y - FRAME / 2};
}

Rect PictureBounds(Point origin) {
    const Rect page = PageBounds(origin);
    return {page.left, page.top, PICTURE_WIDTH, PICTURE_HEIGHT};
}

Point CellCentre(Point origin, Cell cell) {
    return {origin.x + (cell.column - 1) * PITCH + PITCH / 2, origin.y + (cell.row - 1) * PITCH + PITCH / 2};
}

Cell CellAt(Point origin, Point point) {
    const int dx = point.x - origin.x;
    const int dy = point.y - origin.y;
    if (dx < 0 || dy < 0 || dx >= GRID_WIDTH || dy >= GRID_HEIGHT) return {};
    return {1 + dx / PITCH, 1 + dy / PITCH};
}

void DrawCell(Canvas& canvas, Point origin, const Board& board, Cell cell) {
    const Point topLeft{origin.x + (cell.column - 1) * PITCH, origin.y + (cell.row - 1) * PITCH};
    const bool light = (cell.column + cell.row) % 2 == 0;
    canvas.Fill({topLeft.x, topLeft.y, PITCH, PITCH}, light ? SHADE_LIGHT : SHADE_DARK);
    if (const int colour = board.ColourAt(cell); colour != 0) {
        DrawBrick(canvas, {topLeft.x + 1, topLeft.y + 1}, PITCH - 2, BRICK_COLOURS[colour - 1]);
    }
}

void DrawPage(Canvas& canvas, Point origin, const Board& board) {
    const Rect page = PageBounds(origin);
    canvas.Fill(page, PAGE_WHITE);
    DrawHeader(canvas, page);

    const int frameLeft = origin.x - FRAME;
    const int frameTop = origin.y - FRAME;
    const int frameWidth = GRID_WIDTH + 2 * FRAME;
    canvas.Fill({frameLeft, frameTop - PINK_HEIGHT, frameWidth, PINK_HEIGHT}, PINK);
    canvas.Fill({frameLeft, frameTop, frameWidth, GRID_HEIGHT + 2 * FRAME}, SHADE_LIGHT);
    canvas.Fill({frameLeft, frameTop, FRAME, FRAME}, PINK);
    DrawDot(canvas, MarkedPoint(origin));

    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= COLUMNS; ++column) DrawCell(canvas, origin, board, {column, row});
    }
}

}  // namespace game
