// What a run of the program sees of a board on the screen, without clicking, for the tests that hold
// a page shown by another program (a real browser) against the game:
//   tilvorn_page_reader_probe <x> <y>
// From the pointer position (x, y) it finds the board as a start does, through the program's own
// screen services and the automation's own steps: the scans from the pointer and the scale choice
// in the exact colours, else the search of one capture around the pointer with the colours learned
// from the board; then it reads the board's 345 sample points in one look. Prints
//   display <the services' display scale at (x, y)>
//   origin <x> <y>
//   scale <the scale chosen>
//   colours exact | colours learned <n>    the game's own colours, or n learned from the screen
//   row <n> <23 colours as decimal COLORREFs, as the screen shows them>    fifteen of them
//   ms find <t> read <t>
// and exits 0; exits 1 when it finds no board (saying why on standard error), and 2 on a malformed
// command line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "board_view.h"
#include "run_state.h"
#include "start_board.h"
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

    // The probe has no main window, so nothing is hidden and nothing has to be uncovered later.
    const Clock::time_point finding = Clock::now();
    const StartBoard start = FindStartBoard(run, screen);
    if (!start.board) {
        std::fprintf(stderr, "no board near %d %d%s\n", pointer.x, pointer.y,
                     start.why == NothingToPlay::BoardUnreadable ? ": a board whose colours the screen shows as one"
                                                                 : "");
        return 1;
    }
    const long long findMs = MsSince(finding);
    const FoundBoard& board = *start.board;
    std::printf("origin %d %d\n", board.origin.x, board.origin.y);
    std::printf("scale %.17g\n", board.scale);
    if (board.colours.Exact()) {
        std::printf("colours exact\n");
    } else {
        std::printf("colours learned %zu\n", board.colours.LearnedColours().size());
    }

    const Clock::time_point reading = Clock::now();
    const BoardView view = ReadBoardView(screen, board.origin, board.scale);
    const long long readMs = MsSince(reading);
    for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
        std::printf("row %d", row);
        for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
            std::printf(" %d", view[CellIndex(column, row)]);
        }
        std::printf("\n");
    }
    std::printf("ms find %lld read %lld\n", findMs, readMs);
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
