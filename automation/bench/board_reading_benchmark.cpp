// What finding the board costs at a start, and what keeping it in view costs during a run, against
// the live board of a seeded game: the looks, checks and reads through ScreenServices, the captures
// searched in memory, and the time (the recording double's own cost included, so the figures are
// an upper bound). Figures only.
//   board_reading_benchmark [repeats]      (default 20)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board_follow.h"
#include "display_profiles.h"
#include "picture_search.h"
#include "run_board_check.h"
#include "seeded_game.h"
#include "start_board.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kind = ScreenEvent::Kind;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Start {
    const char* what;
    double scale;
    const char* profile;  // none: the exact colours
    ScreenPoint (*pointer)(const SeededGame& game);
};

ScreenPoint OnTheDot(const SeededGame& game) {
    return game.board.MarkedPoint();
}
ScreenPoint OffTheDot(const SeededGame& game) {
    const ScreenPoint dot = game.board.MarkedPoint();
    return {dot.x - 5, dot.y - 5};
}
ScreenPoint OnABrick(const SeededGame& game) {
    const ScreenPoint origin{SeededGame::ORIGIN.x, SeededGame::ORIGIN.y};
    return SamplePoint(origin, 12, 8, game.board.Scale());
}

void MeasureStart(const Start& start, int repeats) {
    GameSetup setup;
    setup.scale = start.scale;
    setup.displayScale = start.scale;
    if (start.profile) setup.profile = game::FindDisplayProfile(start.profile);
    double ms = 0;
    int64_t looks = 0, checks = 0, reads = 0, captures = 0;
    bool found = false;
    bool learned = false;
    for (int i = 0; i < repeats; ++i) {
        SeededGame game(7, u"0", setup);
        game.screen.pointer = start.pointer(game);
        RunState run;
        run.anchor = game.screen.pointer;
        run.origin = run.anchor;
        const Clock::time_point began = Clock::now();
        const StartBoard board = FindStartBoard(run, game.screen);
        ms += MsSince(began);
        looks = game.screen.Count(Kind::Look);
        checks = game.screen.Count(Kind::Check);
        reads = game.screen.Count(Kind::Read);
        captures = game.screen.Count(Kind::Capture);
        found = board.board.has_value();
        learned = found && !board.board->colours.Exact();
    }
    std::printf("%-44s %-6s %-8s %6lld %7lld %6lld %8lld %9.2f\n", start.what, found ? "found" : "none",
                learned ? "learned" : "exact", static_cast<long long>(looks), static_cast<long long>(checks),
                static_cast<long long>(reads), static_cast<long long>(captures), ms / repeats);
}

// The check of one look, and the search of a capture for a board that moved.
void MeasureRun(int repeats) {
    SeededGame game(7, u"0");
    game.screen.Look({0, 0, SeededGame::SCREEN_WIDTH, SeededGame::SCREEN_HEIGHT});
    RunState run;
    run.origin = {SeededGame::ORIGIN.x, SeededGame::ORIGIN.y};
    run.lightParity = 0;
    constexpr int CHECKS = 20000;
    const int64_t before = game.screen.Count(Kind::Check);
    Clock::time_point began = Clock::now();
    bool shown = true;
    for (int i = 0; i < CHECKS; ++i) shown = LookShowsRunBoard(game.screen, run) && shown;
    const double checkUs = MsSince(began) * 1000 / CHECKS;
    std::printf("\na look's check: %lld checks, %.2f us (%s)\n",
                static_cast<long long>((game.screen.Count(Kind::Check) - before) / CHECKS), checkUs,
                shown ? "shows the board" : "does not");

    // The page drawn 30 right and 40 down of where the run found it.
    RecordingScreen moved(SeededGame::SCREEN_WIDTH, SeededGame::SCREEN_HEIGHT, game::PAGE_WHITE);
    game::DrawPage(moved.Pixels(), {SeededGame::ORIGIN.x + 30, SeededGame::ORIGIN.y + 40}, game::Board::Deal(7));
    double searchMs = 0;
    bool followed = false;
    ScreenPicture picture;
    for (int i = 0; i < repeats; ++i) {
        const ScreenPoint was{SeededGame::ORIGIN.x, SeededGame::ORIGIN.y};
        began = Clock::now();
        moved.Capture(BoardArea(was, 1.0, FOLLOW_REACH), picture);
        const std::optional<FoundBoard> found = SearchNear(picture, was, FOLLOW_REACH, 1.0, ColourModel(), {});
        searchMs += MsSince(began);
        followed = found && found->origin == ScreenPoint{was.x + 30, was.y + 40};
    }
    std::printf("finding a board moved by (30, 40) again: one capture of %d x %d, %.2f ms (%s)\n",
                picture.covered.width, picture.covered.height, searchMs / repeats, followed ? "found" : "NOT FOUND");
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
    const Start starts[] = {
        {"pointer on the dot, exact colours", 1.0, nullptr, OnTheDot},
        {"pointer 5 px off the dot", 1.0, nullptr, OffTheDot},
        {"pointer on a brick in the middle", 1.0, nullptr, OnABrick},
        {"pointer off the dot at 150 %", 1.5, nullptr, OffTheDot},
        {"Display P3, pointer on the dot", 1.0, "p3", OnTheDot},
        {"generic RGB (gamma 1.8), pointer on the dot", 1.0, "generic-rgb", OnTheDot},
        {"Apple RGB at 150 %, pointer on the dot", 1.5, "apple-rgb", OnTheDot},
        {"Rec. 2020, pointer off the dot", 1.0, "rec2020", OffTheDot},
        {"Wide Gamut RGB, pointer on the dot", 1.0, "wide-gamut", OnTheDot},
        {"ProPhoto RGB at 150 %, pointer off the dot", 1.5, "prophoto", OffTheDot},
        {"HDR captured clipped, pointer on the dot", 1.0, "hdr-clipped", OnTheDot},
    };
    std::printf("%-44s %-6s %-8s %6s %7s %6s %8s %9s\n", "start", "board", "colours", "looks", "checks", "reads",
                "captures", "ms");
    for (const Start& start : starts) MeasureStart(start, repeats);
    MeasureRun(repeats);
    return 0;
}
