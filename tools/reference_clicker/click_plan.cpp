#include "click_plan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

std::optional<std::vector<PlannedClick>> PlanClicks(const std::string& clicksPath, uint32_t seed,
                                                    game::Point origin, double scale, std::string& error) {
    std::ifstream file(clicksPath);
    if (!file) {
        error = "cannot read " + clicksPath;
        return std::nullopt;
    }
    game::Board board = game::Board::Deal(seed);
    std::vector<PlannedClick> plan;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string word;
        game::Cell cell;
        if (!(words >> word) || word != "click" || !(words >> cell.column >> cell.row)) continue;
        PlannedClick click{cell, game::CellCentre(origin, cell, scale), {}};
        // The colours before the click: what the screen shows until it has caught up.
        for (const game::Cell& brick : board.RemovalFor(cell)) {
            click.removed.push_back(
                {game::CellCentre(origin, brick, scale), game::BRICK_COLOURS[board.ColourAt(brick) - 1]});
        }
        board.Click(cell);
        plan.push_back(std::move(click));
    }
    if (plan.empty()) {
        error = clicksPath + " lists no click";
        return std::nullopt;
    }
    return plan;
}

std::optional<std::vector<PlannedClick>> PlanFromCommandLine(const char* program, int argc, char** argv) {
    const std::optional<ClickerOptions> options = ParseClickerOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s %s\n", program, CLICKER_USAGE);
        return std::nullopt;
    }
    std::string error;
    auto plan = PlanClicks(options->clicksPath, options->seed, options->origin, options->scale, error);
    if (!plan) std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return plan;
}

void PrintClickerReport(const char* platform, size_t clicks, long long looks, int unshown, double spanMs,
                        double cpuMs) {
    std::printf(
        "reference %s: %zu clicks, %lld looks (%.1f a click), %d not shown within %lld ms, %.1f ms "
        "from the first click to the last, cpu %.1f ms\n",
        platform, clicks, looks, static_cast<double>(looks) / static_cast<double>(clicks), unshown,
        static_cast<long long>(CLICK_SHOWN_BOUND_MS), spanMs, cpuMs);
    std::fflush(stdout);
}

std::optional<ClickerOptions> ParseClickerOptions(int argc, char** argv) {
    ClickerOptions options;
    bool seeded = false;
    bool placed = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        char* end = nullptr;
        if (std::strcmp(argv[i], "--seed") == 0) {
            const unsigned long long seed = std::strtoull(value, &end, 10);
            if (*value < '0' || *value > '9' || *end != '\0' || seed > UINT32_MAX) return std::nullopt;
            options.seed = static_cast<uint32_t>(seed);
            seeded = true;
        } else if (std::strcmp(argv[i], "--origin") == 0) {
            if (std::sscanf(value, "%d,%d", &options.origin.x, &options.origin.y) != 2) return std::nullopt;
            placed = true;
        } else if (std::strcmp(argv[i], "--scale") == 0) {
            options.scale = std::strtod(value, &end);
            if (end == value || *end != '\0' || options.scale < 0.25 || options.scale > 8)
                return std::nullopt;
        } else if (std::strcmp(argv[i], "--clicks") == 0) {
            options.clicksPath = value;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || !seeded || !placed || options.clicksPath.empty()) return std::nullopt;
    return options;
}
