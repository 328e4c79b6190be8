// Writes game/display_profile_values.cpp: each display profile of display_profile_sources.cpp as
// the game's transforms need it, its matrix from linear sRGB and its tone curve, read from the ICC
// file through Little CMS.
//   write_display_profiles <output file>
// cmake --build --preset native --target update_display_profiles runs it on the committed file.
#include <lcms2.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "display_profile_sources.h"

namespace {

using Matrix = std::array<double, 9>;  // row by row

// The profile's colorants as columns: linear RGB to D50 XYZ, as Little CMS converts them.
Matrix Colorants(cmsHPROFILE profile) {
    Matrix m{};
    const cmsTagSignature tags[] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    for (int column = 0; column < 3; ++column) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[column]));
        if (!xyz) return {};
        m[column] = xyz->X;
        m[3 + column] = xyz->Y;
        m[6 + column] = xyz->Z;
    }
    return m;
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

Matrix Inverse(const Matrix& m) {
    const auto at = [&](int row, int column) { return m[3 * (row % 3) + column % 3]; };
    Matrix cofactors{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cyclic order of the other rows and columns gives each cofactor its sign.
            cofactors[3 * column + row] = at(row + 1, column + 1) * at(row + 2, column + 2) -
                                          at(row + 1, column + 2) * at(row + 2, column + 1);
        }
    }
    const double determinant = m[0] * cofactors[0] + m[1] * cofactors[3] + m[2] * cofactors[6];
    for (double& value : cofactors) value /= determinant;
    return cofactors;
}

struct Curve {
    double g, a, b, c, d;
};

bool IsSrgbCurve(const cmsToneCurve* curve) {
    for (int i = 0; i <= 1024; ++i) {
        const double x = i / 1024.0;
        const double srgb = x >= 0.04045 ? std::pow((x + 0.055) / 1.055, 2.4) : x / 12.92;
        if (std::fabs(cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(x)) - srgb) > 2.0 / 65535) {
            return false;
        }
    }
    return true;
}

// The profile's tone curve in the parametric form the game uses, or false when the three channels
// differ or the curve has no such form. A table is taken only as the sRGB curve it samples.
bool ReadCurve(cmsHPROFILE profile, Curve& out) {
    const auto* red = static_cast<const cmsToneCurve*>(cmsReadTag(profile, cmsSigRedTRCTag));
    for (const cmsTagSignature tag : {cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
        const auto* other = static_cast<const cmsToneCurve*>(cmsReadTag(profile, tag));
        if (!red || !other) return false;
        for (int i = 0; i <= 256; ++i) {
            const auto x = static_cast<cmsFloat32Number>(i / 256.0);
            if (std::fabs(cmsEvalToneCurveFloat(red, x) - cmsEvalToneCurveFloat(other, x)) > 1e-6) return false;
        }
    }
    const cmsFloat64Number* p = cmsGetToneCurveParams(red);
    switch (cmsGetToneCurveParametricType(red)) {
        case 1:
            out = {p[0], 1, 0, 0, 0};
            return true;
        case 4:
            out = {p[0], p[1], p[2], p[3], p[4]};
            return true;
        case 0:
            out = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
            return IsSrgbCurve(red);
        default:
            return false;
    }
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A C++ string literal of the text, broken after spaces into adjacent literals of at most
// `width` characters each, the second and later on lines of their own at `indent`.
std::string Quoted(const std::string& text, int width, const std::string& indent) {
    std::string quoted;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.size();
        if (end - from > static_cast<size_t>(width)) {
            const size_t space = text.rfind(' ', from + width - 1);
            end = space != std::string::npos && space > from ? space + 1 : from + width;
        }
        if (from > 0) quoted += "\n" + indent;
        quoted += "\"" + text.substr(from, end - from) + "\"";
        from = end;
    }
    return quoted;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_display_profiles <output file>\n");
        return 2;
    }
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const Matrix fromSrgbToXyz = Colorants(srgb);
    cmsCloseProfile(srgb);

    std::ostringstream code;
    code << "// Written by tools/display_profiles/write_display_profiles from the ICC files named below, through\n"
            "// Little CMS "
         << cmsGetEncodedCMMversion() / 1000 << "." << cmsGetEncodedCMMversion() / 10 % 100
         << " (cmake --build --preset native --target update_display_profiles); not edited by hand.\n"
            "// Each matrix takes linear sRGB to the display's linear RGB, relative colorimetric: Little CMS's\n"
            "// sRGB colorants, then the inverse of the display's.\n"
            "#include \"display_profile_values.h\"\n\n"
            "#include <array>\n\n"
            "namespace game {\n\n"
            "namespace {\n\n"
            "const std::array<DisplayProfile, "
         << DisplayProfileSources().size() << "> PROFILES = {{\n";
    for (const DisplayProfileSource& source : DisplayProfileSources()) {
        cmsHPROFILE display = OpenDisplayProfile(source);
        if (!display) {
            std::fprintf(stderr, "%s: cannot read %s\n", source.name, source.file);
            return 1;
        }
        const Matrix colorants = Colorants(display);
        Curve curve{};
        if (colorants == Matrix{} || !ReadCurve(display, curve)) {
            std::fprintf(stderr, "%s: not a matrix/TRC profile with one parametric curve\n", source.name);
            return 1;
        }
        cmsCloseProfile(display);
        const Matrix fromSrgb = Multiply(Inverse(colorants), fromSrgbToXyz);

        std::string description = source.description;
        if (source.file) description += std::string(" (") + source.file + ")";
        code << "    {\"" << source.name << "\",\n        " << Quoted(description, 90, "        ") << ",\n        {";
        for (int i = 0; i < 9; ++i) code << (i == 0 ? "" : i % 3 == 0 ? ",\n         " : ", ") << Number(fromSrgb[i]);
        code << "},\n        {" << Number(curve.g) << ", " << Number(curve.a) << ", " << Number(curve.b) << ", "
             << Number(curve.c) << ", " << Number(curve.d) << "}},\n";
    }
    code << "}};\n\n"
            "}  // namespace\n\n"
            "std::span<const DisplayProfile> IccDisplayProfiles() {\n"
            "    return PROFILES;\n"
            "}\n\n"
            "}  // namespace game\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << code.str();
    return file ? 0 : 1;
}
