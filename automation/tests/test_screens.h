#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "board_model.h"
#include "probe_slots.h"
#include "recording_screen.h"
#include "run_control.h"
#include "run_state.h"

// Small hand-made screens: a white screen on which the centres of chosen cells of a grid at a
// known origin are painted. Every other cell centre is neither a shade nor a brick, so the sweep
// passes over it with one read and one pump.
inline constexpr ScreenPoint TEST_ORIGIN = {100, 50};
inline constexpr game::Rgb NOT_A_CELL = 0xFFFFFF;
inline constexpr int32_t STOP_ID = STOP_HOTKEY_ID;

// Palette entries 1, 2, 7 and 8, and a colour one unit off entry 1.
inline constexpr Colour BRICK_A = 6711039;
inline constexpr Colour BRICK_B = 26316;
inline constexpr Colour BRICK_C = 52224;
inline constexpr Colour BRICK_D = 39423;
inline constexpr Colour NEAR_A = 6711038;

struct PaintedScreen : RecordingScreen {
    PaintedScreen() : RecordingScreen(800, 500, NOT_A_CELL) {}

    void PaintCell(int32_t column, int32_t row, Colour colour);
    void Paint(ScreenPoint point, Colour colour);
};

// Runs the sweep at TEST_ORIGIN and stops it from the pump after the first cell of `lastColumn`,
// so that columns 1 to lastColumn are swept. Cell (lastColumn, 1) and every cell of the earlier
// columns must pass with one pump each.
void SweepColumns(PaintedScreen& screen, RunState& run, ProbeSlots& slots, int32_t lastColumn);

// Builds an expected sequence of ScreenEvents.
struct Expected {
    Expected& Read(ScreenPoint point);
    Expected& Pump();
    Expected& Click(ScreenPoint point);
    Expected& Pause(int32_t ms);
    // One read and one pump for each cell of the column from `fromRow` down.
    Expected& PlainCells(int32_t column, int32_t fromRow, int32_t toRow);
    // A probe that meets no brick: a read and a pump for each cell out to the grid's edge.
    Expected& EmptyProbe(ScreenPoint from, int32_t stepX, int32_t stepY, int32_t steps);

    std::vector<ScreenEvent> events;
};

// The run record as it is once the main window exists.
inline RunState StoppedRun() {
    RunState run;
    run.stopped = 1;
    return run;
}

std::ostream& operator<<(std::ostream& out, const ScreenEvent& event);
