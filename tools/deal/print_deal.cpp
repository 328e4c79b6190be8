// tilvorn_deal --seed N [--click C,R]... [--removals | --colours [--profile NAME]]
// Prints the board that game::Board::Deal(N) gives, after the clicks named in their order, as 15
// lines of 23 colour numbers (0 for empty). With --removals it prints instead how many bricks a
// click on each cell would remove; with --colours, what each cell's centre shows on the screen, as a
// decimal COLORREF, and with --profile too, as a display with that colour profile shows it. The
// browser tests hold the practice page against these.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display_profiles.h"
#include "game_rules.h"
#include "page_drawing.h"

namespace {

bool ParseSeed(const char* text, uint32_t& seed) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*text < '0' || *text > '9' || *end != '\0' || value > UINT32_MAX) return false;
    seed = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 1;
    bool removals = false;
    bool colours = false;
    const game::DisplayProfile* profile = nullptr;
    std::vector<game::Cell> clicks;
    for (int i = 1; i < argc; ++i) {
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        game::Cell cell;
        if (std::strcmp(argv[i], "--seed") == 0 && ParseSeed(value, seed)) {
            ++i;
        } else if (std::strcmp(argv[i], "--click") == 0 &&
                   std::sscanf(value, "%d,%d", &cell.column, &cell.row) == 2) {
            clicks.push_back(cell);
            ++i;
        } else if (std::strcmp(argv[i], "--removals") == 0) {
            removals = true;
        } else if (std::strcmp(argv[i], "--colours") == 0) {
            colours = true;
        } else if (std::strcmp(argv[i], "--profile") == 0 && (profile = game::FindDisplayProfile(value))) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: %s --seed N [--click C,R]... [--removals | --colours [--profile NAME]]\n"
                         "       NAME: %s\n",
                         argv[0], game::DisplayProfileNames().c_str());
            return 2;
        }
    }
    if (removals && colours) {
        std::fprintf(stderr, "%s: --removals or --colours, not both\n", argv[0]);
        return 2;
    }
    if (profile && !colours) {
        std::fprintf(stderr, "%s: --profile shows --colours\n", argv[0]);
        return 2;
    }

    game::Board board = game::Board::Deal(seed);
    for (const game::Cell& cell : clicks) board.Click(cell);
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            const game::Cell cell{column, row};
            const unsigned value = removals  ? static_cast<unsigned>(board.RemovalFor(cell).size())
                                   : colours ? (profile ? profile->Show(game::CentreColour(board, cell))
                                                        : game::CentreColour(board, cell))
                                             : static_cast<unsigned>(board.ColourAt(cell));
            std::printf(column == 1 ? "%u" : " %u", value);
        }
        std::printf("\n");
    }
    return 0;
}
