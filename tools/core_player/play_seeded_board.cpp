// Plays one seeded board through the automation core against the live board and prints a summary;
// with --clicks, also every click, one line each, in the order the automation made them, and then
// each click that landed on a cover. With --move-after K --move DX,DY the page moves by (DX, DY)
// right after the K-th click (a "moved" line then says where it went); with --cover-after K
// --cover-ms T a cover lies over the grid's middle third for T ms of the screen's time. With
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
                 "                         [--plan] [--profile NAME] [--clicks] [--move-after K --move DX,DY]\n"
                 "                         [--cover-after K --cover-ms T]\n"
                 "       NAME: %s\n",
                 game::DisplayProfileNames().c_str());
    return 2;
}

bool ParseNumber(const char* text, double low, double high, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= low && value <= high;
}

// The page's move and cover (--move-after K --move DX,DY, --cover-after K --cover-ms T) into the
// setup; false when `name` is none of them or `value` does not read.
bool ParsePageEvent(const char* name, const char* value, GameSetup& setup) {
    double number = 0;
    if (std::strcmp(name, "--move-after") == 0 && ParseNumber(value, 1, 100000, number)) {
        setup.moveAfterClicks = static_cast<int32_t>(number);
        return true;
    }
    if (std::strcmp(name, "--cover-after") == 0 && ParseNumber(value, 1, 100000, number)) {
        setup.coverAfterClicks = static_cast<int32_t>(number);
        return true;
    }
    if (std::strcmp(name, "--cover-ms") == 0 && ParseNumber(value, 1, 600000, number)) {
        setup.coverMs = static_cast<int32_t>(number);
        return true;
    }
    const char* comma = std::strchr(value, ',');
    double dx = 0;
    double dy = 0;
    if (std::strcmp(name, "--move") == 0 && comma &&
        ParseNumber(std::string(value, comma).c_str(), -4000, 4000, dx) &&
        ParseNumber(comma + 1, -4000, 4000, dy) && dx == static_cast<int>(dx) && dy == static_cast<int>(dy) &&
        (dx != 0 || dy != 0)) {
        setup.moveBy = {static_cast<int>(dx), static_cast<int>(dy)};
        return true;
    }
    return false;
}

// Where the page is after a move, in the practice board's words: its top-left corner, the board
// origin and the red dot.
void PrintMove(const SeededGame& game) {
    if (game.board.Origin() == SeededGame::ORIGIN) return;
    const game::Point origin = game.board.Origin();
    const game::Rect page = game::PageBounds(origin, game.board.Scale());
    const ScreenPoint marked = game.board.MarkedPoint();
    std::printf("moved %d %d origin %d %d marked %d %d\n", page.left, page.top, origin.x, origin.y, marked.x,
                marked.y);
}

// A move needs both its click and its offset, a cover both its click and its time.
bool PageEventsComplete(const GameSetup& setup) {
    const bool moves = setup.moveBy.x != 0 || setup.moveBy.y != 0;
    return (setup.moveAfterClicks > 0) == moves && (setup.coverAfterClicks > 0) == (setup.coverMs > 0);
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
        } else if (hasValue && ParsePageEvent(argv[i], argv[i + 1], setup)) {
            ++i;
        } else {
            return Usage();
        }
    }

    if (!PageEventsComplete(setup)) return Usage();

    SeededGame game(seed, interval, setup);
    game.Play();

    if (listClicks) {
        for (const LiveBoard::Click& click : game.board.Clicks()) {
            std::printf("click %d %d removed %d\n", click.cell.column, click.cell.row, click.removed);
        }
        for (const ScreenPoint& at : game.board.CoverClicks()) std::printf("cover-click %d %d\n", at.x, at.y);
    }
    PrintMove(game);
    std::printf("seed %u: removed %d of %d bricks, %zu clicks, %d misses, %d passes, window left %d, scale %g,"
                " %lld reads, %lld looks\n",
                seed, game.board.Removed(), game::BRICKS, game.board.Clicks().size(), game.board.Misses(),
                game.Passes(), game.screen.windowLeft, game.run.scale,
                static_cast<long long>(game.screen.Count(ScreenEvent::Kind::Read)),
                static_cast<long long>(game.screen.Count(ScreenEvent::Kind::Look)));
    return 0;
}
