#include "board_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(BrickColour, EveryPaletteEntryIsABrick) {
    for (Colour entry :
         {6711039, 26316, 6737100, 12303291, 16737792, 16746751, 52224, 39423, 13421670, 13395660}) {
        EXPECT_TRUE(IsBrickColour(entry)) << entry;
        EXPECT_FALSE(IsEmptyCellColour(entry)) << entry;
    }
}

TEST(BrickColour, OnlyWholeEntriesMatch) {
    struct Case {
        Colour colour;
        const char* why;
    };
    const Case notBricks[] = {
        {6711, "the first digits of an entry"},
        {67110390, "an entry with a digit appended"},
        {711039, "an entry without its first digit"},
        {0, "black"},
        {COLOUR_INVALID, "the invalid colour"},
        {-6711039, "an entry's negative"},
        {6711039 | 0x01000000, "an entry with a top-byte bit set"},
        {BACKGROUND_LIGHT, "the light shade"},
        {BACKGROUND_DARK, "the dark shade"},
        {0xFFFFFF, "white"},
        {6711038, "an entry one unit off"},
    };
    for (const Case& c : notBricks) EXPECT_FALSE(IsBrickColour(c.colour)) << c.why;
}

TEST(EmptyCellColour, OnlyTheTwoShadesInAllBits) {
    EXPECT_TRUE(IsEmptyCellColour(0xF7F7F7));
    EXPECT_TRUE(IsEmptyCellColour(0xEDEDED));
    const Colour others[] = {0xFFFFFF,       0xF7F7F6, 0xF7F6F7,   0xF6F7F7,
                             0xF7F7F8,       0xF8F7F7, 0xEDEDEC,   0xEDECED,
                             0xECEDED,       0xEEEDED, 0x01F7F7F7, static_cast<Colour>(0x80EDEDED),
                             COLOUR_INVALID, 0};
    for (Colour other : others) {
        EXPECT_FALSE(IsEmptyCellColour(other)) << std::hex << other;
    }
}

TEST(ToIntTowardZero, TruncatesThenKeepsTheLow32Bits) {
    struct Case {
        double value;
        int32_t expected;
    };
    const double twoTo31 = 2147483648.0;
    const double twoTo32 = 4294967296.0;
    const double largestBelowTwoTo63 = std::nextafter(0x1p63, 0.0);
    const Case cases[] = {
        {12.0, 12},
        {586.0, 586},
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {0.99999, 0},
        {twoTo31 - 1, 2147483647},
        {twoTo31, -2147483647 - 1},
        {-twoTo31 - 1, 2147483647},
        {twoTo32 + 5, 5},
        {3e9, -1294967296},
        {0x1p40 + 7.0, 7},
        {largestBelowTwoTo63, -1024},  // 0x7FFFFFFFFFFFFC00
        {0x1p63, 0},
        {-0x1p63 - 4096.0, 0},
        {1e19, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ToIntTowardZero(c.value), c.expected) << c.value;
}

TEST(CellCentre, OffsetsFromTheOriginOnEachAxis) {
    const ScreenPoint origin{130, 210};
    EXPECT_EQ(CellCentre(origin, 1, 1), (ScreenPoint{142, 222}));
    EXPECT_EQ(CellCentre(origin, 2, 1), (ScreenPoint{167, 222}));
    EXPECT_EQ(CellCentre(origin, 23, 15), (ScreenPoint{692, 572}));
    EXPECT_EQ(CellCentre({-600, -5}, 23, 1), (ScreenPoint{-38, 7}));
}

}  // namespace
