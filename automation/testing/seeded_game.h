#pragma once

#include <cstdint>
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

// One whole game of the automation against the live board: the pointer on the red dot, a start,
// and a stop once a whole pass has gone by without a click, since the board cannot change after that.
struct SeededGame {
    static constexpr int32_t SCREEN_WIDTH = 1280;
    static constexpr int32_t SCREEN_HEIGHT = 800;
    static constexpr game::Point ORIGIN = {40, 90};

    SeededGame(uint32_t seed, std::u16string intervalText);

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
