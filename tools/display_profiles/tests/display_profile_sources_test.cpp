#include "display_profile_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "display_profile_values.h"
#include "display_profiles.h"
#include "page_drawing.h"

namespace {

// Every colour the page draws: a dealt board holds bricks of all ten colours, and the page around
// it the header, its logo and title, the pink strip, the red dot, the shades and the white.
std::set<game::Rgb> PageColours() {
    const game::Rect page = game::PageBounds({0, 0});
    game::Canvas canvas(page.width, page.height, game::PAGE_WHITE);
    game::DrawPage(canvas, {-page.left, -page.top}, game::Board::Deal(1));
    return {canvas.pixels.begin(), canvas.pixels.end()};
}

int Level(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

int Difference(game::Rgb a, game::Rgb b) {
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

// Little CMS's conversion of a page colour from its built-in sRGB to the display profile, in
// floating point and rounded at the end.
struct LittleCmsConversion {
    explicit LittleCmsConversion(cmsHPROFILE display) {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        transform = cmsCreateTransform(srgb, TYPE_RGB_DBL, display, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                       cmsFLAGS_NOOPTIMIZE);
        cmsCloseProfile(srgb);
    }
    ~LittleCmsConversion() {
        if (transform) cmsDeleteTransform(transform);
    }

    game::Rgb Show(game::Rgb colour) const {
        const double in[3] = {(colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0};
        double out[3] = {};
        cmsDoTransform(transform, in, out, 1);
        return game::MakeRgb(Level(out[0]), Level(out[1]), Level(out[2]));
    }

    cmsHTRANSFORM transform = nullptr;
};

TEST(DisplayProfileSources, GiveEveryProfileTakenFromAFile) {
    const auto& sources = DisplayProfileSources();
    const auto values = game::IccDisplayProfiles();
    ASSERT_EQ(values.size(), sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(values[i].name, sources[i].name);
        if (sources[i].file) {
            EXPECT_NE(values[i].source.find(sources[i].file), std::string_view::npos);
        }
    }
}

// The game's transforms, from the committed values, against Little CMS converting every colour of
// the page to the display profile as the browser takes it from the file: within one level a channel.
TEST(DisplayProfileSources, LittleCmsShowsThePageAsTheGamesTransformsDo) {
    const std::set<game::Rgb> colours = PageColours();
    ASSERT_GE(colours.size(), 2u + 4u + 3u * game::COLOURS);
    for (const DisplayProfileSource& source : DisplayProfileSources()) {
        SCOPED_TRACE(source.name);
        cmsHPROFILE display = OpenDisplayProfile(source);
        ASSERT_TRUE(display) << (source.file ? source.file : "");
        const LittleCmsConversion littleCms(display);
        cmsCloseProfile(display);
        ASSERT_TRUE(littleCms.transform);
        const game::DisplayProfile* profile = game::FindDisplayProfile(source.name);
        ASSERT_TRUE(profile);
        int moved = 0;
        for (const game::Rgb colour : colours) {
            const game::Rgb expected = littleCms.Show(colour);
            EXPECT_LE(Difference(profile->Show(colour), expected), 1)
                << std::hex << colour << ": Little CMS " << expected << ", the game " << profile->Show(colour);
            moved += expected != colour ? 1 : 0;
        }
        // The profile changes the page: most of its colours move.
        EXPECT_GT(moved, static_cast<int>(colours.size()) / 2);
    }
}

// The file's own tone curve, where a browser keeps the sRGB curve in its place, would show the
// greys otherwise: Chromium's choice is the one that keeps them.
TEST(DisplayProfileSources, AProfileWhoseCurveChromiumReplacesWouldMoveTheGreys) {
    for (const DisplayProfileSource& source : DisplayProfileSources()) {
        if (source.curve != CurveTaken::Srgb) continue;
        SCOPED_TRACE(source.name);
        DisplayProfileSource asInTheFile = source;
        asInTheFile.curve = CurveTaken::FromProfile;
        cmsHPROFILE display = OpenDisplayProfile(asInTheFile);
        ASSERT_TRUE(display);
        const LittleCmsConversion littleCms(display);
        cmsCloseProfile(display);
        const game::DisplayProfile* profile = game::FindDisplayProfile(source.name);
        EXPECT_EQ(profile->Show(game::SHADE_DARK), game::SHADE_DARK);
        EXPECT_NE(littleCms.Show(game::SHADE_DARK), game::SHADE_DARK);
    }
}

}  // namespace
