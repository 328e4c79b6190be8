#include "cielab.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <vector>

#include "board_model.h"

namespace {

// Little CMS's own conversion: its built-in sRGB profile to CIELAB under D50, in floating point.
struct LittleCmsLab {
    LittleCmsLab() {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        transform = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                       cmsFLAGS_NOOPTIMIZE);
        cmsCloseProfile(lab);
        cmsCloseProfile(srgb);
    }
    ~LittleCmsLab() {
        if (transform) cmsDeleteTransform(transform);
    }
    LittleCmsLab(const LittleCmsLab&) = delete;
    LittleCmsLab& operator=(const LittleCmsLab&) = delete;

    cmsCIELab Of(Colour colour) const {
        const cmsUInt8Number rgb[3] = {static_cast<cmsUInt8Number>(colour & 0xFF),
                                       static_cast<cmsUInt8Number>((colour >> 8) & 0xFF),
                                       static_cast<cmsUInt8Number>((colour >> 16) & 0xFF)};
        cmsCIELab lab{};
        cmsDoTransform(transform, rgb, &lab, 1);
        return lab;
    }

    cmsHTRANSFORM transform = nullptr;
};

// The screen colours to compare at: a lattice of every 15th level in each channel (black, white,
// the greys and the corners among them), the palette, the two shades and colours near black, where
// the curve and the cube root have their straight segments.
std::vector<Colour> Colours() {
    std::vector<Colour> colours;
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) colours.push_back(r | g << 8 | b << 16);
        }
    }
    for (const Colour brick : PALETTE) colours.push_back(brick);
    colours.push_back(BACKGROUND_LIGHT);
    colours.push_back(BACKGROUND_DARK);
    for (int level = 1; level <= 12; ++level) colours.push_back(level | level << 8 | level << 16);
    return colours;
}

TEST(Cielab, IsWhatLittleCmsGivesForSrgb) {
    const LittleCmsLab littleCms;
    ASSERT_TRUE(littleCms.transform);
    for (const Colour colour : Colours()) {
        const cmsCIELab expected = littleCms.Of(colour);
        const Cielab lab = CielabOf(colour);
        const double difference = std::sqrt(SquaredDifference(lab, {expected.L, expected.a, expected.b}));
        EXPECT_LT(difference, 0.001) << std::hex << colour << ": " << lab.l << " " << lab.a << " " << lab.b
                                    << ", Little CMS " << expected.L << " " << expected.a << " " << expected.b;
    }
}

TEST(Cielab, MeasuresTheSquaredStraightDistance) {
    EXPECT_DOUBLE_EQ(SquaredDifference({50, 10, -20}, {53, 14, -20}), 25.0);
    EXPECT_DOUBLE_EQ(SquaredDifference({50, 10, -20}, {50, 10, -20}), 0.0);
}

}  // namespace
