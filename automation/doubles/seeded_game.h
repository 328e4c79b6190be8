#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board_model.h"
#include "live_board.h"
#include "probe_slots.h"
#include "recording_screen.h"
#include "run_state.h"

// A pass pumps at most once per probe step, cell and column, and once at its end; a stretch of
// two passes' pumps without a click therefore holds a whole pass without one, after which an
// unchanging board sees no click again.
inline constexpr int64_t MOST_PUMPS_PER_PASS =
    int64_t{BOARD_COLUMNS} * BOARD_ROWS * (1 + (BOARD_ROWS - 1) + (BOARD_COLUMNS - 1)) + BOARD_COLUMNS + 1;

// How a seeded game is set up beyond its deal.
struct GameSetup {
    double scale = 1.0;           // the page's scale on the screen
    double displayScale = 1.0;    // what the screen reports as its display scale
    int32_t lagMs = 0;            // how late the page shows a click
    bool planned = false;         // the player's choice of the planned run
    bool readsLive = false;       // the screen read pixel by pixel: looks change nothing
    bool removalsUnseen = false;     // checks see a click's bricks gone at once: no removal is awaited
    bool windowOverBoard = false;  // the main window starts over the board's right part
    int32_t exposeLagMs = 0;       // how late the board shows again where the window lay
    int32_t moveAfterClicks = 0;   // 0: the page stays put; else it moves right after this click
    game::Point moveBy;            // by so many screen pixels
    int32_t coverAfterClicks = 0;  // 0: nothing covers the page; else a cover comes after this click
    int32_t coverMs = 0;           // and lies over the board for so long of the screen's time
    bool coverTakesClick = false;  // the cover comes instead just before a later click, and takes it
                                   // (LiveBoard::CoverBeforeClick)
    // Stretches of clicks the page does not take: after the click `afterClicks`, the next
    // `forClicks` (LiveBoard::FreezeAfter).
    struct Freeze {
        int afterClicks;
        int forClicks = INT_MAX;
    };
    std::vector<Freeze> freezes;
    const game::DisplayProfile* profile = nullptr;  // the display's colour profile; none: exact colours
    std::optional<game::Point> origin;  // where the board lies on the screen; SeededGame::ORIGIN by default
};

// One whole game of the automation against the live board: the pointer on the red dot, a start,
// and, for the column sweep, a stop once a whole pass has gone by without a click, since the board
// cannot change after that. A planned run ends by itself.
struct SeededGame {
    // The screen at 100 %; a page drawn larger gets a screen as many times larger.
    static constexpr int32_t SCREEN_WIDTH = 1280;
    static constexpr int32_t SCREEN_HEIGHT = 800;
    static constexpr game::Point ORIGIN = {40, 90};

    SeededGame(uint32_t seed, std::u16string intervalText, const GameSetup& setup = {});
    SeededGame(const game::Board& board, std::u16string intervalText, const GameSetup& setup = {});

    // Runs the start hotkey to its end.
    void Play();

    // Passes begun by the sweep, the last, click-free ones included.
    int Passes() const;

    RecordingScreen screen;
    LiveBoard board;
    RunState run;
    ProbeSlots slots;
    int32_t counterAtStop = -1;  // the counter just before the stop reset it
};
