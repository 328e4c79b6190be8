#include "display_profiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display_profile_values.h"

namespace game {

namespace {

// SDR content on a Windows display with HDR on, as GDI and the legacy Desktop Duplication capture
// it: the desktop is composed in linear light with SDR white at the player's SDR brightness (here
// 340 nits) over the 80 nits that an 8-bit capture takes for white, so every linear value is
// multiplied by 340 / 80 = 4.25, and the capture clips what passes white. A channel at 0x85 or
// more reads 0xFF, so both empty-cell shades, the grey brick (0xBBBBBB) and the pink brick
// (0xFF88FF) all read 0xFFFFFF. The gain and the clipping are the whole model; the tone curve
// stays sRGB's.
constexpr double HDR_GAIN = 340.0 / 80.0;
constexpr DisplayProfile HDR_CLIPPED = {
    "hdr-clipped",
    "a capture of SDR content on an HDR display: linear light times 4.25 (SDR white at 340 nits over "
    "the capture's 80), clipped at white",
    {HDR_GAIN, 0, 0, 0, HDR_GAIN, 0, 0, 0, HDR_GAIN},
    SRGB_CURVE,
};

const std::vector<DisplayProfile>& AllProfiles() {
    static const std::vector<DisplayProfile> all = [] {
        const std::span<const DisplayProfile> fromFiles = IccDisplayProfiles();
        std::vector<DisplayProfile> profiles(fromFiles.begin(), fromFiles.end());
        profiles.push_back(HDR_CLIPPED);
        return profiles;
    }();
    return all;
}

double Channel(Rgb colour, int index) {
    return static_cast<double>((colour >> (8 * index)) & 0xFF) / 255.0;
}

}  // namespace

double ToneCurve::Linear(double encoded) const {
    if (encoded >= d) return std::pow(a * encoded + b, g);
    return c * encoded;
}

double ToneCurve::Encoded(double linear) const {
    // The power segment begins where the curve reaches its value at d.
    if (linear >= std::pow(a * d + b, g)) return (std::pow(linear, 1.0 / g) - b) / a;
    return c > 0 ? linear / c : 0.0;
}

Rgb DisplayProfile::Show(Rgb pageColour) const {
    std::array<double, 3> linear{};
    for (int i = 0; i < 3; ++i) linear[i] = SRGB_CURVE.Linear(Channel(pageColour, i));
    Rgb shown = 0;
    for (int out = 0; out < 3; ++out) {
        double value = 0;
        for (int in = 0; in < 3; ++in) value += fromSrgb[3 * out + in] * linear[in];
        const double encoded = curve.Encoded(std::clamp(value, 0.0, 1.0));
        const long level = std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0);
        shown |= static_cast<Rgb>(level) << (8 * out);
    }
    return shown;
}

std::span<const DisplayProfile> DisplayProfiles() {
    return AllProfiles();
}

const DisplayProfile* FindDisplayProfile(std::string_view name) {
    for (const DisplayProfile& profile : AllProfiles()) {
        if (profile.name == name) return &profile;
    }
    return nullptr;
}

std::string DisplayProfileNames() {
    std::string names;
    for (const DisplayProfile& profile : AllProfiles()) {
        if (!names.empty()) names += ", ";
        names += profile.name;
    }
    return names;
}

}  // namespace game
