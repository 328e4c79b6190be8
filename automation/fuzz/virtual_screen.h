#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz_input.h"
#include "screen_picture.h"
#include "screen_types.h"

// What changes on the fuzzed screen: the grid's cells as shown, row by row from cell (1, 1), the
// main window's rectangle, and where the window lay before it moved, until the page has repainted
// there. A look keeps a copy of it, which serves the same pixels a copy of the looked-at region
// would, without copying millions of pixels at every look.
struct ScreenState {
    std::array<Colour, 23 * 15> cells{};
    ScreenRect window;
    ScreenRect vacated;
};

// A screen that the input describes: a page colour; a grid of 23 x 15 cells drawn at a scale, its
// cell edges snapped to whole pixels as a browser draws the game's page, optionally framed by the
// page's light margin with the pink notch at its top-left corner, and its bricks flat or raised;
// rectangles of other windows over it; the main window on top of everything, drawn or not. The
// grid holds a repeating pattern of cells or a dealt board.
//
// The game behind the grid plays by its rule: a click on an empty cell removes every colour met at
// least twice among its four nearest bricks. It takes a click at once, unless the input loses it or
// another window lies over the point, and shows what it removed after the input's lag; where a
// drawn main window moved away, the page shows again after that lag too. Someone else may repaint a
// cell at a chosen pump.
class VirtualScreen {
public:
    explicit VirtualScreen(FuzzInput& input);

    // What `state` shows at (x, y); off the screen, the invalid colour.
    Colour At(const ScreenState& state, int32_t x, int32_t y) const;
    // What `state` shows over `region`, into `picture` as a capture keeps it: the part the screen
    // covers. Painted a box at a time, back to front, so that a capture of most of the screen costs
    // what filling its memory costs.
    void Paint(const ScreenState& state, ScreenRect region, ScreenPicture& picture) const;
    const ScreenState& Live() const { return shown_; }

    // Keeps the pointer where it is (nothing), or puts it on the red dot, a little above and left of
    // the grid, or anywhere on or near the screen.
    std::optional<ScreenPoint> Pointer(FuzzInput& input) const;

    void Click(ScreenPoint at, int64_t nowMs);
    // Shows every removal and repaint due by `nowMs`.
    void CatchUp(int64_t nowMs);
    // Applies the repaints of the `pump`-th pump, counting from 1.
    void AtPump(int64_t pump);
    void MoveWindow(int32_t left, int64_t nowMs);

    double DisplayScale() const { return displayScale_; }
    ScreenRect WindowRect() const { return shown_.window; }
    ScreenPoint GridOrigin() const { return gridOrigin_; }
    double GridScale() const { return scale_; }
    int32_t Clicks() const { return clicks_; }

    // The cell, from 1, whose snapped span holds (x, y); {0, 0} off the grid.
    ScreenPoint CellAt(ScreenPoint point) const;

    const int32_t width;
    const int32_t height;

    // The main window's face, which no board shows.
    static constexpr Colour WINDOW_FACE = 0xF0F0F0;

private:
    struct Rect {
        ScreenRect area;
        Colour colour;
    };
    struct Repaint {
        int64_t pump;
        int32_t cell;
        Colour colour;
    };
    struct Removal {
        int64_t dueMs;
        std::array<int32_t, 4> cells;
        int32_t count;
    };
    // Where the page's boxes fall along one axis at the page's scale, worked out once per screen
    // rather than at every pixel read: the cells' snapped edges, and the snapped sides of the
    // brick inside each cell.
    template <int32_t CELLS>
    struct Axis {
        int32_t origin = 0;
        double pitch = 25;
        std::array<int32_t, CELLS + 1> edges{};  // from the origin: cell k spans [edges[k - 1], edges[k])
        std::array<int32_t, CELLS> brickFrom{};  // the brick's first pixel in cell k, from the origin
        std::array<int32_t, CELLS> brickTo{};    // the first pixel past it

        void Place(int32_t at, double scale);
        // The cell, from 1, whose snapped span holds `coordinate`; 0 outside the grid.
        int32_t CellOf(int32_t coordinate) const;
    };

    Colour CellPixel(Colour colour, ScreenPoint cell, int32_t x, int32_t y) const;
    Colour Shade(int32_t cell) const;
    bool Covered(ScreenPoint point) const;

    Colour page_;
    ScreenPoint gridOrigin_;
    double scale_;
    bool framed_;
    bool raised_;
    int32_t lightParity_;
    std::vector<Rect> rects_;
    double displayScale_;
    bool windowDrawn_;
    int32_t lagMs_;
    uint8_t lostClicks_;  // bit n: the clicks numbered n modulo 6 are lost
    std::vector<Repaint> repaints_;

    Axis<23> across_;
    Axis<15> down_;
    int32_t bevel_ = 0;  // a raised brick's bevel
    // The page's light margin around the grid: its width (the notch's side too), the pink strip's
    // height above it, and the margin's outer width and height.
    int32_t frame_ = 0;
    int32_t pink_ = 0;
    int32_t frameAcross_ = 0;
    int32_t frameDown_ = 0;

    std::array<Colour, 23 * 15> truth_{};  // the game's own cells, ahead of what is shown
    ScreenState shown_;
    std::vector<Removal> pending_;
    int64_t vacatedUntilMs_ = 0;
    int32_t clicks_ = 0;
};
