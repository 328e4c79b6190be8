#include "cielab.h"

#include <array>
#include <cmath>

namespace {

// IEC 61966-2-1: an encoded sRGB level, 0 to 1, to linear light.
double Linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Linear sRGB to XYZ relative to D50, row by row: the colorants of ICC's sRGB profile, sRGB's
// primaries and D65 white adapted to ICC's D50 by the Bradford transform.
constexpr std::array<double, 9> SRGB_TO_XYZ_D50 = {
    0.4360413, 0.3851129, 0.1430458,  //
    0.2224845, 0.7169051, 0.0606104,  //
    0.0139202, 0.0970672, 0.7139126,
};
// ICC's D50 white, to which the matrix takes sRGB's white.
constexpr std::array<double, 3> WHITE_D50 = {0.9642, 1.0, 0.8249};

// CIE's cube root, with its straight segment near black.
double F(double ratio) {
    constexpr double EPSILON = 216.0 / 24389.0;
    constexpr double KAPPA = 24389.0 / 27.0;
    return ratio > EPSILON ? std::cbrt(ratio) : (KAPPA * ratio + 16.0) / 116.0;
}

}  // namespace

Cielab CielabOf(Colour colour) {
    // A board's search learns colours at many places: each level is decoded once.
    static const std::array<double, 256> LINEAR = [] {
        std::array<double, 256> levels{};
        for (size_t level = 0; level < levels.size(); ++level) levels[level] = Linear(static_cast<double>(level) / 255.0);
        return levels;
    }();
    std::array<double, 3> linear{};
    for (int i = 0; i < 3; ++i) linear[static_cast<size_t>(i)] = LINEAR[static_cast<size_t>((colour >> (8 * i)) & 0xFF)];
    std::array<double, 3> f{};
    for (size_t row = 0; row < 3; ++row) {
        double xyz = 0;
        for (size_t in = 0; in < 3; ++in) xyz += SRGB_TO_XYZ_D50[3 * row + in] * linear[in];
        f[row] = F(xyz / WHITE_D50[row]);
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

double SquaredDifference(const Cielab& x, const Cielab& y) {
    const double dl = x.l - y.l;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return dl * dl + da * da + db * db;
}
