#include "board_sweep.h"

#include <array>

#include "board_model.h"

namespace {

struct Probe {
    int32_t slot;  // also the sentinel left in the slot when no brick is met
    int32_t stepX;
    int32_t stepY;
    int32_t (*stepsToEdge)(int32_t column, int32_t row);  // cells between the cell and the grid's edge
};

// The probes in the order they run: up, down, right, left.
constexpr std::array<Probe, 4> PROBES = {{
    {1, 0, -1, [](int32_t, int32_t row) { return ToIntTowardZero(row - 1.0); }},
    {2, 0, +1, [](int32_t, int32_t row) { return ToIntTowardZero(double{BOARD_ROWS} - row); }},
    {3, +1, 0, [](int32_t column, int32_t) { return ToIntTowardZero(double{BOARD_COLUMNS} - column); }},
    {4, -1, 0, [](int32_t column, int32_t) { return ToIntTowardZero(column - 1.0); }},
}};

// Walks from the cell centre to the grid's edge, one cell at a time, and keeps the first palette
// colour met. Everything else (empty shades, highlights, off-screen) is passed over.
void RunProbe(const Probe& probe, int32_t steps, ScreenPoint point, int32_t& slot, ScreenServices& screen) {
    slot = probe.slot;
    for (int32_t step = 0; step < steps; ++step) {
        point.x = ToIntTowardZero(static_cast<double>(point.x) + probe.stepX * CELL_PITCH);
        point.y = ToIntTowardZero(static_cast<double>(point.y) + probe.stepY * CELL_PITCH);
        const Colour colour = screen.ReadPixel(point.x, point.y);
        if (IsBrickColour(colour)) {
            slot = colour;
            return;
        }
        slot = probe.slot;
        screen.PumpPendingMessages();
    }
}

int32_t CountEqualPairs(const ProbeSlots& probeSlots) {
    const auto& s = probeSlots.slots;
    int32_t pairs = 0;
    for (size_t first = 0; first < s.size(); ++first) {
        for (size_t second = first + 1; second < s.size(); ++second) {
            pairs += s[first] == s[second] ? 1 : 0;
        }
    }
    return pairs;
}

void SweepCell(RunState& run, ProbeSlots& probeSlots, ScreenServices& screen, int32_t column, int32_t row,
               int32_t x) {
    const int32_t y = CellCentreCoordinate(run.origin.y, row);
    const Colour centre = screen.ReadPixel(x, y);
    probeSlots.slots.fill(0);
    if (IsEmptyCellColour(centre)) {
        // The probes pump, and a run started there sweeps with the same record. This cell's bricks
        // are therefore gathered apart and put into the record only once no pump can follow
        // before the pair count, so that they alone decide its click.
        std::array<int32_t, 4> met{};
        for (const Probe& probe : PROBES) {
            RunProbe(probe, probe.stepsToEdge(column, row), {x, y}, met[probe.slot - 1], screen);
        }
        probeSlots.slots = met;
        const int32_t removed = BricksRemovedForPairCount(CountEqualPairs(probeSlots));
        if (removed > 0) {
            // No message is let through between these three, so the count always matches the clicks.
            run.eliminatedCount += removed;
            screen.ClickAt(x, y);
            screen.PauseMs(run.intervalMs);
        }
    }
    screen.PumpPendingMessages();
}

}  // namespace

int32_t BricksRemovedForPairCount(int32_t pairCount) {
    switch (pairCount) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 6:
            return 4;
        default:
            return 0;
    }
}

void SweepBoard(RunState& run, ProbeSlots& slots, ScreenServices& screen) {
    while (run.stopped == 0) {
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            if (run.eliminatedCount >= ELIMINATION_BUDGET) {
                run.stopped = 1;
            }
            if (run.stopped == 1) {
                break;
            }
            const int32_t x = CellCentreCoordinate(run.origin.x, column);
            for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
                SweepCell(run, slots, screen, column, row, x);
            }
            screen.PumpPendingMessages();
        }
        screen.PumpPendingMessages();
    }
}
