#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game_rules.h"

// How a colour-managed browser shows the page's colours on a display with a colour profile. The
// page's colours are sRGB; the browser converts each to the display's own encoding
// (relative colorimetric: the page's white stays the display's white), and what reaches the
// screen, and any screen read, is the converted value.
//
// Each profile is what a matrix/TRC ICC display profile holds, reduced to what the conversion
// needs: one matrix from linear sRGB to the display's linear RGB, and the display's tone curve.
// The numbers come from real ICC files through Little CMS (tools/display_profiles writes them into
// display_profile_values.cpp), so nothing here needs Little CMS at run time.
namespace game {

// An ICC parametric curve of type 4, from an encoded value x to linear light y, both 0 to 1:
// y = (a x + b)^g where x >= d, and y = c x below. A pure gamma has a = 1 and b = c = d = 0.
struct ToneCurve {
    double g = 1.0;
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;

    double Linear(double encoded) const;
    double Encoded(double linear) const;  // the inverse of Linear
};

// IEC 61966-2-1's sRGB curve, as Little CMS's built-in sRGB profile has it.
inline constexpr ToneCurve SRGB_CURVE = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};

struct DisplayProfile {
    std::string_view name;
    std::string_view source;  // where the numbers come from and which browser shows colours so
    // Linear sRGB to the display's linear RGB, row by row (red, green, blue out).
    std::array<double, 9> fromSrgb;
    ToneCurve curve;  // the display's, for all three channels

    // The screen colour of a page colour: decoded from sRGB, through the matrix, clipped to what
    // the display can show, encoded with its curve and rounded to 8 bits a channel.
    Rgb Show(Rgb pageColour) const;
};

// Every profile: those from ICC files (display_profile_values.cpp), then the clipped HDR capture.
std::span<const DisplayProfile> DisplayProfiles();

// The profile of that name, or none.
const DisplayProfile* FindDisplayProfile(std::string_view name);

// The names, comma-separated, for usage texts.
std::string DisplayProfileNames();

}  // namespace game
