// One whole game on the practice board through the program's own screen services, read in the way
// asked for, counted: the wall time, the pauses and waits, the automation's reads, checks, looks and
// message pumps, and the trips to the display they cost (GetPixel calls and captures), in all and up
// to the last click; what the automatic mode measured and chose; and what one read and one pump cost,
// timed call by call during the game itself. Reports how the sweep's time less its pauses and waits
// compares with the time spent inside those reads and pumps, and projects the game onto a composited
// Windows display, where every trip to the display costs about a frame. After the game it times
// captures of the board region and GetPixel calls on their own.
//   play_benchmark <marked x> <marked y> <interval text> <frame|pixel|auto>
// The practice board must be showing, with its red dot at the marked point. The run stops once two
// passes' worth of pumps have gone by without a click, as a user would press Ctrl+X then.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board_model.h"
#include "program_options.h"
#include "run_control.h"
#include "run_state.h"
#include "seeded_game.h"
#include "windows_screen_services.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// What the game has cost up to some moment.
struct Tally {
    int64_t reads = 0;
    int64_t checks = 0;
    int64_t looks = 0;
    int64_t pumps = 0;
    ScreenReadRecord trips;
    Seconds paused{0};
    Seconds waited{0};

    int64_t RoundTrips() const { return trips.pixelReads + trips.captures; }
};

// Passes every call to the Windows screen services, counting and timing reads, pumps, pauses and
// waits. It has no main window to move, and it holds the interval text itself.
class CountingScreen final : public ScreenServices {
public:
    CountingScreen(ScreenServices& inner, std::u16string interval)
        : inner_(inner), interval_(std::move(interval)) {}

    std::function<void()> onIdle;
    Tally tally;
    Tally atLastClick;  // just before the last click
    int64_t clicks = 0;
    Seconds reading{0};
    Seconds checking{0};
    Seconds pumping{0};
    Clock::time_point lastClick;

    void AcquireScreen() override { inner_.AcquireScreen(); }
    void ReleaseScreen() override { inner_.ReleaseScreen(); }
    Colour ReadPixel(int32_t x, int32_t y) override {
        ++tally.reads;
        const auto began = Clock::now();
        const Colour colour = inner_.ReadPixel(x, y);
        reading += Clock::now() - began;
        return colour;
    }
    Colour CheckPixel(int32_t x, int32_t y) override {
        ++tally.checks;
        const auto began = Clock::now();
        const Colour colour = inner_.CheckPixel(x, y);
        checking += Clock::now() - began;
        return colour;
    }
    int32_t ReadCursorX() override { return inner_.ReadCursorX(); }
    int32_t ReadCursorY() override { return inner_.ReadCursorY(); }
    void ClickAt(int32_t x, int32_t y) override {
        ++clicks;
        pumpAtLastClick_ = tally.pumps;
        atLastClick = tally;
        atLastClick.trips = WindowsScreenReadRecord();
        lastClick = Clock::now();
        inner_.ClickAt(x, y);
    }
    void PauseMs(int32_t ms) override {
        const auto began = Clock::now();
        inner_.PauseMs(ms);
        tally.paused += Clock::now() - began;
    }
    void WaitMs(int32_t ms) override {
        const auto began = Clock::now();
        inner_.WaitMs(ms);
        tally.waited += Clock::now() - began;
    }
    void PumpPendingMessages() override {
        ++tally.pumps;
        const auto began = Clock::now();
        inner_.PumpPendingMessages();
        pumping += Clock::now() - began;
        if (onIdle && tally.pumps - pumpAtLastClick_ > 2 * MOST_PUMPS_PER_PASS) onIdle();
    }
    std::u16string ReadIntervalText() override { return interval_; }
    void SetMainWindowLeft(int32_t) override {}
    void BeginRun() override { inner_.BeginRun(); }
    bool ReadPlannedMode() override { return false; }
    double DisplayScaleAt(ScreenPoint point) override { return inner_.DisplayScaleAt(point); }
    ScreenRect MainWindowRect() override { return {}; }
    void Look(ScreenRect region) override {
        ++tally.looks;
        inner_.Look(region);
    }
    int64_t NowMs() override { return inner_.NowMs(); }
    void Capture(ScreenRect region, ScreenPicture& picture) override { inner_.Capture(region, picture); }
    void ShowNote(NothingToPlay why) override { inner_.ShowNote(why); }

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
    double getPixel;
    double emptyPump;
};

// GetPixel along the board's first row of cells, as the sweep reads it, and pumps of an empty queue.
CallCosts MeasureCallCosts(ScreenServices& screen, POINT marked, ReadMode mode) {
    constexpr int CALLS = 4000;
    SetWindowsReadMode(ReadMode::Pixel);
    volatile Colour sink = 0;
    const double read = MicrosecondsPerCall(
        CALLS, [&](int i) { sink = screen.ReadPixel(marked.x + 16 + (i % 23) * 25, marked.y + 16); });
    const double pump = MicrosecondsPerCall(CALLS, [&](int) { screen.PumpPendingMessages(); });
    SetWindowsReadMode(mode);
    return {read, pump};
}

// One capture of the board region, by looks in frame mode.
double MeasureCaptureCost(ScreenServices& screen, ScreenRect region, ReadMode mode) {
    constexpr int LOOKS = 100;
    SetWindowsReadMode(ReadMode::Frame);
    const double capture = MicrosecondsPerCall(LOOKS, [&](int) { screen.Look(region); });
    SetWindowsReadMode(mode);
    return capture;
}

// The game's time up to its last click on a display where a trip costs `msPerTrip`: the pauses and
// waits as measured, every trip at that cost, and the automation's own work left out.
double ProjectedSeconds(const Tally& tally, double msPerTrip) {
    return (tally.paused + tally.waited).count() + static_cast<double>(tally.RoundTrips()) * msPerTrip / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    // The mode names are ASCII: widened byte by byte, no other argument can pass for one.
    const std::string_view modeArgument = argc == 5 ? argv[4] : "";
    const std::optional<ReadMode> named =
        ReadModeNamed(std::wstring(modeArgument.begin(), modeArgument.end()));
    if (!named) {
        std::fprintf(stderr,
                     "usage: play_benchmark <marked x> <marked y> <interval text> <frame|pixel|auto>\n");
        return 2;
    }
    const ReadMode mode = *named;
    const POINT marked{std::atoi(argv[1]), std::atoi(argv[2])};
    const std::string intervalText = argv[3];

    ScreenServices& windows = WindowsScreenServices();
    SetWindowsReadMode(mode);
    windows.AcquireScreen();
    CountingScreen screen(windows, std::u16string(intervalText.begin(), intervalText.end()));
    RunState run;
    run.stopped = 1;
    ProbeSlots slots;
    screen.onIdle = [&] {
        if (run.stopped == 0) HandleHotkey(run, slots, screen, STOP_HOTKEY_ID);
    };

    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    const CallCosts before = MeasureCallCosts(windows, marked, mode);

    SetCursorPos(marked.x, marked.y);
    const ScreenReadRecord start = WindowsScreenReadRecord();
    const auto began = Clock::now();
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    const Seconds wall = Clock::now() - began;
    const Seconds toLastClick = screen.clicks > 0 ? Seconds(screen.lastClick - began) : Seconds(0);
    const ScreenReadRecord made = WindowsScreenReadRecord();
    Tally& all = screen.tally;
    Tally& last = screen.atLastClick;
    all.trips = {made.pixelReads - start.pixelReads, made.captures - start.captures};
    last.trips = {last.trips.pixelReads - start.pixelReads, last.trips.captures - start.captures};

    const CallCosts after = MeasureCallCosts(windows, marked, mode);
    const double capture = MeasureCaptureCost(windows, BoardRegion(run.origin, run.scale), mode);
    windows.ReleaseScreen();

    const char* modeName = argv[4];
    const double readCost = screen.reading.count() * 1e6 / static_cast<double>(all.reads);
    const double pumpCost = screen.pumping.count() * 1e6 / static_cast<double>(all.pumps);
    const double swept = (wall - all.paused - all.waited).count();
    const double callsAlone = (screen.reading + screen.pumping).count();
    std::printf(
        "reads=%s, interval \"%s\": %lld clicks; wall %.2f s (%.2f s to the last click), pauses %.2f s, "
        "waits %.2f s\n",
        modeName, intervalText.c_str(), static_cast<long long>(screen.clicks), wall.count(),
        toLastClick.count(), all.paused.count(), all.waited.count());
    std::printf(
        "  the automation: %lld reads, %lld checks, %lld looks, %lld pumps; to the last click %lld reads, "
        "%lld checks, %lld looks\n",
        static_cast<long long>(all.reads), static_cast<long long>(all.checks),
        static_cast<long long>(all.looks), static_cast<long long>(all.pumps),
        static_cast<long long>(last.reads), static_cast<long long>(last.checks),
        static_cast<long long>(last.looks));
    std::printf(
        "  round trips: %lld (%lld GetPixel, %lld captures); to the last click %lld (%lld GetPixel, "
        "%lld captures)\n",
        static_cast<long long>(all.RoundTrips()), static_cast<long long>(all.trips.pixelReads),
        static_cast<long long>(all.trips.captures), static_cast<long long>(last.RoundTrips()),
        static_cast<long long>(last.trips.pixelReads), static_cast<long long>(last.trips.captures));
    if (made.choices > start.choices) {
        std::printf(
            "  auto chose %s: the first look's capture %.0f us, one GetPixel %.1f us (a capture worth %.0f "
            "GetPixel calls, against %d replaced)\n",
            made.choseFrames ? "frames" : "pixel by pixel", made.captureMicroseconds, made.readMicroseconds,
            made.captureMicroseconds / made.readMicroseconds, READS_REPLACED_BY_A_CAPTURE);
    }
    const double checkCost = all.checks > 0 ? screen.checking.count() * 1e6 / static_cast<double>(all.checks) : 0;
    std::printf("  during the game: one ReadPixel (frame or GetPixel) %.2f us, one CheckPixel %.2f us, one pump "
                "%.2f us\n",
                readCost, checkCost, pumpCost);
    std::printf(
        "  on their own: one GetPixel %.2f us before, %.2f after; one empty pump %.2f, %.2f; one capture "
        "of the board region %.0f us\n",
        before.getPixel, after.getPixel, before.emptyPump, after.emptyPump, capture);
    std::printf("  sweep less pauses and waits %.3f s; reads and pumps alone %.3f s; ratio %.3f\n", swept,
                callsAlone, swept / callsAlone);
    std::printf(
        "  projection, composited Windows display at 8-16 ms per round trip: %.1f-%.1f s to the last click\n",
        ProjectedSeconds(last, 8), ProjectedSeconds(last, 16));
    std::printf(
        "summary %s %s clicks %lld wall %.2f last %.2f trips %lld last-trips %lld capture-us %.0f "
        "getpixel-us "
        "%.1f projected %.1f-%.1f\n",
        modeName, intervalText.c_str(), static_cast<long long>(screen.clicks), wall.count(),
        toLastClick.count(), static_cast<long long>(all.RoundTrips()),
        static_cast<long long>(last.RoundTrips()), capture, (before.getPixel + after.getPixel) / 2,
        ProjectedSeconds(last, 8), ProjectedSeconds(last, 16));
    return 0;
}
