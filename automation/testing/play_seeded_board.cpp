// Plays one seeded board through the automation core against the live board and prints a summary;
// with --clicks, also every click, one line each, in the order the sweep made them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "seeded_game.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tilvorn_core_play [--seed N] [--interval TEXT] [--clicks]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 1;
    std::u16string interval = u"400";
    bool listClicks = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], &end, 10));
            if (*end != '\0') return Usage();
        } else if (std::strcmp(argv[i], "--interval") == 0 && i + 1 < argc) {
            const std::string text = argv[++i];
            interval.assign(text.begin(), text.end());
        } else if (std::strcmp(argv[i], "--clicks") == 0) {
            listClicks = true;
        } else {
            return Usage();
        }
    }

    SeededGame game(seed, interval);
    game.Play();

    if (listClicks) {
        for (const LiveBoard::Click& click : game.board.Clicks()) {
            std::printf("click %d %d removed %d\n", click.cell.column, click.cell.row, click.removed);
        }
    }
    std::printf("seed %u: removed %d of %d bricks, %zu clicks, %d misses, %d passes, window left %d\n", seed,
                game.board.Removed(), game::BRICKS, game.board.Clicks().size(), game.board.Misses(),
                game.Passes(), game.screen.windowLeft);
    return 0;
}
