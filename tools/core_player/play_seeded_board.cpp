// Plays one seeded board through the automation core against the live board and prints a summary;
// with --clicks, also every click, one line each, in the order the automation made them. With
// --profile the board is shown as a colour-managed display with that profile shows it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display_profiles.h"
#include "seeded_game.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tilvorn_core_play [--seed N] [--interval TEXT] [--scale S] [--display-scale S] [--lag MS]\n"
                 "                         [--plan] [--profile NAME] [--clicks]\n"
                 "       NAME: %s\n",
                 game::DisplayProfileNames().c_str());
    return 2;
}

bool ParseNumber(const char* text, double low, double high, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 1;
    std::u16string interval = u"400";
    GameSetup setup;
    bool listClicks = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        double number = 0;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue && ParseNumber(argv[i + 1], 0, UINT32_MAX, number)) {
            seed = static_cast<uint32_t>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--interval") == 0 && hasValue) {
            const std::string text = argv[++i];
            interval.assign(text.begin(), text.end());
        } else if (std::strcmp(argv[i], "--scale") == 0 && hasValue && ParseNumber(argv[i + 1], 0.25, 8, number)) {
            setup.scale = number;
            ++i;
        } else if (std::strcmp(argv[i], "--display-scale") == 0 && hasValue &&
                   ParseNumber(argv[i + 1], 0.5, 8, number)) {
            setup.displayScale = number;
            ++i;
        } else if (std::strcmp(argv[i], "--lag") == 0 && hasValue && ParseNumber(argv[i + 1], 0, 60000, number)) {
            setup.lagMs = static_cast<int32_t>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--profile") == 0 && hasValue) {
            setup.profile = game::FindDisplayProfile(argv[++i]);
            if (!setup.profile) {
                std::fprintf(stderr, "tilvorn_core_play: no display profile called '%s'\n", argv[i]);
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--plan") == 0) {
            setup.planned = true;
        } else if (std::strcmp(argv[i], "--clicks") == 0) {
            listClicks = true;
        } else {
            return Usage();
        }
    }

    SeededGame game(seed, interval, setup);
    game.Play();

    if (listClicks) {
        for (const LiveBoard::Click& click : game.board.Clicks()) {
            std::printf("click %d %d removed %d\n", click.cell.column, click.cell.row, click.removed);
        }
    }
    std::printf("seed %u: removed %d of %d bricks, %zu clicks, %d misses, %d passes, window left %d, scale %g,"
                " %lld reads, %lld looks\n",
                seed, game.board.Removed(), game::BRICKS, game.board.Clicks().size(), game.board.Misses(),
                game.Passes(), game.screen.windowLeft, game.run.scale,
                static_cast<long long>(game.screen.Count(ScreenEvent::Kind::Read)),
                static_cast<long long>(game.screen.Count(ScreenEvent::Kind::Look)));
    return 0;
}
