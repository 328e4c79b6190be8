#pragma once

#include <unordered_map>
#include <vector>

#include "display_profiles.h"
#include "game_rules.h"

// How the game's page looks around its board, drawn into a plain pixel canvas so that the tests'
// live board, the practice board and the board picture show exactly the same pixels.
//
// The page is laid out in page pixels (a browser's CSS pixels) and drawn at a scale: every length
// times the scale, each box's edges snapped to whole screen pixels, as a browser draws a page at
// its device pixel ratio. At scale 1 a page pixel is a screen pixel.
//
// The board origin is the top-left pixel of the grid. The grid is framed by a light margin on
// every side except at the top-left corner, where a notch in the pink strip's colour holds the
// red dot. From any point of the notch, the first light pixel to the right lies at the origin's x
// (the top margin begins there) and the first light pixel below lies at the origin's y (the left
// margin begins there).
namespace game {

inline constexpr Rgb SHADE_LIGHT = MakeRgb(247, 247, 247);
inline constexpr Rgb SHADE_DARK = MakeRgb(237, 237, 237);
inline constexpr Rgb PAGE_WHITE = MakeRgb(255, 255, 255);
inline constexpr Rgb PINK = MakeRgb(255, 222, 232);
inline constexpr Rgb DOT_RED = MakeRgb(230, 0, 0);
inline constexpr Rgb HEADER_TEAL = MakeRgb(28, 92, 110);
inline constexpr Rgb TITLE_WHITE = MakeRgb(240, 248, 250);

inline constexpr int PITCH = 25;
inline constexpr int GRID_WIDTH = COLUMNS * PITCH;
inline constexpr int GRID_HEIGHT = ROWS * PITCH;
inline constexpr int FRAME = 8;         // the light margin, and the notch's side
inline constexpr int PINK_HEIGHT = 12;  // the strip along the top of the board
inline constexpr int HEADER_HEIGHT = 44;
inline constexpr int PAGE_SIDE = 24;    // white page beside the frame, left and right
inline constexpr int PAGE_BOTTOM = 16;  // white page below the frame

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Page pixels to screen pixels at `scale`, rounded to the nearest whole pixel: where a box's edge
// falls when the page is drawn at that scale.
int Snap(double pagePixels, double scale);

// A picture of width x height pixels; drawing outside it is clipped. Drawn through a display
// profile, every colour is stored as the profile shows it, as a colour-managed browser shows every
// colour of its page; with none, as it is.
struct Canvas {
    Canvas(int width, int height, Rgb fill, const DisplayProfile* profile = nullptr);

    bool Contains(Point point) const;
    Rgb At(Point point) const;
    void Set(Point point, Rgb colour);
    void Fill(Rect rect, Rgb colour);

    // What is drawn from now on passes `profile` (none: the exact colours).
    void ShowThrough(const DisplayProfile* profile);
    const DisplayProfile* Profile() const { return profile_; }

    // The colour stored for a colour drawn.
    Rgb Shown(Rgb colour);

    int width;
    int height;
    std::vector<Rgb> pixels;  // row by row from the top-left corner

private:
    const DisplayProfile* profile_ = nullptr;
    std::unordered_map<Rgb, Rgb> shown_;  // the profile's conversions so far: a page has few colours
};

// The whole page, header to bottom margin, for a board at `origin`.
Rect PageBounds(Point origin, double scale = 1.0);

// The centre of the red dot, where the user rests the pointer.
Point MarkedPoint(Point origin, double scale = 1.0);

// The page's top-left part that the tool's window shows as its board picture.
Rect PictureBounds(Point origin);

// The pixel that holds the cell's centre.
Point CellCentre(Point origin, Cell cell, double scale = 1.0);

// The cell under `point`, or {0, 0} off the grid.
Cell CellAt(Point origin, Point point, double scale = 1.0);

// An empty cell's shade: the light one where column + row is even, the dark one elsewhere.
Rgb ShadeOf(Cell cell);

// What a cell's centre pixel shows at any scale: its brick's colour, or its shade when empty.
Rgb CentreColour(const Board& board, Cell cell);

void DrawPage(Canvas& canvas, Point origin, const Board& board, double scale = 1.0);
void DrawCell(Canvas& canvas, Point origin, const Board& board, Cell cell, double scale = 1.0);

}  // namespace game
