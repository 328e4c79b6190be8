#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The rule by which the tool clicks an empty cell, from the first brick met up, down, right and
// left of it. Each of the four is a colour, or for a direction that meets no brick a sentinel of
// its own that no colour and no other direction's sentinel equals, as ProbeSlots holds them. The
// sweep and the planner both decide by it; the game's own rule (game/) is written apart, from the
// game's side, so that the tests can hold the tool against it.
using MetBricks = std::array<int32_t, 4>;

// How many of the six pairs of the four are equal: 0, 1, 2, 3 or 6.
inline int32_t CountEqualPairs(const MetBricks& met) {
    int32_t pairs = 0;
    for (std::size_t first = 0; first < met.size(); ++first) {
        for (std::size_t second = first + 1; second < met.size(); ++second) {
            pairs += met[first] == met[second] ? 1 : 0;
        }
    }
    return pairs;
}

// The bricks a click removes, by the number of equal pairs: one pair removes 2, two pairs or four
// alike remove 4. Three alike (3 pairs) and no pair are never clicked: 0.
inline int32_t BricksRemovedForPairCount(int32_t pairCount) {
    switch (pairCount) {
        case 1:
            return 2;
        case 2:
        case 6:
            return 4;
        default:
            return 0;
    }
}

// Which of the four a click removes: those whose colour another of them holds too. For a cell the
// rule clicks, that is as many as BricksRemovedForPairCount says.
inline std::array<bool, 4> RemovedDirections(const MetBricks& met) {
    std::array<bool, 4> removed{};
    for (std::size_t slot = 0; slot < met.size(); ++slot) {
        for (std::size_t other = 0; other < met.size(); ++other) {
            if (other != slot && met[other] == met[slot]) {
                removed[slot] = true;
                break;
            }
        }
    }
    return removed;
}
