// The soak: 10,000 passes of a run over a board with no move left, the end of seeded game 4 with
// 16 bricks that no click can take, against a double that records nothing. It prints the heap in
// use at the start, after the first pass and at the end, and the allocations the run made, and
// fails when the heap in use has grown: a run left going after its game is over must not grow.
#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "allocation_count.h"
#include "board_model.h"
#include "page_drawing.h"
#include "probe_slots.h"
#include "run_control.h"
#include "run_state.h"
#include "seeded_game.h"

namespace {

constexpr int64_t PASSES = 10000;
constexpr uint32_t SEED = 4;

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Serves reads from a drawn page and counts; keeps nothing per call. A pass begins with the read
// of cell (1, 1)'s centre straight after the window move or after two pumps in a row (a probe
// reads that centre too, but never after two pumps). Once PASSES passes' reads have been made it
// stops the run from the next pump, which is the last cell's, so the sweep ends at the pass's end.
class SoakScreen : public ScreenServices {
public:
    SoakScreen(const game::Board& board, RunState& run, ProbeSlots& slots)
        : page_(SeededGame::SCREEN_WIDTH, SeededGame::SCREEN_HEIGHT, game::PAGE_WHITE),
          run_(run),
          slots_(slots),
          firstCentre_(CellCentre({SeededGame::ORIGIN.x, SeededGame::ORIGIN.y}, 1, 1)) {
        game::DrawPage(page_, SeededGame::ORIGIN, board);
        const game::Point marked = game::MarkedPoint(SeededGame::ORIGIN);
        pointer_ = {marked.x, marked.y};
    }

    int64_t sweepReads = 0;  // from the first pass on, the origin scans' left out
    int64_t readsPerPass = 0;
    int64_t passes = 0;
    int64_t clicks = 0;
    size_t heapAfterFirstPass = 0;

    Colour ReadPixel(int32_t x, int32_t y) override {
        if (x == firstCentre_.x && y == firstCentre_.y && (afterMove_ || pumpsInARow_ >= 2)) {
            ++passes;
            if (passes == 2) {
                readsPerPass = sweepReads;
                heapAfterFirstPass = HeapInUse();
            }
        }
        afterMove_ = false;
        pumpsInARow_ = 0;
        if (passes > 0) ++sweepReads;
        return page_.Contains({x, y}) ? static_cast<Colour>(page_.At({x, y})) : COLOUR_INVALID;
    }
    void PumpPendingMessages() override {
        ++pumpsInARow_;
        if (readsPerPass > 0 && sweepReads == PASSES * readsPerPass && run_.stopped == 0) {
            HandleHotkey(run_, slots_, *this, STOP_HOTKEY_ID);
        }
    }
    void SetMainWindowLeft(int32_t) override { afterMove_ = true; }
    void ClickAt(int32_t, int32_t) override { ++clicks; }
    int32_t ReadCursorX() override { return pointer_.x; }
    int32_t ReadCursorY() override { return pointer_.y; }
    std::u16string ReadIntervalText() override { return u"0"; }
    void PauseMs(int32_t) override {}
    void AcquireScreen() override {}
    void ReleaseScreen() override {}
    void BeginRun() override {}
    bool ReadPlannedMode() override { return false; }
    double DisplayScaleAt(ScreenPoint) override { return 1.0; }
    ScreenRect MainWindowRect() override { return {}; }
    void Look(ScreenRect) override {}
    // The board the soak sweeps has no move left, so nothing is ever awaited.
    int64_t NowMs() override { return 0; }
    // Its board is always found from the red dot: nothing is searched and no note shown.
    void Capture(ScreenRect, ScreenPicture& picture) override { picture.Resize({}); }
    void ShowNote(NothingToPlay) override {}

private:
    game::Canvas page_;
    RunState& run_;
    ProbeSlots& slots_;
    const ScreenPoint firstCentre_;
    ScreenPoint pointer_;
    bool afterMove_ = false;
    int pumpsInARow_ = 0;
};

game::Board BoardWithNoMoveLeft() {
    SeededGame game(SEED, u"0");
    game.Play();
    return game.board.Board();
}

}  // namespace

int main() {
    const game::Board board = BoardWithNoMoveLeft();
    RunState run;
    run.stopped = 1;
    ProbeSlots slots;
    SoakScreen screen(board, run, slots);

    const size_t heapAtStart = HeapInUse();
    const int64_t allocationsAtStart = AllocationCount();
    const auto began = std::chrono::steady_clock::now();
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const int64_t allocationsDuringRun = AllocationCount() - allocationsAtStart;
    const size_t heapAtEnd = HeapInUse();

    std::printf("soak: %lld passes over seeded board %u with %d bricks left and no move, %lld clicks\n",
                static_cast<long long>(screen.passes), SEED, board.BricksLeft(),
                static_cast<long long>(screen.clicks));
    std::printf("soak: %lld reads, %lld per pass, in %.1f s\n", static_cast<long long>(screen.sweepReads),
                static_cast<long long>(screen.readsPerPass), seconds);
    std::printf(
        "soak: heap in use %zu bytes at the start, %zu after the first pass, %zu at the end; "
        "%lld allocations during the run\n",
        heapAtStart, screen.heapAfterFirstPass, heapAtEnd, static_cast<long long>(allocationsDuringRun));

    const bool wholePasses = screen.passes == PASSES && screen.sweepReads == PASSES * screen.readsPerPass;
    if (!wholePasses || screen.clicks != 0) {
        std::printf("soak: FAILED, the run was not %lld whole passes without a click\n",
                    static_cast<long long>(PASSES));
        return 1;
    }
    if (heapAtEnd > heapAtStart) {
        std::printf("soak: FAILED, the heap in use grew by %zu bytes\n", heapAtEnd - heapAtStart);
        return 1;
    }
    return 0;
}
