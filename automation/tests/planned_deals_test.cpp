// The planner over a thousand seeded deals, against the game's own rule: how many it clears, in how
// many clicks, and what a plan costs. Built against the optimised library, as the program runs it,
// and split across the machine's cores.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "board_views.h"
#include "click_planner.h"
#include "game_rules.h"

namespace {

constexpr uint32_t DEALS = 1000;

struct Outcome {
    bool cleared = false;
    bool legal = true;
    size_t clicks = 0;
    double cpuMs = 0;
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Outcome PlanDeal(uint32_t seed) {
    game::Board board = game::Board::Deal(seed);
    Outcome outcome;
    const double began = ThreadCpuMs();
    ClickPlanner planner(ViewOfBoard(board));
    while (!planner.Search(10)) {
    }
    outcome.cpuMs = ThreadCpuMs() - began;
    for (const PlannedClick& click : planner.Best()) {
        const size_t removed = board.Click({click.column, click.row}).size();
        outcome.legal &= (removed == 2 || removed == 4) && static_cast<int32_t>(removed) == click.removed;
    }
    outcome.cleared = board.BricksLeft() == 0;
    outcome.clicks = planner.Best().size();
    return outcome;
}

TEST(PlannedDeals, ClearAtLeast995OfAThousandWithLegalClicksOnly) {
    std::vector<Outcome> outcomes(DEALS);
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (uint32_t seed = 1 + t; seed <= DEALS; seed += threads) outcomes[seed - 1] = PlanDeal(seed);
        });
    }
    for (std::thread& worker : workers) worker.join();

    size_t cleared = 0;
    size_t clicks = 0;
    size_t mostClicks = 0;
    double cpuMs = 0;
    double mostCpuMs = 0;
    for (uint32_t seed = 1; seed <= DEALS; ++seed) {
        const Outcome& outcome = outcomes[seed - 1];
        EXPECT_TRUE(outcome.legal) << "seed " << seed;
        if (outcome.cleared) {
            ++cleared;
            clicks += outcome.clicks;
            mostClicks = std::max(mostClicks, outcome.clicks);
        }
        cpuMs += outcome.cpuMs;
        mostCpuMs = std::max(mostCpuMs, outcome.cpuMs);
    }
    std::printf("planned %u deals: %zu cleared; %.1f clicks per clear (most %zu); %.1f ms per plan (most %.1f ms)\n",
                DEALS, cleared, cleared ? static_cast<double>(clicks) / cleared : 0.0, mostClicks, cpuMs / DEALS,
                mostCpuMs);
    EXPECT_GE(cleared, DEALS * 995 / 1000);
}

}  // namespace
