// What a screenshot shows of the practice page, found from its pixels alone as Tilvorn finds the
// game's board. Reads one binary PPM (P6, 8 bits) from standard input:
//   tilvorn_page_pixels [--profile NAME [--within N]] <command> ...
// With a display profile every colour expected is the page's colour as that profile shows it
// (game/display_profiles.h), and a pixel matches when no channel is more than N off (0 unless
// told). The commands:
//   tilvorn_page_pixels locate
//       marked <x> <y> origin <x> <y> scale <s>: the red dot's centre; the first light pixel right
//       of it and below it; and the scale in effect, from the light frame's width.
//   tilvorn_page_pixels widths <origin x> <origin y>
//       widths <23 cell widths> heights <15 cell heights>, in screen pixels, read off the shades
//       along the top pixel row and left pixel column of the cells (the inset of a brick shows its
//       cell's shade there at scales of 1 and more).
//   tilvorn_page_pixels cells <origin x> <origin y> <scale> <board file>
//       Holds the centre pixel of every cell against the board file (tilvorn_deal's output): a
//       brick's exact colour, or the empty cell's shade by parity. One line per cell that differs,
//       then "exact <n> of 345 worst <largest channel difference>"; exits 1 when one differs. With
//       a profile the last line is "<profile> <n> of 345 within <N> worst <difference> moved <m> of
//       <k>": of the k cells whose colour the profile moves by more than N, m show another colour
//       than the exact one; exits 1 unless n is 345 and m is k.
//   tilvorn_page_pixels page <origin x> <origin y> <scale> <board file>
//       Holds the whole page against game::DrawPage of that board at that scale: up to ten
//       differing pixels, then "page <w>x<h> differing <n>" (with a profile, "... worst <d>");
//       exits 1 when one differs.
// The centre of cell (i, j) is game::CellCentre's: x = origin x + floor((i - 0.5) * 25 * scale), and
// the same for y.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "display_profiles.h"
#include "page_drawing.h"

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;

    bool Contains(game::Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
    game::Rgb At(game::Point p) const {
        const unsigned char* pixel = &bytes[(static_cast<size_t>(p.y) * width + p.x) * 3];
        return game::MakeRgb(pixel[0], pixel[1], pixel[2]);
    }
};

std::optional<Image> ReadPpm(std::istream& in) {
    std::string magic;
    int maxval = 0;
    Image image;
    in >> magic >> image.width >> image.height >> maxval;
    if (!in || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return std::nullopt;
    in.get();  // the single whitespace before the pixels
    image.bytes.resize(static_cast<size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.bytes.data()), static_cast<std::streamsize>(image.bytes.size()));
    if (!in) return std::nullopt;
    return image;
}

// The first point from `from`, stepping by `step`, whose colour is (or with `is` false, is not)
// `colour`; nothing when the image ends first.
int ChannelDifference(game::Rgb a, game::Rgb b) {
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        worst = std::max(
            worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

// The colours the screen should show: the page's, or as a display profile shows them, and how far
// a channel may be off.
struct Expected {
    const game::DisplayProfile* profile = nullptr;
    int within = 0;

    game::Rgb Of(game::Rgb pageColour) const { return profile ? profile->Show(pageColour) : pageColour; }
    bool Matches(game::Rgb seen, game::Rgb pageColour) const {
        return ChannelDifference(seen, Of(pageColour)) <= within;
    }
};

Expected expected;

// The first point from `from`, stepping by `step`, that shows (or with `is` false, does not show)
// the page colour `colour`; nothing when the image ends first.
std::optional<game::Point> Scan(const Image& image, game::Point from, game::Point step, game::Rgb colour,
                                bool is = true) {
    for (game::Point p = from; image.Contains(p); p = {p.x + step.x, p.y + step.y}) {
        if (expected.Matches(image.At(p), colour) == is) return p;
    }
    return std::nullopt;
}

int Locate(const Image& image) {
    // The dot is the only red on the page: its centre is the middle of the red pixels' bounds.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!expected.Matches(image.At({x, y}), game::DOT_RED)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        std::fprintf(stderr, "no red dot on the screen\n");
        return 1;
    }
    const game::Point marked{(left + right) / 2, (top + bottom) / 2};
    const auto originX = Scan(image, marked, {1, 0}, game::SHADE_LIGHT);
    const auto originY = Scan(image, marked, {0, 1}, game::SHADE_LIGHT);
    if (!originX || !originY) {
        std::fprintf(stderr, "no light frame right of and below the dot at %d %d\n", marked.x, marked.y);
        return 1;
    }
    // Along the dot's row the top margin is light from the origin to the frame's right edge.
    const auto frameEnd = Scan(image, *originX, {1, 0}, game::SHADE_LIGHT, false);
    if (!frameEnd) {
        std::fprintf(stderr, "the light frame runs off the screen\n");
        return 1;
    }
    const double scale = (frameEnd->x - originX->x) / static_cast<double>(game::GRID_WIDTH + game::FRAME);
    std::printf("marked %d %d origin %d %d scale %.3f\n", marked.x, marked.y, originX->x, originY->y, scale);
    return 0;
}

// The shade a pixel shows, or nothing.
std::optional<game::Rgb> ShadeAt(const Image& image, game::Point p) {
    for (const game::Rgb shade : {game::SHADE_LIGHT, game::SHADE_DARK}) {
        if (expected.Matches(image.At(p), shade)) return shade;
    }
    return std::nullopt;
}

// The lengths of the runs of one shade from `from` along `step`, `count` of them.
std::vector<int> Runs(const Image& image, game::Point from, game::Point step, int count) {
    std::vector<int> runs;
    game::Point p = from;
    while (static_cast<int>(runs.size()) < count && image.Contains(p) && ShadeAt(image, p)) {
        const game::Rgb shade = *ShadeAt(image, p);
        int length = 0;
        for (; image.Contains(p) && ShadeAt(image, p) == shade; p = {p.x + step.x, p.y + step.y}) ++length;
        runs.push_back(length);
    }
    return runs;
}

int Widths(const Image& image, game::Point origin) {
    // The first row and column end in a light cell that runs on into the light frame; the second
    // row and column end in a dark one. So: the first cell's width, the heights down the second
    // column, then the widths along the second row.
    const std::vector<int> first = Runs(image, origin, {1, 0}, 1);
    if (first.empty()) return 1;
    const std::vector<int> heights = Runs(image, {origin.x + first[0], origin.y}, {0, 1}, game::ROWS);
    if (heights.empty()) return 1;
    const std::vector<int> widths = Runs(image, {origin.x, origin.y + heights[0]}, {1, 0}, game::COLUMNS);
    std::printf("widths");
    for (int width : widths) std::printf(" %d", width);
    std::printf(" heights");
    for (int height : heights) std::printf(" %d", height);
    std::printf("\n");
    return widths.size() == game::COLUMNS && heights.size() == game::ROWS ? 0 : 1;
}

unsigned Hex(game::Rgb colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// A board file as tilvorn_deal prints it: 15 rows of 23 colour numbers.
std::optional<game::Board> ReadBoard(const char* path) {
    std::ifstream file(path);
    game::Board board;
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            int colour = -1;
            if (!(file >> colour) || colour < 0 || colour > game::COLOURS) {
                std::fprintf(stderr, "%s: no colour for cell %d %d\n", path, column, row);
                return std::nullopt;
            }
            board.Put({column, row}, colour);
        }
    }
    return board;
}

int Cells(const Image& image, game::Point origin, double scale, const game::Board& board) {
    int matching = 0;
    int worst = 0;
    int moves = 0;  // cells whose colour the profile moves by more than the tolerance
    int moved = 0;  // of those, the ones seen in another colour than the exact one
    for (int row = 1; row <= game::ROWS; ++row) {
        for (int column = 1; column <= game::COLUMNS; ++column) {
            const game::Rgb exact = game::CentreColour(board, {column, row});
            const game::Rgb want = expected.Of(exact);
            const game::Point at = game::CellCentre(origin, {column, row}, scale);
            const game::Rgb seen = image.Contains(at) ? image.At(at) : 0;
            const int difference = ChannelDifference(seen, want);
            worst = std::max(worst, difference);
            if (ChannelDifference(want, exact) > expected.within) {
                ++moves;
                moved += seen != exact ? 1 : 0;
            }
            if (difference <= expected.within) {
                ++matching;
                continue;
            }
            std::printf("cell %d %d at %d %d expected %06x got %06x off by %d\n", column, row, at.x, at.y,
                        Hex(want), Hex(seen), difference);
        }
    }
    if (!expected.profile) {
        std::printf("exact %d of %d worst %d\n", matching, game::CELLS, worst);
        return matching == game::CELLS ? 0 : 1;
    }
    std::printf("%s %d of %d within %d worst %d moved %d of %d\n", std::string(expected.profile->name).c_str(),
                matching, game::CELLS, expected.within, worst, moved, moves);
    return matching == game::CELLS && moved == moves ? 0 : 1;
}

// The page against game::DrawPage at the same scale: header, title, dot, frame, bevels and all.
int Page(const Image& image, game::Point origin, double scale, const game::Board& board) {
    const game::Rect bounds = game::PageBounds(origin, scale);
    game::Canvas canvas(image.width, image.height, 0, expected.profile);
    game::DrawPage(canvas, origin, board, scale);
    int differing = 0;
    int worst = 0;
    for (int y = bounds.top; y < bounds.top + bounds.height; ++y) {
        for (int x = bounds.left; x < bounds.left + bounds.width; ++x) {
            const game::Point at{x, y};
            const game::Rgb seen = image.Contains(at) ? image.At(at) : 0;
            const int difference = ChannelDifference(seen, canvas.At(at));
            worst = std::max(worst, difference);
            if (difference <= expected.within) continue;
            if (++differing <= 10) {
                std::printf("pixel %d %d expected %06x got %06x\n", x, y, Hex(canvas.At(at)), Hex(seen));
            }
        }
    }
    std::printf("page %dx%d differing %d", bounds.width, bounds.height, differing);
    if (expected.profile) std::printf(" worst %d", worst);
    std::printf("\n");
    return differing == 0 ? 0 : 1;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: tilvorn_page_pixels [--profile NAME [--within N]]\n"
        "                           locate | widths <ox> <oy> | cells <ox> <oy> <scale> <board file>\n"
        "                           | page <ox> <oy> <scale> <board file>\n"
        "       (a P6 PPM screenshot on standard input; NAME one of %s)\n",
        game::DisplayProfileNames().c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-') {
        const std::string option = argv[first];
        if (option == "--profile") {
            expected.profile = game::FindDisplayProfile(argv[first + 1]);
            if (!expected.profile) {
                std::fprintf(stderr, "no display profile called '%s'\n", argv[first + 1]);
                return Usage();
            }
        } else if (option == "--within") {
            char* end = nullptr;
            expected.within = static_cast<int>(std::strtol(argv[first + 1], &end, 10));
            if (*end != '\0' || expected.within < 0 || expected.within > 255) return Usage();
        } else {
            return Usage();
        }
        first += 2;
    }
    argc -= first - 1;
    argv += first - 1;
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const bool known = (command == "locate" && argc == 2) || (command == "widths" && argc == 4) ||
                       (command == "cells" && argc == 6) || (command == "page" && argc == 6);
    if (!known) return Usage();

    std::ios::sync_with_stdio(false);
    const std::optional<Image> image = ReadPpm(std::cin);
    if (!image) {
        std::fprintf(stderr, "standard input is not an 8-bit P6 PPM\n");
        return 2;
    }
    if (command == "locate") return Locate(*image);
    const game::Point origin{std::atoi(argv[2]), std::atoi(argv[3])};
    if (command == "widths") return Widths(*image, origin);
    const std::optional<game::Board> board = ReadBoard(argv[argc - 1]);
    if (!board) return 2;
    if (command == "page") return Page(*image, origin, std::atof(argv[4]), *board);
    return Cells(*image, origin, std::atof(argv[4]), *board);
}
