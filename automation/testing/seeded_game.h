#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "live_board.h"
#include "probe_slots.h"
#include "recording_screen.h"
#include "run_state.h"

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
