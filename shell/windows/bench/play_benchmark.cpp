// One whole game on the practice board through the program's own screen services, counted: the
// wall time, the pauses, the pixel reads and the message pumps, and what one read and one pump
// cost, timed call by call during the game itself. Reports how the sweep's time less its pauses
// compares with the time spent inside those reads and pumps; the rest is the automation's own work,
// the clicks and the timing. For comparison it also times reads and empty pumps on their own,
// before and after the game.
//   play_benchmark <marked x> <marked y> <interval text>
// The practice board must be showing, with its red dot at the marked point. The run stops once two
// passes' worth of pumps have gone by without a click, as a user would press Ctrl+X then.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "run_control.h"
#include "run_state.h"
#include "seeded_game.h"
#include "windows_screen_services.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Passes every call to the Windows screen services, counting and timing reads, pumps and pauses.
// It has no main window to move, and it holds the interval text itself.
class CountingScreen final : public ScreenServices {
public:
    CountingScreen(ScreenServices& inner, std::u16string interval)
        : inner_(inner), interval_(std::move(interval)) {}

    std::function<void()> onIdle;
    int64_t reads = 0;
    int64_t pumps = 0;
    int64_t clicks = 0;
    Seconds paused{0};
    Seconds reading{0};
    Seconds pumping{0};
    Clock::time_point lastClick;

    void AcquireScreen() override { inner_.AcquireScreen(); }
    void ReleaseScreen() override { inner_.ReleaseScreen(); }
    Colour ReadPixel(int32_t x, int32_t y) override {
        ++reads;
        const auto began = Clock::now();
        const Colour colour = inner_.ReadPixel(x, y);
        reading += Clock::now() - began;
        return colour;
    }
    int32_t ReadCursorX() override { return inner_.ReadCursorX(); }
    int32_t ReadCursorY() override { return inner_.ReadCursorY(); }
    void ClickAt(int32_t x, int32_t y) override {
        ++clicks;
        pumpAtLastClick_ = pumps;
        lastClick = Clock::now();
        inner_.ClickAt(x, y);
    }
    void PauseMs(int32_t ms) override {
        const auto began = Clock::now();
        inner_.PauseMs(ms);
        paused += Clock::now() - began;
    }
    void PumpPendingMessages() override {
        ++pumps;
        const auto began = Clock::now();
        inner_.PumpPendingMessages();
        pumping += Clock::now() - began;
        if (onIdle && pumps - pumpAtLastClick_ > 2 * MOST_PUMPS_PER_PASS) onIdle();
    }
    std::u16string ReadIntervalText() override { return interval_; }
    void SetMainWindowLeft(int32_t) override {}
    void BeginRun() override { inner_.BeginRun(); }
    bool ReadPlannedMode() override { return false; }
    double DisplayScaleAt(ScreenPoint point) override { return inner_.DisplayScaleAt(point); }
    ScreenRect MainWindowRect() override { return {}; }
    void Look(ScreenRect region) override { inner_.Look(region); }
    Colour CheckPixel(int32_t x, int32_t y) override { return inner_.CheckPixel(x, y); }
    void WaitMs(int32_t ms) override { inner_.WaitMs(ms); }
    int64_t NowMs() override { return inner_.NowMs(); }

private:
    ScreenServices& inner_;
    std::u16string interval_;
    int64_t pumpAtLastClick_ = 0;
};

// Microseconds per call of `call`, over `calls` calls.
double MicrosecondsPerCall(int calls, const std::function<void(int)>& call) {
    const auto began = Clock::now();
    for (int i = 0; i < calls; ++i) call(i);
    return std::chrono::duration<double, std::micro>(Clock::now() - began).count() / calls;
}

struct CallCosts {
    double readPixel;
    double emptyPump;
};

// Reads along the board's first row of cells, as the sweep reads it, and pumps an empty queue.
CallCosts MeasureCallCosts(ScreenServices& screen, POINT marked) {
    constexpr int CALLS = 4000;
    volatile Colour sink = 0;
    const double read = MicrosecondsPerCall(
        CALLS, [&](int i) { sink = screen.ReadPixel(marked.x + 16 + (i % 23) * 25, marked.y + 16); });
    const double pump = MicrosecondsPerCall(CALLS, [&](int) { screen.PumpPendingMessages(); });
    return {read, pump};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: play_benchmark <marked x> <marked y> <interval text>\n");
        return 2;
    }
    const POINT marked{std::atoi(argv[1]), std::atoi(argv[2])};
    const std::string intervalText = argv[3];

    ScreenServices& windows = WindowsScreenServices();
    windows.AcquireScreen();
    CountingScreen screen(windows, std::u16string(intervalText.begin(), intervalText.end()));
    RunState run;
    run.stopped = 1;
    ProbeSlots slots;
    screen.onIdle = [&] {
        if (run.stopped == 0) HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID + 1);
    };

    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    const CallCosts before = MeasureCallCosts(windows, marked);

    SetCursorPos(marked.x, marked.y);
    const auto began = Clock::now();
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    const Seconds wall = Clock::now() - began;
    const Seconds toLastClick = screen.clicks > 0 ? Seconds(screen.lastClick - began) : Seconds(0);

    const CallCosts after = MeasureCallCosts(windows, marked);
    windows.ReleaseScreen();

    const double readCost = screen.reading.count() * 1e6 / static_cast<double>(screen.reads);
    const double pumpCost = screen.pumping.count() * 1e6 / static_cast<double>(screen.pumps);
    const double swept = (wall - screen.paused).count();
    const double callsAlone = (screen.reading + screen.pumping).count();
    std::printf("interval \"%s\": %lld clicks; wall %.2f s (%.2f s to the last click), pauses %.2f s\n",
                intervalText.c_str(), static_cast<long long>(screen.clicks), wall.count(),
                toLastClick.count(), screen.paused.count());
    std::printf("  %lld pixel reads, %lld message pumps\n", static_cast<long long>(screen.reads),
                static_cast<long long>(screen.pumps));
    std::printf("  during the game: one ReadPixel %.2f us, one pump %.2f us\n", readCost, pumpCost);
    std::printf("  on their own: one ReadPixel %.2f us before, %.2f after; one empty pump %.2f, %.2f\n",
                before.readPixel, after.readPixel, before.emptyPump, after.emptyPump);
    std::printf("  sweep less pauses %.3f s; reads and pumps alone %.3f s; ratio %.3f\n", swept, callsAlone,
                swept / callsAlone);
    return 0;
}
