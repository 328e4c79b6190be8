#pragma once

#include <cstdint>
#include <vector>

#include "game_rules.h"
#include "page_drawing.h"
#include "recording_screen.h"

// A game page drawn onto a RecordingScreen at a scale that plays by the game's rule: a click on an
// empty cell removes every colour met at least twice among its four nearest bricks. The game takes
// the click at once; the page shows it `lagMs` of the screen's time later (at once by default), as
// a browser shows a click a frame or more late. Of the clicks that land on its page, one that
// removes nothing, or lands on a brick or off the grid, is a miss; clicks elsewhere on the screen
// are not its own.
class LiveBoard {
public:
    struct Click {
        game::Cell cell;  // {0, 0} off the grid
        ScreenPoint at;
        int removed;
    };

    LiveBoard(RecordingScreen& screen, game::Point origin, const game::Board& board, double scale = 1.0,
              int32_t lagMs = 0);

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

    RecordingScreen& screen_;
    game::Point origin_;
    game::Board board_;
    double scale_;
    int32_t lagMs_;
    std::vector<Click> clicks_;
    std::vector<Repaint> pending_;
};
