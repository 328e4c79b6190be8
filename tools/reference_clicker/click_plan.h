#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "page_drawing.h"

// A reference clicker's script: a seeded board's clicks in their order, each with the screen point to
// click and the points that show it once the screen has caught up, the centres of the bricks it
// removes, with their colours. Both reference clickers, on X11 and under Wine, play it.
struct AwaitedBrick {
    game::Point at;
    game::Rgb colour = 0;
};

struct PlannedClick {
    game::Cell cell;
    game::Point at;
    std::vector<AwaitedBrick> removed;
};

// The clicks that `clicksPath` lists, one "click <column> <row> ..." line each as tilvorn_core_play
// --clicks prints them (other lines are passed over), played on the board that `seed` deals, whose
// grid's top-left pixel is at `origin` at `scale` screen pixels per page pixel. Nothing when the
// file cannot be read or lists no click; `error` then says why.
std::optional<std::vector<PlannedClick>> PlanClicks(const std::string& clicksPath, uint32_t seed,
                                                    game::Point origin, double scale, std::string& error);

// The reference clickers' command line:
//   --seed N --origin X,Y [--scale S] --clicks FILE
struct ClickerOptions {
    uint32_t seed = 1;
    game::Point origin;
    double scale = 1.0;
    std::string clicksPath;
};
std::optional<ClickerOptions> ParseClickerOptions(int argc, char** argv);
inline constexpr const char* CLICKER_USAGE = "--seed N --origin X,Y [--scale S] --clicks FILE";

// How both reference clickers begin: the script that their command line names. Nothing when the
// command line is not understood or the script cannot be made; the usage, or why, is then on
// standard error after `program`'s name, and the clicker exits with status 2.
std::optional<std::vector<PlannedClick>> PlanFromCommandLine(const char* program, int argc, char** argv);

// The line both reference clickers end with, which scripts/bench-speed.sh reads: the clicks, the
// looks, the clicks not shown within CLICK_SHOWN_BOUND_MS, the time from the first click to the last
// and the processor time, after "reference <platform>:".
void PrintClickerReport(const char* platform, size_t clicks, long long looks, int unshown, double spanMs,
                        double cpuMs);

// How long a reference clicker waits for one click to show before it clicks the next anyway, as
// Tilvorn does.
inline constexpr int64_t CLICK_SHOWN_BOUND_MS = 1000;
