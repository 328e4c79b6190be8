#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "display_profiles.h"
#include "fuzz_input.h"
#include "screen_picture.h"
#include "screen_types.h"

// What changes on the fuzzed screen: the grid's cells as shown, row by row from cell (1, 1), the
// main window's rectangle, where the window lay before it moved until the page has repainted there,
// how far the page has moved, whether the cover lies over it, and whether the board has gone from
// it. A look keeps a copy of it, which serves the same pixels a copy of the looked-at region would,
// without copying millions of pixels at every look.
struct ScreenState {
    std::array<Colour, 23 * 15> cells{};
    ScreenRect window;
    ScreenRect vacated;
    ScreenPoint shift;  // the page's move from where it was drawn first
    bool covered = false;
    bool boardGone = false;
};

// Where a start finds the pointer, as the input chose it; worked out against the page where it is
// when the start comes.
struct PointerChoice {
    uint8_t kind = 0;
    uint8_t first = 0;
    uint8_t second = 0;
    ScreenPoint anywhere;
};

// A screen that the input describes, mostly just big enough for the page and a margin around it (a
// search captures most of the screen, and a larger one costs only time), one input in eight as
// large as the input says, up to 2560 x 1600; a look at it takes the input's 1 to 17 ms. On it a
// page colour; a grid of 23 x 15 cells drawn at a scale, its cell edges snapped to whole pixels as
// a browser draws the game's page, optionally framed by the page's light margin with the pink
// notch at its top-left corner, and its bricks flat or raised; rectangles of other windows over
// it; the main window on top of everything, drawn or not. The grid holds a repeating pattern of
// cells or a dealt board. The page's colours may show through a monotone transform of each
// channel, as a colour-managed browser or a clipped HDR capture shows them; two colours may then
// show as one.
//
// The game behind the grid plays by its rule: a click on an empty cell removes every colour met at
// least twice among its four nearest bricks. It takes a click at once, unless the input loses it or
// another window lies over the point, and shows what it removed after the input's lag; where a
// drawn main window moved away, the page shows again after that lag too. Someone else may repaint a
// cell at a chosen pump. Right after chosen clicks, the page may move by an offset, another window
// may cover part of the grid for a while (or come just before a chosen click, too late for the
// look it was decided from, and take it), and the board may go from the page for good.
class ScriptedScreen {
public:
    explicit ScriptedScreen(FuzzInput& input);

    // What `state` shows at (x, y); off the screen, the invalid colour.
    Colour At(const ScreenState& state, int32_t x, int32_t y) const;
    // What `state` shows over `region`, into `picture` as a capture keeps it: the part the screen
    // covers. Painted a band of rows at a time, the first row of each band box by box, back to front,
    // and copied down the band, so that a capture of most of the screen costs what copying its
    // memory costs.
    void Paint(const ScreenState& state, ScreenRect region, ScreenPicture& picture) const;
    const ScreenState& Live() const { return shown_; }

    // Reads where a start finds the pointer: kept where it is, on the red dot, a little above and
    // left of the grid, anywhere on or near the screen, or (for the kinds 0xA0 to 0xAF) near the
    // board but off the dot: a few pixels beside it, on the pink strip or the frame, on a brick or an
    // empty cell, near each corner, or within a cell pitch outside each side.
    PointerChoice ReadPointer(FuzzInput& input) const;
    // Where the choice puts the pointer now; nothing to keep it where it is.
    std::optional<ScreenPoint> Pointer(const PointerChoice& choice) const;

    void Click(ScreenPoint at, int64_t nowMs);
    // Shows every removal and repaint due by `nowMs`, and takes the cover away when its time is up.
    void CatchUp(int64_t nowMs);
    // Applies the repaints of the `pump`-th pump, counting from 1.
    void AtPump(int64_t pump);
    void MoveWindow(int32_t left, int64_t nowMs);

    double DisplayScale() const { return displayScale_; }
    // How long a look at the screen takes, 1 to 17 ms: a capture that costs up to a display frame.
    int32_t LookMs() const { return lookMs_; }
    ScreenRect WindowRect() const { return shown_.window; }
    // The grid's origin where the page is now.
    ScreenPoint GridOrigin() const { return {gridOrigin_.x + shown_.shift.x, gridOrigin_.y + shown_.shift.y}; }
    double GridScale() const { return scale_; }
    int32_t Clicks() const { return clicks_; }
    // Whether the cover took the latest click.
    bool CoverTookLatestClick() const { return clicks_ != 0 && coverTook_ == clicks_; }
    // The colour the screen shows for the page's colour `colour`.
    Colour Shown(Colour colour) const;
    // Whether the input transforms the page's colours, moves, covers or removes its board.
    bool Transformed() const { return transformed_; }
    int32_t PageEvents() const;
    // Whether the transform keeps every brick colour nearer to itself in CIELAB than to any other
    // brick colour.
    bool BricksKeepTheirNames() const { return bricksKeepNames_; }
    // Whether `state` shows the page's board at `origin` and `scale` with every sample point outside
    // `hidden` and on the screen showing its cell as the page draws it, and each of those cells
    // holding a shade or a brick of the game's.
    bool ShowsPageBoard(const ScreenState& state, ScreenPoint origin, double scale, ScreenRect hidden) const;

    // The cell, from 1, whose snapped span holds the screen point (x, y) of the page where it is now;
    // {0, 0} off the grid.
    ScreenPoint CellAt(ScreenPoint point) const;

    const int32_t width;
    const int32_t height;

    // The main window's face, which no board shows.
    static constexpr Colour WINDOW_FACE = 0xF0F0F0;

private:
    // The screen's size, the look's time, the page's colour, its layout byte, the grid's origin and
    // the page's scale: the first bytes of an input.
    struct Geometry {
        int32_t width = 1;
        int32_t height = 1;
        int32_t lookMs = 1;
        Colour page = 0;
        uint8_t layout = 0;
        ScreenPoint origin;
        double scale = 1.0;
    };
    static Geometry ReadGeometry(FuzzInput& input);
    ScriptedScreen(FuzzInput& input, const Geometry& geometry);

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
    // What happens to the page right after the `afterClick`-th click; 0 for never.
    struct PageMove {
        int32_t afterClick = 0;
        ScreenPoint by;
    };
    struct PageCover {
        int32_t afterClick = 0;
        int32_t ms = 0;
        ScreenPoint firstCell;  // column and row
        ScreenPoint lastCell;
        Colour colour = 0;
        bool beforeClick = false;  // it comes just before the click `afterClick` instead of after it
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

    void ReadTransform(FuzzInput& input);
    // A transform of each channel on its own, by the kind byte's low two bits.
    void ReadChannelCurves(uint8_t kind, FuzzInput& input);
    void ReadPageEvents(FuzzInput& input);
    // The game takes the click numbered `number` from 0, or another window does, or nobody.
    void Take(int32_t number, ScreenPoint at, int64_t nowMs);
    // What happens to the page right after its `number`-th click, counting from 1.
    void AfterClick(int32_t number, int64_t nowMs);
    void ShowCover(int64_t nowMs);
    // The cell whose span holds the page's own point (x, y), drawn where the page was first.
    ScreenPoint PageCellAt(int32_t x, int32_t y) const;
    Colour PagePixel(int32_t x, int32_t y, const ScreenState& state) const;
    // The rows of `all` where some box of `state` begins or ends, its top and bottom among them,
    // in order: every row from one up to the next looks alike.
    std::vector<int32_t> RowBands(const ScreenState& state, ScreenRect all) const;
    // Paints the one row that `row` covers, box by box.
    void PaintRow(const ScreenState& state, ScreenPicture& row) const;
    Colour CellPixel(Colour colour, ScreenPoint cell, int32_t x, int32_t y) const;
    Colour Shade(int32_t cell) const;
    bool Covered(ScreenPoint point) const;

    Colour page_;
    int32_t lookMs_;
    ScreenPoint gridOrigin_;  // where the page was drawn first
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
    bool transformed_ = false;
    bool bricksKeepNames_ = true;
    std::array<std::array<uint8_t, 256>, 3> channels_{};  // red, green, blue
    std::optional<game::DisplayProfile> wide_;            // a display that mixes the channels instead
    mutable std::unordered_map<Colour, Colour> wideShown_;
    PageMove move_;
    PageCover cover_;
    int32_t removeAfterClick_ = 0;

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
    ScreenRect coverArea_;  // where the cover lies once it came
    std::vector<Removal> pending_;
    int64_t vacatedUntilMs_ = 0;
    int64_t coverUntilMs_ = 0;
    int32_t clicks_ = 0;
    int32_t coverTook_ = 0;  // the number, from 1, of the latest click the cover took
};
