#include "board_sweep.h"

#include <array>

#include "board_model.h"
#include "click_confirmation.h"

namespace {

// One axis of the grid a cell was placed in: the sample points along it come from the index, so a
// probe lands on its neighbours' sample points at any scale.
struct GridAxis {
    int32_t origin;
    double scale;

    int32_t At(int32_t index) const { return SamplePointCoordinate(origin, index, scale); }
};

struct Probe {
    int32_t slot;  // also the sentinel left in the slot when no brick is met
    int32_t stepColumn;
    int32_t stepRow;
    int32_t (*stepsToEdge)(int32_t column, int32_t row);  // cells between the cell and the grid's edge
};

// The probes in the order they run: up, down, right, left.
constexpr std::array<Probe, 4> PROBES = {{
    {1, 0, -1, [](int32_t, int32_t row) { return ToIntTowardZero(row - 1.0); }},
    {2, 0, +1, [](int32_t, int32_t row) { return ToIntTowardZero(double{BOARD_ROWS} - row); }},
    {3, +1, 0, [](int32_t column, int32_t) { return ToIntTowardZero(double{BOARD_COLUMNS} - column); }},
    {4, -1, 0, [](int32_t column, int32_t) { return ToIntTowardZero(column - 1.0); }},
}};

// Where a cell lies: its column and row, its sample point, and the grid axes it was placed by.
struct CellPlace {
    int32_t column;
    int32_t row;
    ScreenPoint point;
    GridAxis across;
    GridAxis down;
};

// Walks from the cell to the grid's edge, one cell at a time, and keeps the first palette colour
// met and where it was met. Everything else (empty shades, highlights, off-screen) is passed over;
// on a board that the run verified, though, a point on the screen that shows neither a shade nor a
// brick is something over the board, and `blind` says that the probe crossed one. False when a run
// begun in one of its pumps has left this one: the walk then reads nothing more.
bool RunProbe(const Probe& probe, const CellPlace& cell, int32_t& slot, ScreenPoint& metAt, bool& blind,
              const RunState& run, uint32_t begunAs, ScreenServices& screen) {
    slot = probe.slot;
    const int32_t steps = probe.stepsToEdge(cell.column, cell.row);
    for (int32_t step = 1; step <= steps; ++step) {
        const ScreenPoint point = {probe.stepColumn == 0 ? cell.point.x : cell.across.At(cell.column + step * probe.stepColumn),
                                   probe.stepRow == 0 ? cell.point.y : cell.down.At(cell.row + step * probe.stepRow)};
        // The slot holds the game's colour for what the screen shows (run.colours), so that the
        // pair count compares the game's colours.
        const Colour colour = screen.ReadPixel(point.x, point.y);
        const Colour brick = run.colours.BrickOf(colour);
        if (brick != NO_GAME_COLOUR) {
            slot = brick;
            metAt = point;
            return true;
        }
        blind = blind || (run.lightParity >= 0 && colour != COLOUR_INVALID && !run.colours.IsEmptyCell(colour));
        slot = probe.slot;
        screen.PumpPendingMessages();
        if (LeftByNestedRun(run, begunAs)) return false;
    }
    return true;
}

// The bricks a click removes, where the probes met them.
size_t RemovedBricks(const MetBricks& met, const std::array<ScreenPoint, 4>& metAt,
                     std::array<ExpectedRemoval, 4>& removed) {
    const std::array<bool, 4> removes = RemovedDirections(met);
    size_t count = 0;
    for (size_t slot = 0; slot < met.size(); ++slot) {
        if (removes[slot]) removed[count++] = {metAt[slot], met[slot]};
    }
    return count;
}

// One cell; what became of the board if the cell was clicked. Lost as well when a run begun in one
// of the cell's pumps has left this one, which then reads and clicks nothing more.
BoardInView SweepCell(RunState& run, uint32_t begunAs, ProbeSlots& probeSlots, ScreenServices& screen,
                      int32_t column, int32_t row, int32_t x, GridAxis across) {
    const GridAxis down{run.origin.y, run.scale};
    const CellPlace cell{column, row, {x, down.At(row)}, across, down};
    const Colour centre = screen.ReadPixel(cell.point.x, cell.point.y);
    probeSlots.slots.fill(0);
    BoardInView board = BoardInView::Unchanged;
    if (run.colours.IsEmptyCell(centre)) {
        // The probes pump, and a run started there sweeps with the same record and ProbeSlots. This
        // cell's bricks are therefore gathered apart and put into the record only once no pump can
        // follow before the pair count, so that they alone decide its click.
        MetBricks met{};
        std::array<ScreenPoint, 4> metAt{};
        bool blind = false;
        for (const Probe& probe : PROBES) {
            if (!RunProbe(probe, cell, met[probe.slot - 1], metAt[probe.slot - 1], blind, run, begunAs, screen)) {
                return BoardInView::Lost;
            }
        }
        probeSlots.slots = met;
        const int32_t removed = BricksRemovedForPairCount(CountEqualPairs(probeSlots.slots));
        // A cell whose probes crossed something over the board is not clicked: the brick beyond it
        // need not be the nearest.
        if (removed > 0 && !blind) {
            std::array<ExpectedRemoval, 4> bricks{};
            const size_t brickCount = RemovedBricks(met, metAt, bricks);
            // The rest of the pass sees the board as the click left it.
            board = ClickAndConfirm(run, screen, cell.point, removed, BoardRegion(run.origin, run.scale),
                                    std::span(bricks.data(), brickCount));
            if (board == BoardInView::Lost) return board;
        }
    }
    screen.PumpPendingMessages();
    return LeftByNestedRun(run, begunAs) ? BoardInView::Lost : board;
}

}  // namespace

void SweepBoard(RunState& run, ProbeSlots& slots, ScreenServices& screen) {
    const uint32_t begunAs = run.runsBegun;
    while (run.stopped == 0) {
        // Each pass sees the board as it is when the pass begins.
        screen.Look(BoardRegion(run.origin, run.scale));
        if (KeepBoardInView(run, screen) == BoardInView::Lost) return;
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            if (run.eliminatedCount >= ELIMINATION_BUDGET) {
                run.stopped = 1;
            }
            if (run.stopped == 1) {
                break;
            }
            GridAxis across{run.origin.x, run.scale};
            int32_t x = across.At(column);
            for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
                const BoardInView board = SweepCell(run, begunAs, slots, screen, column, row, x, across);
                // A board gone, or a run begun in a pump, ends this run at once: nothing more is read
                // from the board, or clicked.
                if (board == BoardInView::Lost) return;
                // A board followed to its new place goes on from the next cell there.
                if (board == BoardInView::Moved) {
                    across = GridAxis{run.origin.x, run.scale};
                    x = across.At(column);
                }
            }
            screen.PumpPendingMessages();
            if (LeftByNestedRun(run, begunAs)) return;
        }
        screen.PumpPendingMessages();
        if (LeftByNestedRun(run, begunAs)) return;
    }
}
