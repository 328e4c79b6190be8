#include "display_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "page_drawing.h"

namespace {

int Difference(game::Rgb a, game::Rgb b) {
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

// 0xRRGGBB as written in CSS and in the measurements, to the COLORREF layout.
game::Rgb Css(uint32_t hex) {
    return game::MakeRgb(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF);
}

// The cell colours in the page's CSS order: the light and the dark shade, then the ten bricks.
constexpr std::array<uint32_t, 12> CELL_COLOURS = {0xF7F7F7, 0xEDEDED, 0xFF6666, 0xCC6600, 0xCCCC66, 0xBBBBBB,
                                                   0x0066FF, 0xFF88FF, 0x00CC00, 0xFF9900, 0x66CCCC, 0xCC66CC};

TEST(DisplayProfiles, TheCellColoursAreTheGames) {
    EXPECT_EQ(Css(CELL_COLOURS[0]), game::SHADE_LIGHT);
    EXPECT_EQ(Css(CELL_COLOURS[1]), game::SHADE_DARK);
    for (int i = 0; i < game::COLOURS; ++i) EXPECT_EQ(Css(CELL_COLOURS[2 + i]), game::BRICK_COLOURS[i]) << i;
}

// What real browsers wrote to the screen for the cell colours, read back from an Xvfb screenshot
// (Chromium 156 with GPU compositing through SwiftShader, Firefox ESR 153 with
// gfx.color_management.mode 1): each within one level a channel of the profile's transform.
TEST(DisplayProfiles, ShowTheCellsAsTheBrowsersDid) {
    const struct {
        const char* profile;
        const char* how;
        std::array<uint32_t, 12> seen;
    } measured[] = {
        {"p3", "Chromium, --force-color-profile=display-p3-d65",
         {0xF7F7F7, 0xEDEDED, 0xED706B, 0xBF6B27, 0xCCCC74, 0xBBBBBB, 0x2A64F6, 0xEF8EF9, 0x5CC93B, 0xF19E38,
          0x80CACB, 0xBF6BC7}},
        {"generic-rgb", "Chromium, --force-color-profile=generic-rgb",
         {0xF5F5F5, 0xE9E8E8, 0xFC4D54, 0xBF5106, 0xC1C454, 0xADADAD, 0x0749FF, 0xFC6AFF, 0x1AC605, 0xFD8609,
          0x57C2C1, 0xBE4AC1}},
        {"apple-rgb", "Chromium, AppleRGB.icc as the root window's _ICC_PROFILE",
         {0xF7F7F7, 0xEDEDED, 0xF95E66, 0xC86300, 0xCDCD60, 0xBBBBBB, 0x0062FF, 0xF880FF, 0x3DD000, 0xFA9700,
          0x71CECC, 0xC65FCE}},
        {"rec2020", "Chromium, --force-color-profile=rec2020",
         {0xF7F7F7, 0xEDEDED, 0xD7796B, 0xAE7128, 0xC9CB76, 0xBBBBBB, 0x5366F4, 0xE196F7, 0x7BC541, 0xDEA23B,
          0x97C7CB, 0xB373C6}},
        {"adobe-rgb", "Firefox, gfx.color_management.display_profile AdobeRGB1998.icc",
         {0xF7F7F7, 0xECECEC, 0xE06666, 0xB56618, 0xCBCB6C, 0xBABABA, 0x3A66FB, 0xE487FB, 0x73CB30, 0xE79823,
          0x8CCBCB, 0xB566C8}},
        {"ntsc", "Firefox, gfx.color_management.display_profile NTSC-RGB.icc",
         {0xF7F7F7, 0xECECEC, 0xDC6B6B, 0xB16C29, 0xC8D070, 0xBABABA, 0x4D4DF8, 0xE47DFB, 0x73CF34, 0xE29F37,
          0x90CAC9, 0xB55DC7}},
    };
    for (const auto& m : measured) {
        SCOPED_TRACE(std::string(m.profile) + ", " + m.how);
        const game::DisplayProfile* profile = game::FindDisplayProfile(m.profile);
        ASSERT_TRUE(profile);
        for (size_t i = 0; i < CELL_COLOURS.size(); ++i) {
            EXPECT_LE(Difference(profile->Show(Css(CELL_COLOURS[i])), Css(m.seen[i])), 1) << std::hex << CELL_COLOURS[i];
        }
    }
}

// What Chromium 156 with GPU compositing wrote to the screen with WideGamutRGB.icc as the root
// window's _ICC_PROFILE, for the colours a report gave: the shades stay, and the green brick moves
// by 136 in red.
TEST(DisplayProfiles, ShowTheCellsAsChromiumDidThroughWideGamutRgb) {
    const game::DisplayProfile* profile = game::FindDisplayProfile("wide-gamut");
    ASSERT_TRUE(profile);
    const std::pair<uint32_t, uint32_t> seen[] = {
        {0xF7F7F7, 0xF7F7F7}, {0xEDEDED, 0xEDEDED}, {0x00CC00, 0x88BD3A}, {0xFF6666, 0xD2806A}, {0x0066FF, 0x4374F7},
    };
    for (const auto& [page, screen] : seen) {
        EXPECT_LE(Difference(profile->Show(Css(page)), Css(screen)), 1) << std::hex << page;
    }
}

// Every profile from a file keeps the cells apart: no two cell colours show as one, and none as
// another's exact colour, so a board is still readable once its colours are learnt.
TEST(DisplayProfiles, KeepTheCellColoursApartExceptTheClippedCapture) {
    for (const game::DisplayProfile& profile : game::DisplayProfiles()) {
        if (profile.name == "hdr-clipped") continue;
        SCOPED_TRACE(std::string(profile.name));
        std::set<game::Rgb> shown;
        for (const uint32_t colour : CELL_COLOURS) shown.insert(profile.Show(Css(colour)));
        EXPECT_EQ(shown.size(), CELL_COLOURS.size());
        EXPECT_EQ(profile.Show(game::PAGE_WHITE), game::PAGE_WHITE) << "relative colorimetric: white stays";
    }
}

TEST(DisplayProfiles, TheClippedCaptureShowsBothShadesAndTheGreyAndPinkBricksAsWhite) {
    const game::DisplayProfile* hdr = game::FindDisplayProfile("hdr-clipped");
    ASSERT_TRUE(hdr);
    for (const uint32_t colour : {0xF7F7F7u, 0xEDEDEDu, 0xBBBBBBu, 0xFF88FFu}) {
        EXPECT_EQ(hdr->Show(Css(colour)), game::PAGE_WHITE) << std::hex << colour;
    }
    // The other eight bricks are lighter but apart, each keeping its dark channels dark.
    std::set<game::Rgb> others;
    for (const uint32_t colour : CELL_COLOURS) {
        const game::Rgb shown = hdr->Show(Css(colour));
        if (shown == game::PAGE_WHITE) continue;
        others.insert(shown);
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t before = (Css(colour) >> shift) & 0xFF;
            const uint32_t after = (shown >> shift) & 0xFF;
            EXPECT_GE(after, before) << std::hex << colour;
            if (before == 0) {
                EXPECT_EQ(after, 0u) << std::hex << colour;
            }
        }
    }
    EXPECT_EQ(others.size(), 8u);
}

TEST(DisplayProfiles, AreFoundByNameAndNoOtherName) {
    const std::string names = game::DisplayProfileNames();
    for (const char* name :
         {"p3", "generic-rgb", "apple-rgb", "adobe-rgb", "rec2020", "ntsc", "wide-gamut", "prophoto", "hdr-clipped"}) {
        const game::DisplayProfile* profile = game::FindDisplayProfile(name);
        ASSERT_TRUE(profile) << name;
        EXPECT_EQ(profile->name, name);
        EXPECT_NE(names.find(name), std::string::npos) << names;
    }
    for (const char* name : {"", "P3", "srgb", "p3 ", "display-p3-d65"}) EXPECT_FALSE(game::FindDisplayProfile(name)) << name;
}

TEST(ToneCurve, EncodesWhatItDecodes) {
    const game::ToneCurve curves[] = {game::SRGB_CURVE, {1.8}, {2.19921875}};
    for (const game::ToneCurve& curve : curves) {
        for (int level = 0; level <= 255; ++level) {
            const double encoded = level / 255.0;
            EXPECT_NEAR(curve.Encoded(curve.Linear(encoded)), encoded, 1e-12) << curve.g << " " << level;
        }
    }
}

// A page drawn through a profile is the exact page with every pixel as the profile shows it; the
// same canvas drawn with none again has the exact colours.
TEST(Canvas, DrawsThroughAProfileEveryColourAsTheProfileShowsIt) {
    const game::Board board = game::Board::Deal(9);
    const game::Point origin{40, 90};
    for (const double scale : {1.0, 1.25}) {
        const game::Rect page = game::PageBounds(origin, scale);
        const int width = page.left + page.width + 10;
        const int height = page.top + page.height + 10;
        game::Canvas exact(width, height, game::PAGE_WHITE);
        game::DrawPage(exact, origin, board, scale);
        for (const game::DisplayProfile& profile : game::DisplayProfiles()) {
            SCOPED_TRACE(std::string(profile.name) + " at " + std::to_string(scale));
            game::Canvas shown(width, height, game::PAGE_WHITE, &profile);
            game::DrawPage(shown, origin, board, scale);
            std::map<game::Rgb, game::Rgb> expected;
            for (const game::Rgb colour : exact.pixels) expected.try_emplace(colour, profile.Show(colour));
            int differing = 0;
            for (size_t i = 0; i < exact.pixels.size(); ++i) {
                differing += shown.pixels[i] != expected.at(exact.pixels[i]) ? 1 : 0;
            }
            EXPECT_EQ(differing, 0);
            EXPECT_NE(shown.pixels, exact.pixels);

            shown.ShowThrough(nullptr);
            game::DrawPage(shown, origin, board, scale);
            EXPECT_EQ(shown.pixels, exact.pixels);
        }
    }
}

TEST(Canvas, SetsAPixelThroughItsProfile) {
    const game::DisplayProfile* p3 = game::FindDisplayProfile("p3");
    game::Canvas canvas(4, 4, game::PAGE_WHITE, p3);
    canvas.Set({1, 2}, game::DOT_RED);
    EXPECT_EQ(canvas.At({1, 2}), p3->Show(game::DOT_RED));
    EXPECT_NE(canvas.At({1, 2}), game::DOT_RED);
    EXPECT_EQ(canvas.At({0, 0}), game::PAGE_WHITE);
    canvas.ShowThrough(nullptr);
    canvas.Set({1, 2}, game::DOT_RED);
    EXPECT_EQ(canvas.At({1, 2}), game::DOT_RED);
}

}  // namespace
