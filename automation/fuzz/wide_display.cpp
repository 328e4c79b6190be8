#include "wide_display.h"

#include <array>

namespace {

using Matrix = std::array<double, 9>;  // row by row

Matrix Inverse(const Matrix& m) {
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    return {(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
            (m[5] * m[6] - m[3] * m[8]) / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
            (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k) m[3 * row + column] += a[3 * row + k] * b[3 * k + column];
        }
    }
    return m;
}

// Linear RGB to XYZ for primaries at CIE xy (red, green, blue), white at D65 with Y = 1. Both the
// page's and the display's white are D65 here, so white stays white as a relative colorimetric
// conversion keeps it.
Matrix ToXyz(const std::array<double, 6>& xy) {
    Matrix m{};
    for (int c = 0; c < 3; ++c) {
        const double x = xy[2 * c];
        const double y = xy[2 * c + 1];
        m[c] = x / y;
        m[3 + c] = 1.0;
        m[6 + c] = (1.0 - x - y) / y;
    }
    const Matrix inverse = Inverse(m);
    const double white[3] = {0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};
    for (int c = 0; c < 3; ++c) {
        const double scale = inverse[3 * c] * white[0] + inverse[3 * c + 1] * white[1] + inverse[3 * c + 2] * white[2];
        for (int row = 0; row < 3; ++row) m[3 * row + c] *= scale;
    }
    return m;
}

constexpr std::array<double, 6> SRGB = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
constexpr std::array<double, 6> WIDE_GAMUT = {0.7347, 0.2653, 0.1152, 0.8264, 0.1566, 0.0177};
constexpr std::array<double, 6> PROPHOTO = {0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001};

}  // namespace

game::DisplayProfile WideDisplay(uint8_t red, uint8_t green, uint8_t blue, bool prophoto) {
    const auto& wide = prophoto ? PROPHOTO : WIDE_GAMUT;
    const uint8_t shares[3] = {red, green, blue};
    std::array<double, 6> primaries{};
    for (int i = 0; i < 6; ++i) primaries[i] = SRGB[i] + shares[i / 2] / 255.0 * (wide[i] - SRGB[i]);
    return {"wide display", "primaries between sRGB's and a wide space's", Multiply(Inverse(ToXyz(primaries)), ToXyz(SRGB)),
            game::SRGB_CURVE};
}
