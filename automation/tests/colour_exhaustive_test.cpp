// Every one of the 2^32 colour values through the brick and empty-cell tests, against the tests'
// own lookup. Built against the optimised library rather than the sanitized twin, and split
// across the machine's cores: the brick test's decimal text and its search cost about 75 ns a
// value, so this takes about two and a half minutes on two cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "board_model.h"
#include "reference_colours.h"

namespace {

struct Tally {
    int64_t bricks = 0;
    int64_t shades = 0;
    int64_t mismatches = 0;
    uint32_t firstMismatch = 0;
};

// Values [first, last] inclusive, so that the range can end at 2^32 - 1.
Tally CheckRange(uint32_t first, uint32_t last) {
    Tally tally;
    for (uint32_t bits = first;; ++bits) {
        const Colour colour = static_cast<Colour>(bits);
        const bool brick = IsBrickColour(colour);
        const bool shade = IsEmptyCellColour(colour);
        tally.bricks += brick;
        tally.shades += shade;
        if (brick != reference::IsBrick(colour) || shade != reference::IsShade(colour)) {
            if (tally.mismatches++ == 0) tally.firstMismatch = bits;
        }
        if (bits == last) return tally;
    }
}

TEST(ColourTestsOverEveryValue, FindExactlyTheTenBricksAndTheTwoShades) {
    const uint32_t parts = std::max(1u, std::thread::hardware_concurrency());
    const uint64_t values = uint64_t{1} << 32;
    std::vector<Tally> tallies(parts);
    std::vector<std::thread> threads;
    for (uint32_t part = 0; part < parts; ++part) {
        const auto first = static_cast<uint32_t>(values * part / parts);
        const auto last = static_cast<uint32_t>(values * (part + 1) / parts - 1);
        threads.emplace_back([&tallies, part, first, last] { tallies[part] = CheckRange(first, last); });
    }
    for (std::thread& thread : threads) thread.join();

    Tally total;
    for (const Tally& tally : tallies) {
        total.bricks += tally.bricks;
        total.shades += tally.shades;
        if (total.mismatches == 0 && tally.mismatches > 0) total.firstMismatch = tally.firstMismatch;
        total.mismatches += tally.mismatches;
    }
    EXPECT_EQ(total.mismatches, 0) << "first at 0x" << std::hex << total.firstMismatch;
    EXPECT_EQ(total.bricks, 10);
    EXPECT_EQ(total.shades, 2);
}

}  // namespace
