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

TEST(SamplePoint, AtScaleOneIsTheCellCentreForEveryOrigin) {
    const int32_t origins[] = {INT32_MIN, INT32_MIN + 7, -100000, -600, -13, -1, 0, 1, 12, 1000, 32627,
                               INT32_MAX - 574, INT32_MAX - 100, INT32_MAX};
    for (int32_t origin : origins) {
        for (int32_t index = 1; index <= BOARD_COLUMNS; ++index) {
            ASSERT_EQ(SamplePointCoordinate(origin, index, 1.0), CellCentreCoordinate(origin, index))
                << "origin " << origin << ", index " << index;
        }
    }
}

TEST(SamplePoint, HoldsTheCellCentreOfAGridOfScaledPitch) {
    struct Case {
        double scale;
        int32_t origin, index, expected;
    };
    const Case cases[] = {
        {1.5, 0, 1, 18},            // 18.75
        {1.5, 0, 23, 843},          // 22.5 * 37.5 = 843.75
        {1.25, 100, 2, 146},        // 100 + 46.875
        {0.9, -50, 15, 276},        // -50 + 326.25
        {2.0, -1000, 1, -975},      // exactly on a pixel's edge: that pixel
        {2.0 / 3.0, 7, 3, 48},      // 7 + 41.66...
        {1.5, -40, 1, -22},         // -21.25 lies in pixel -22
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SamplePointCoordinate(c.origin, c.index, c.scale), c.expected) << c.scale << " " << c.index;
    }
}

TEST(BoardRegion, HoldsEverySamplePoint) {
    for (double scale : {0.25, 2.0 / 3.0, 0.9, 1.0, 1.13, 1.5, 2.0, 5.0}) {
        const ScreenPoint origin{-37, 411};
        const ScreenRect region = BoardRegion(origin, scale);
        EXPECT_EQ(region.left, origin.x);
        EXPECT_EQ(region.top, origin.y);
        EXPECT_LE(region.width, static_cast<int32_t>(575 * scale) + 1) << scale;
        for (int32_t row = 1; row <= BOARD_ROWS; ++row) {
            for (int32_t column = 1; column <= BOARD_COLUMNS; ++column) {
                EXPECT_TRUE(region.Contains(SamplePoint(origin, column, row, scale))) << scale;
            }
        }
    }
}

}  // namespace
