// The automation's own cost per pixel read during whole passes over a seeded board, with a screen
// whose reads cost nothing but an array lookup, and the heap allocations the sweep makes per read.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "board_model.h"
#include "board_sweep.h"
#include "page_drawing.h"

namespace {

constexpr game::Point ORIGIN = {40, 90};

// Serves reads from a drawn page; ends the sweep once one pass's reads have been made, which it
// does at the last column's end since every pass over an unchanging board reads the same.
class FreeReadScreen : public ScreenServices {
public:
    explicit FreeReadScreen(const game::Board& board) : page_(1280, 800, game::PAGE_WHITE) {
        game::DrawPage(page_, ORIGIN, board);
    }

    void StopAfter(int64_t reads, RunState& run) {
        stopAt_ = reads_ + reads;
        run_ = &run;
    }

    int64_t reads() const { return reads_; }

    Colour ReadPixel(int32_t x, int32_t y) override {
        ++reads_;
        return page_.Contains({x, y}) ? static_cast<Colour>(page_.At({x, y})) : COLOUR_INVALID;
    }
    void PumpPendingMessages() override {
        if (reads_ >= stopAt_) run_->stopped = 1;
    }
    void AcquireScreen() override {}
    void ReleaseScreen() override {}
    int32_t ReadCursorX() override { return 0; }
    int32_t ReadCursorY() override { return 0; }
    void ClickAt(int32_t, int32_t) override {}
    void PauseMs(int32_t) override {}
    std::u16string ReadIntervalText() override { return {}; }
    void SetMainWindowLeft(int32_t) override {}
    void BeginRun() override {}
    bool ReadPlannedMode() override { return false; }
    double DisplayScaleAt(ScreenPoint) override { return 1.0; }
    ScreenRect MainWindowRect() override { return {}; }
    void Look(ScreenRect) override {}
    // Every click is taken to show at once, so that no removal is awaited.
    Colour CheckPixel(int32_t, int32_t) override { return COLOUR_INVALID; }
    int64_t NowMs() override { return 0; }
    // The benchmark's board is always found from the red dot: nothing is searched and no note shown.
    void Capture(ScreenRect, ScreenPicture& picture) override { picture.Resize({}); }
    void ShowNote(NothingToPlay) override {}

private:
    game::Canvas page_;
    int64_t reads_ = 0;
    int64_t stopAt_ = 0;
    RunState* run_ = nullptr;
};

// One pass reads every cell's centre and, from each empty cell, every cell out to the first brick
// or the grid's edge in each direction.
int64_t ReadsPerPass(const game::Board& board) {
    int64_t reads = 0;
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            ++reads;
            if (board.ColourAt({column, row}) != 0) continue;
            for (const auto& [dc, dr] : {std::pair{0, -1}, {0, 1}, {1, 0}, {-1, 0}}) {
                game::Cell at{column + dc, row + dr};
                for (; game::Board::Contains(at); at = {at.column + dc, at.row + dr}) {
                    ++reads;
                    if (board.ColourAt(at) != 0) break;
                }
            }
        }
    }
    return reads;
}

void WholePasses(benchmark::State& state) {
    const game::Board board = game::Board::Deal(static_cast<uint32_t>(state.range(0)));
    const int64_t readsPerPass = ReadsPerPass(board);
    FreeReadScreen screen(board);
    ProbeSlots slots;
    int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        RunState run;
        run.origin = {ORIGIN.x, ORIGIN.y};
        screen.StopAfter(readsPerPass, run);
        SweepBoard(run, slots, screen);
    }
    const double reads = static_cast<double>(screen.reads());
    state.counters["reads_per_pass"] = reads / static_cast<double>(state.iterations());
    state.counters["time_per_read"] =
        benchmark::Counter(reads, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_read"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / reads;
    if (screen.reads() != readsPerPass * state.iterations())
        state.SkipWithError("a sweep read more or less than one pass");
}

BENCHMARK(WholePasses)->Arg(1)->Arg(2026)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
