// The planned run against the column sweep on the same seeded deals, both played by the automation
// on the live board: how many boards each clears, the clicks per clear on the boards both clear,
// and what planning costs.
//   planner_benchmark [deals]      (default 200)
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "board_views.h"
#include "click_planner.h"
#include "seeded_game.h"

namespace {

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Played {
    bool cleared;
    size_t clicks;
    int misses;
};

Played Play(uint32_t seed, bool planned) {
    GameSetup setup;
    setup.planned = planned;
    SeededGame game(seed, u"0", setup);
    game.Play();
    return {game.board.Board().BricksLeft() == 0, game.board.Clicks().size(), game.board.Misses()};
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t deals = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 200;
    int sweptClears = 0;
    int plannedClears = 0;
    int bothClear = 0;
    size_t sweptClicksBoth = 0;
    size_t plannedClicksBoth = 0;
    int misses = 0;
    double planMs = 0;
    double mostPlanMs = 0;
    for (uint32_t seed = 1; seed <= deals; ++seed) {
        const Played swept = Play(seed, false);
        const Played planned = Play(seed, true);
        sweptClears += swept.cleared;
        plannedClears += planned.cleared;
        misses += swept.misses + planned.misses;
        if (swept.cleared && planned.cleared) {
            ++bothClear;
            sweptClicksBoth += swept.clicks;
            plannedClicksBoth += planned.clicks;
        }
        const double began = CpuMs();
        ClickPlanner planner(ViewOfBoard(game::Board::Deal(seed)));
        while (!planner.Search(PLAN_TRIES)) {
        }
        const double ms = CpuMs() - began;
        planMs += ms;
        if (ms > mostPlanMs) mostPlanMs = ms;
    }
    std::printf("%u deals: the sweep clears %d, the planned run %d; misses %d\n", deals, sweptClears, plannedClears,
                misses);
    std::printf("on the %d both clear: %.1f clicks per clear swept, %.1f planned\n", bothClear,
                bothClear ? static_cast<double>(sweptClicksBoth) / bothClear : 0.0,
                bothClear ? static_cast<double>(plannedClicksBoth) / bothClear : 0.0);
    std::printf("planning: %.1f ms per board on average, %.1f ms at most (processor time)\n", planMs / deals,
                mostPlanMs);
    return 0;
}
