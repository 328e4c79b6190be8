// What a run of the program sees of a board on the screen, without clicking, for the tests that hold
// a page shown by another program (a real browser) against the game:
//   tilvorn_page_reader_probe <x> <y>
// From the pointer position (x, y) it does what a start does, through the program's own screen
// services and the automation's own steps: locates the board origin, chooses the scale from the
// services' display scale, and reads the board's 345 sample points in one look. Prints
//   display <the services' display scale at (x, y)>
//   origin <x> <y>
//   scale <the scale chosen>
//   row <n> <23 colours as decimal COLORREFs>    fifteen of them, from the top row
//   ms locate <t> choose <t> read <t>
// and exits 0; exits 1 when no board origin lies right of and below the point, or no board
// verifies at any scale (saying which on standard error), and 2 on a malformed command line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "board_view.h"
#include "origin_location.h"
#include "run_state.h"
#include "scale_choice.h"
#include "windows_screen_services.h"

namespace {

bool ParseCoordinate(const char* text, int32_t& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The probe's own steps, with the screen held from the first read to the last as the program holds
// it from window creation to destruction.
int Probe(ScreenServices& screen, ScreenPoint pointer) {
    RunState run;
    run.anchor = pointer;
    run.origin = pointer;
    screen.BeginRun();
    std::printf("display %.17g\n", screen.DisplayScaleAt(run.anchor));

    const Clock::time_point locating = Clock::now();
    if (!LocateBoardOrigin(run, screen)) {
        std::fprintf(stderr, "no board origin right of and below %d %d\n", pointer.x, pointer.y);
        return 1;
    }
    const long long locateMs = MsSince(locating);
    std::printf("origin %d %d\n", run.origin.x, run.origin.y);

    const Clock::time_point choosing = Clock::now();
    // The probe has no main window, so nothing is hidden and nothing has to be uncovered later.
    const std::optional<double> scale =
        ChooseScale(screen, run.origin, run.anchor, HiddenByMainWindow(screen));
    if (!scale) {
        std::fprintf(stderr, "no board verifies at %d %d at any scale\n", run.origin.x, run.origin.y);
        return 1;
    }
    const long long chooseMs = MsSince(choosing);
    std::printf("scale %.17g\n", *scale);

    const Clock::time_point reading = Clock::now();
    const BoardView view = ReadBoardView(screen, run.origin, *scale);
    const long long readMs = MsSince(reading);
    for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
        std::printf("row %d", row);
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            std::printf(" %d", view[CellIndex(column, row)]);
        }
        std::printf("\n");
    }
    std::printf("ms locate %lld choose %lld read %lld\n", locateMs, chooseMs, readMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ScreenPoint pointer;
    if (argc != 3 || !ParseCoordinate(argv[1], pointer.x) || !ParseCoordinate(argv[2], pointer.y)) {
        std::fprintf(stderr, "usage: tilvorn_page_reader_probe <x> <y>\n");
        return 2;
    }
    ScreenServices& screen = WindowsScreenServices();
    screen.AcquireScreen();
    const int status = Probe(screen, pointer);
    screen.ReleaseScreen();
    std::fflush(stdout);
    return status;
}
