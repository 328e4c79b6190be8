#include "board_colours.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "board_model.h"
#include "board_verification.h"
#include "cielab.h"

// Where the figures come from: Chromium's conversions to Display P3, generic RGB (gamma 1.8) and an
// Apple RGB display profile moved the light shade F7F7F7 by at most 2 units a channel, the dark
// shade EDEDED by at most 5 (E9E8E8), Firefox's to Adobe RGB EDEDED by 1, and Chromium's to Wide
// Gamut RGB and ProPhoto RGB kept both; a light shade stays at 240 a channel or above and a dark
// shade between 222 and 239, so the two are told apart by brightness alone; the pink strip is no
// grey. The bricks moved far more: under Wide Gamut RGB the green brick 00CC00 showed as 88BD3A,
// 136 off in red, and in CIELAB the bricks moved by up to 36 (that green) while the nearest two
// palette colours lie 16.8 apart, so that a moved brick may lie nearer another palette colour than
// its own (that green lies 25 from another, 36 from its own). What holds under
// every profile that keeps the colours apart is the assignment as a whole: the matching of the
// shown colours to the palette whose squared distances sum least names each rightly, and
// exchanging any two names costs at least 520 more (Wide Gamut, ProPhoto, Rec. 2020, P3, Apple RGB).

namespace {

constexpr int32_t DARK_LEAST = 222;         // a dark shade's channels
constexpr int32_t DARK_MOST = 239;
// The farthest in CIELAB a shown brick may lie from the nearest palette colour: the widest
// profiles moved the bricks by up to 36.
constexpr double BRICK_REACH = 50;
// How much the sum of squared CIELAB distances must grow when two colours exchange their names, or
// one takes a name that no colour has: below that, two colours lie too near to tell apart. A tenth
// of the least that the real profiles give, which a brick shown 10 apart from another along the
// line between their palette colours still passes.
constexpr double LABEL_MARGIN = 100;
constexpr int32_t LEAST_BRICK_POINTS = 20;  // a board worth calling unreadable shows some bricks
constexpr int32_t BRICKS_PER_COLOUR = 20;   // the game deals twenty of each colour

int32_t Channel(Colour colour, int shift) {
    return (colour >> shift) & 0xFF;
}

bool IsRealColour(Colour colour) {
    return (colour & ~0xFFFFFF) == 0;
}

// Channels within `least` to `most`, and near one another.
bool Greyish(Colour colour, int32_t least, int32_t most) {
    if (!IsRealColour(colour)) return false;
    int32_t low = 255;
    int32_t high = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        low = std::min(low, Channel(colour, shift));
        high = std::max(high, Channel(colour, shift));
    }
    return low >= least && high <= most && high - low <= SHADE_GREY_SPREAD;
}

int32_t Brightness(Colour colour) {
    return Channel(colour, 0) + Channel(colour, 8) + Channel(colour, 16);
}

struct Counted {
    Colour colour;
    int32_t points = 0;
    int32_t onParity[2] = {};
};

// The colours the points show, each with how many points show it on each parity of the checker.
std::vector<Counted> CountColours(const BoardView& samples) {
    std::array<std::pair<Colour, int>, BOARD_CELLS> seen{};
    size_t count = 0;
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        if (samples[index] == COLOUR_INVALID) continue;
        seen[count++] = {samples[index], (ColumnOfIndex(index) + RowOfIndex(index)) % 2};
    }
    std::sort(seen.begin(), seen.begin() + static_cast<ptrdiff_t>(count));
    std::vector<Counted> counted;
    for (size_t i = 0; i < count; ++i) {
        if (counted.empty() || counted.back().colour != seen[i].first) counted.push_back({seen[i].first});
        ++counted.back().points;
        ++counted.back().onParity[seen[i].second];
    }
    return counted;
}

// The game's palette in CIELAB.
const std::array<Cielab, PALETTE.size()>& PaletteCielab() {
    static const std::array<Cielab, PALETTE.size()> palette = [] {
        std::array<Cielab, PALETTE.size()> lab{};
        for (size_t p = 0; p < PALETTE.size(); ++p) lab[p] = CielabOf(PALETTE[p]);
        return lab;
    }();
    return palette;
}

// The squared CIELAB distance of each shown colour to each palette colour.
using Costs = std::vector<std::array<double, PALETTE.size()>>;

Costs CostsOf(const std::vector<const Counted*>& shown) {
    Costs costs(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const Cielab lab = CielabOf(shown[i]->colour);
        for (size_t p = 0; p < PALETTE.size(); ++p) costs[i][p] = SquaredDifference(lab, PaletteCielab()[p]);
    }
    return costs;
}

// For each of up to ten colours, the palette colour it matches: each palette colour taken once, and
// of all such matchings the one whose squared distances sum least. By subsets of the palette taken
// so far: colours 0.. i-1 have taken i palette colours, so only the subsets of i colours are worked
// out at step i, 1024 in all.
std::vector<int> NearestMatching(const Costs& costs) {
    const size_t n = costs.size();
    constexpr size_t SUBSETS = size_t{1} << PALETTE.size();
    constexpr double NONE = 1e300;
    // least[i][taken]: the least sum of matching colours i.. with the palette colours not in `taken`.
    std::vector<std::array<double, SUBSETS>> least(n + 1);
    std::vector<std::array<int8_t, SUBSETS>> choice(n + 1);
    least[n].fill(0);
    for (size_t i = n; i-- > 0;) {
        for (size_t taken = 0; taken < SUBSETS; ++taken) {
            if (static_cast<size_t>(std::popcount(taken)) != i) continue;
            double best = NONE;
            int8_t pick = -1;
            for (size_t p = 0; p < PALETTE.size(); ++p) {
                if ((taken >> p & 1u) != 0) continue;
                const double c = costs[i][p] + least[i + 1][taken | (size_t{1} << p)];
                if (c < best) {
                    best = c;
                    pick = static_cast<int8_t>(p);
                }
            }
            least[i][taken] = best;
            choice[i][taken] = pick;
        }
    }
    std::vector<int> match(n, -1);
    size_t taken = 0;
    for (size_t i = 0; i < n; ++i) {
        match[i] = choice[i][taken];
        if (match[i] >= 0) taken |= size_t{1} << match[i];
    }
    return match;
}

// Whether the matching stands by LABEL_MARGIN against every exchange of two names and every move
// of one colour to a name that none has taken.
bool NamesStandApart(const Costs& costs, const std::vector<int>& match) {
    std::array<bool, PALETTE.size()> taken{};
    for (const int p : match) taken[static_cast<size_t>(p)] = true;
    for (size_t i = 0; i < match.size(); ++i) {
        const auto mine = static_cast<size_t>(match[i]);
        for (size_t j = i + 1; j < match.size(); ++j) {
            const auto theirs = static_cast<size_t>(match[j]);
            const double exchanged = costs[i][theirs] + costs[j][mine] - costs[i][mine] - costs[j][theirs];
            if (exchanged < LABEL_MARGIN) return false;
        }
        for (size_t q = 0; q < PALETTE.size(); ++q) {
            if (!taken[q] && costs[i][q] - costs[i][mine] < LABEL_MARGIN) return false;
        }
    }
    return true;
}

}  // namespace

LearnedColours LearnBoardColours(const BoardView& samples) {
    const std::vector<Counted> counted = CountColours(samples);
    int32_t considered = 0;
    for (const Counted& c : counted) considered += c.points;
    if (considered < LEAST_CONSIDERED_POINTS) return {};

    // The light shade, and the parity of the checker most of its points follow.
    const Counted* light = nullptr;
    for (const Counted& c : counted) {
        if (LooksLikeLightShade(c.colour) && (!light || c.points > light->points)) light = &c;
    }
    if (!light) return {};
    const int lightParity = light->onParity[0] >= light->onParity[1] ? 0 : 1;

    // The dark shade: grey, darker, and mostly on the other parity.
    const Counted* dark = nullptr;
    for (const Counted& c : counted) {
        if (&c == light || !Greyish(c.colour, DARK_LEAST, DARK_MOST) || Brightness(c.colour) >= Brightness(light->colour))
            continue;
        if (!dark || c.onParity[1 - lightParity] > dark->onParity[1 - lightParity]) dark = &c;
    }

    // The bricks: the colours that two or more points show, near a palette colour, matched to the
    // palette so that the matches lie nearest in all (the labels matter: a plan's order comes from
    // the game's colours). More than ten such colours: the most shown are the bricks.
    std::vector<const Counted*> shown;
    for (const Counted& c : counted) {
        // A colour that looks like a shade is none of the bricks, whose lightest channel is far darker.
        if (&c == light || &c == dark || c.points < 2 || !IsRealColour(c.colour) || LooksLikeLightShade(c.colour) ||
            Greyish(c.colour, DARK_LEAST, DARK_MOST))
            continue;
        const Cielab lab = CielabOf(c.colour);
        if (std::any_of(PaletteCielab().begin(), PaletteCielab().end(), [&](const Cielab& p) {
                return SquaredDifference(lab, p) <= BRICK_REACH * BRICK_REACH;
            }))
            shown.push_back(&c);
    }
    // Counted is in the colours' order, so that ties go the same way on every machine.
    std::sort(shown.begin(), shown.end(), [](const Counted* a, const Counted* b) {
        return a->points != b->points ? a->points > b->points : a->colour < b->colour;
    });
    if (shown.size() > PALETTE.size()) shown.resize(PALETTE.size());
    // Where even all of these would not classify enough points, no model can make a board of it.
    int32_t couldClassify = light->points + (dark ? dark->points : 0);
    for (const Counted* c : shown) couldClassify += c->points;
    if (couldClassify < LEAST_CLASSIFIED_SHARE * considered) return {};
    const Costs costs = CostsOf(shown);
    const std::vector<int> match = NearestMatching(costs);
    const bool namesApart = NamesStandApart(costs, match);
    std::vector<ColourModel::Shown> bricks;
    int32_t brickPoints = 0;
    bool shownAsOne = false;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (match[i] < 0) continue;
        bricks.push_back({PALETTE[static_cast<size_t>(match[i])], shown[i]->colour});
        brickPoints += shown[i]->points;
        shownAsOne = shownAsOne || shown[i]->points > BRICKS_PER_COLOUR;
    }

    // A board all but whose dark shade is there; or one whose shades keep to the checker, so that it
    // is seen at its scale, but on which one colour shows on more points than a game deals bricks of
    // one colour.
    const bool boardLike = brickPoints >= LEAST_BRICK_POINTS && light->points >= LEAST_SHADES &&
                           light->points + brickPoints + (dark ? dark->points : 0) >= LEAST_CLASSIFIED_SHARE * considered;
    if (boardLike && !dark) return {Learning::Unreadable, {}};
    if (!dark) return {};
    const int32_t offChecker = light->onParity[1 - lightParity] + dark->onParity[lightParity];
    // So is one whose colours come too near to tell which is which.
    const bool shownAlike = shownAsOne || !namesApart;
    if (boardLike && shownAlike && offChecker <= MOST_OFF_CHECKER_SHARE * (light->points + dark->points)) {
        return {Learning::Unreadable, {}};
    }
    // Nor is a colour on more points than a game deals of one colour a brick elsewhere: it is two
    // bricks shown as one, or something that is no brick at all (the page beside the grid).
    if (shownAlike) return {};
    return {Learning::Learned, ColourModel::Learned(light->colour, dark->colour, bricks)};
}
