#include "pixel_format.h"

#include <gtest/gtest.h>

#include "display_scale.h"

namespace {

// Visual layouts that X servers offer, and what a pixel value of each gives.
TEST(PixelFormat, ConvertsEveryLayoutToRedInTheLowByte) {
    const struct {
        const char* layout;
        unsigned long red, green, blue;
        unsigned long pixel;
        Colour expected;
    } cases[] = {
        {"24-bit RGB, the usual", 0xFF0000, 0x00FF00, 0x0000FF, 0x1C5C6E, 0x6E5C1C},
        {"24-bit RGB, a brick", 0xFF0000, 0x00FF00, 0x0000FF, 0xFF6666, 0x6666FF},
        {"24-bit BGR", 0x0000FF, 0x00FF00, 0xFF0000, 0x1C5C6E, 0x1C5C6E},
        {"16-bit 565, white", 0xF800, 0x07E0, 0x001F, 0xFFFF, 0xFFFFFF},
        {"16-bit 565, pure red", 0xF800, 0x07E0, 0x001F, 0xF800, 0x0000FF},
        {"16-bit 565, mid green", 0xF800, 0x07E0, 0x001F, 0x0400, 0x008200},
        {"30-bit 10-10-10", 0x3FF00000, 0x000FFC00, 0x000003FF, 0x3FFFFC00, 0x00FFFF},
        {"bits outside the masks", 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, 0x000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PixelFormat(c.red, c.green, c.blue).ToColour(c.pixel), c.expected) << c.layout;
    }
}

TEST(DisplayScale, TakesXftDpiFromTheResourcesWhenItIsANumber) {
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t144\n", 144.0},
        {"Xcursor.size:\t24\nXft.dpi:\t120\nXft.antialias:\t1\n", 120.0},
        {"Xft.dpi: 96.5\n", 96.5},
        {"*dpi: 192\n", 192.0},
        {"", std::nullopt},
        {"Xft.antialias:\t1\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(XftDpi(c.resources), c.dpi) << c.resources;
}

TEST(DisplayScale, TakesTheScreenSizeToTheNearestCommonDpi) {
    const struct {
        int pixels, millimetres;
        double dpi;
    } cases[] = {
        {1920, 508, 96},   // Xvfb's default: exactly 96 DPI
        {1920, 531, 96},   // a 24-inch monitor, 92 DPI
        {1920, 344, 144},  // a 15.6-inch laptop, 142 DPI
        {3840, 600, 168},  // a 27-inch 4K monitor, 163 DPI
        {1024, 361, 96},   // a small old screen, 72 DPI: never under 96
        {1920, 0, 96},     // a server that does not know the size
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonDpiOfSize(c.pixels, c.millimetres), c.dpi)
            << c.pixels << " px, " << c.millimetres << " mm";
    }
}

}  // namespace
