#pragma once

#include <cstdint>
#include <vector>

#include "game_rules.h"
#include "page_drawing.h"
#include "recording_screen.h"

// A game page drawn onto a RecordingScreen that plays by the game's rule: a click on an empty cell
// removes every colour met at least twice among its four nearest bricks, and the page is redrawn
// before the click returns. Of the clicks that land on its page, one that removes nothing, or lands
// on a brick or off the grid, is a miss; clicks elsewhere on the screen are not its own.
class LiveBoard {
public:
    struct Click {
        game::Cell cell;  // {0, 0} off the grid
        ScreenPoint at;
        int removed;
    };

    LiveBoard(RecordingScreen& screen, game::Point origin, const game::Board& board);

    const game::Board& Board() const { return board_; }
    game::Point Origin() const { return origin_; }
    ScreenPoint MarkedPoint() const;
    const std::vector<Click>& Clicks() const { return clicks_; }
    int Misses() const;
    int Removed() const;

private:
    void Apply(ScreenPoint at);

    RecordingScreen& screen_;
    game::Point origin_;
    game::Board board_;
    std::vector<Click> clicks_;
};
