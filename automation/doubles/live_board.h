#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "display_profiles.h"
#include "game_rules.h"
#include "page_drawing.h"
#include "recording_screen.h"

// A game page drawn onto a RecordingScreen at a scale that plays by the game's rule: a click on an
// empty cell removes every colour met at least twice among its four nearest bricks. The game takes
// the click at once; the page shows it `lagMs` of the screen's time later (at once by default), as
// a browser shows a click a frame or more late. Of the clicks that land on its page, one that
// removes nothing, or lands on a brick or off the grid, is a miss; clicks elsewhere on the screen
// are not its own. Drawn through a display profile, the page shows every colour as a
// colour-managed browser on a display with that profile does (the screen's canvas draws through
// it from then on); with none, the exact colours.
class LiveBoard {
public:
    struct Click {
        game::Cell cell;  // {0, 0} off the grid
        ScreenPoint at;
        int removed;
    };

    LiveBoard(RecordingScreen& screen, game::Point origin, const game::Board& board, double scale = 1.0,
              int32_t lagMs = 0, const game::DisplayProfile* profile = nullptr);

    const game::Board& Board() const { return board_; }
    game::Point Origin() const { return origin_; }
    double Scale() const { return scale_; }
    ScreenPoint MarkedPoint() const;
    const std::vector<Click>& Clicks() const { return clicks_; }
    std::vector<game::Cell> ClickedCells() const;  // the cells of Clicks(), in their order
    int Misses() const;
    int Removed() const;

    // Takes a brick away as another player would, shown at once.
    void RemoveBrick(game::Cell cell);

    // Right after the `clicks`-th click on its page, the page moves by `offset` screen pixels, as a
    // page that a banner pushes down, that is scrolled, or whose browser window is dragged: its
    // pixels are drawn again there, what it left shows the screen's background, and from then on
    // it takes clicks, shows them and reports its origin and red dot at the new place.
    void MoveAfter(int clicks, game::Point offset);
    // Right after the `clicks`-th click on its page, another program's window (a screen overlay in
    // game::COVER_SLATE) lies over the middle third of the grid, game::CoverBounds, for `ms` of the
    // screen's time. A click on it is the window's: the board never sees it.
    void CoverAfter(int clicks, int32_t ms);
    // The same window, come too late for the look a click was decided from: just before the first
    // click after the `clicks`-th whose cell and every brick that click removes lie under it. It
    // takes that click, and hides the bricks as their removal would.
    void CoverBeforeClick(int clicks, int32_t ms);
    // After its `clicks`-th click the page takes none of the next `forClicks` clicks (by default none
    // any more), as a game whose time ran out, a page that hangs or one that a dialog of the browser
    // lies over: it goes on showing the board as it was, and such a click removes nothing (it is
    // kept in Clicks(), removing 0). Each call adds a stretch.
    void FreezeAfter(int clicks, int forClicks = INT_MAX);
    // The clicks that landed on a cover instead of the page, in their order.
    const std::vector<ScreenPoint>& CoverClicks() const { return coverClicks_; }
    // What the page will show at `at` once it has shown every click it has taken; `shown` where no
    // click it has yet to show changes that point.
    Colour ShownOnceRepainted(ScreenPoint at, Colour shown) const;

private:
    struct Repaint {
        int64_t dueMs;
        std::vector<game::Cell> cells;
    };

    void Apply(ScreenPoint at);
    void ShowDue(int64_t nowMs);
    void MoveOrCoverAfterClick();
    void ShowCover();
    bool TakenWholeByCover(ScreenPoint at) const;
    void MovePage();

    RecordingScreen& screen_;
    game::Point origin_;
    game::Board board_;
    double scale_;
    int32_t lagMs_;
    std::vector<Click> clicks_;
    std::vector<Repaint> pending_;
    size_t moveAfter_ = 0;  // 0: the page stays put
    game::Point moveBy_;
    size_t coverAfter_ = 0;  // 0: nothing covers the page
    int32_t coverMs_ = 0;
    bool coverBeforeClick_ = false;
    bool coverCame_ = false;
    std::vector<ScreenPoint> coverClicks_;
    struct Freeze {
        size_t after;
        size_t count;
    };
    std::vector<Freeze> freezes_;
};
