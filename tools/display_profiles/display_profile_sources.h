#pragma once

#include <lcms2.h>

#include <array>
#include <string>
#include <vector>

// Where the display profiles of game/display_profile_values.cpp come from: real ICC files that
// Debian packages install, each taken as one browser uses it, or a colour space that a browser
// defines itself. Both the writer of that file and the test that holds it against Little CMS open
// them here.

// Chromium takes only the primaries of a display's ICC profile and keeps the sRGB curve (measured
// with Chromium 156: greys stay grey under every display profile); Firefox, with its colour
// management on for all content, uses the profile's own curve too.
enum class CurveTaken { FromProfile, Srgb };

struct DisplayProfileSource {
    const char* name;
    const char* file;  // an ICC file, or nullptr for the primaries and gamma below
    CurveTaken curve;
    const char* description;  // what the profile is and which browser shows colours so
    std::array<double, 8> primaries{};  // without a file: white, red, green, blue as CIE x, y
    double gamma = 0;                   // without a file: the curve, a pure gamma
};

const std::vector<DisplayProfileSource>& DisplayProfileSources();

// The display profile that the browser converts to: the file as it is, or its primaries with the
// sRGB curve, or the profile made from the primaries and gamma. Null when the file cannot be read.
// The caller closes it.
cmsHPROFILE OpenDisplayProfile(const DisplayProfileSource& source);
