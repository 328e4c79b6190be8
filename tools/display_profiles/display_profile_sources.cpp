#include "display_profile_sources.h"

namespace {

constexpr const char* COLORD = "/usr/share/color/icc/colord/";
constexpr const char* ARGYLL = "/usr/share/color/argyll/ref/";

std::string Path(const char* folder, const char* file) {
    return std::string(folder) + file;
}

// A matrix/TRC display profile with the primaries (the colorant tags) of `from` and `curve` on
// every channel.
cmsHPROFILE WithCurve(cmsHPROFILE from, const cmsToneCurve* curve) {
    cmsHPROFILE made = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(made, 4.3);
    cmsSetDeviceClass(made, cmsSigDisplayClass);
    cmsSetColorSpace(made, cmsSigRgbData);
    cmsSetPCS(made, cmsSigXYZData);
    cmsWriteTag(made, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    for (const cmsTagSignature tag : {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag}) {
        cmsWriteTag(made, tag, cmsReadTag(from, tag));
    }
    for (const cmsTagSignature tag : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
        cmsWriteTag(made, tag, curve);
    }
    return made;
}

}  // namespace

const std::vector<DisplayProfileSource>& DisplayProfileSources() {
    static const std::vector<DisplayProfileSource> sources = [] {
        static const std::string p3 = Path(ARGYLL, "DisplayP3.icm");
        static const std::string apple = Path(COLORD, "AppleRGB.icc");
        static const std::string adobe = Path(COLORD, "AdobeRGB1998.icc");
        static const std::string rec2020 = Path(ARGYLL, "Rec2020.icm");
        static const std::string ntsc = Path(COLORD, "NTSC-RGB.icc");
        static const std::string wide = Path(COLORD, "WideGamutRGB.icc");
        static const std::string prophoto = Path(COLORD, "ProPhotoRGB.icc");
        return std::vector<DisplayProfileSource>{
            {"p3", p3.c_str(), CurveTaken::FromProfile,
             "Display P3 (DCI-P3 primaries, D65 white, the sRGB curve as a table): DisplayP3.icm of Debian's "
             "argyll-ref; as Chromium's --force-color-profile=display-p3-d65, and any browser with this file as the "
             "display's profile, show it"},
            {"generic-rgb", nullptr, CurveTaken::FromProfile,
             "Chromium's --force-color-profile=generic-rgb: Apple's Generic RGB primaries as Chromium defines them "
             "(red 0.63002 0.34, green 0.29505 0.60498, blue 0.15501 0.07701, D65 white) and gamma 1.8, made into "
             "a profile by Little CMS",
             {0.3127, 0.3290, 0.63002, 0.34000, 0.29505, 0.60498, 0.15501, 0.07701}, 1.8},
            {"apple-rgb", apple.c_str(), CurveTaken::Srgb,
             "Apple RGB: AppleRGB.icc of Debian's colord-data as the display's profile (the root window's "
             "_ICC_PROFILE), as Chromium shows it: the file's primaries with the sRGB curve in place of its "
             "gamma 1.8"},
            {"adobe-rgb", adobe.c_str(), CurveTaken::FromProfile,
             "Adobe RGB (1998): AdobeRGB1998.icc of Debian's colord-data as the display's profile, as Firefox "
             "shows it with gfx.color_management.mode 1: the file's primaries and its gamma 2.2"},
            {"rec2020", rec2020.c_str(), CurveTaken::Srgb,
             "Rec. 2020 (BT.2020 primaries, D65 white): Rec2020.icm of Debian's argyll-ref, as Chromium shows it "
             "with --force-color-profile=rec2020 or with this file as the display's profile: the primaries with "
             "the sRGB curve"},
            {"ntsc", ntsc.c_str(), CurveTaken::FromProfile,
             "NTSC (1953 primaries, illuminant C white, gamma 2.2): NTSC-RGB.icc of Debian's colord-data as the "
             "display's profile, as Firefox shows it with gfx.color_management.mode 1"},
            {"wide-gamut", wide.c_str(), CurveTaken::Srgb,
             "Wide Gamut RGB (spectral primaries at 700, 525 and 450 nm, D50 white): WideGamutRGB.icc of Debian's "
             "colord-data as the display's profile (the root window's _ICC_PROFILE), as Chromium shows it: the "
             "file's primaries with the sRGB curve in place of its gamma 2.2"},
            {"prophoto", prophoto.c_str(), CurveTaken::Srgb,
             "ProPhoto RGB (ROMM primaries, two of them beyond the visible colours, D50 white): ProPhotoRGB.icc of "
             "Debian's colord-data as the display's profile, as Chromium shows it: the file's primaries with the "
             "sRGB curve in place of its gamma 1.8"},
        };
    }();
    return sources;
}

cmsHPROFILE OpenDisplayProfile(const DisplayProfileSource& source) {
    cmsHPROFILE profile = nullptr;
    if (source.file) {
        profile = cmsOpenProfileFromFile(source.file, "r");
    } else {
        const auto& p = source.primaries;
        const cmsCIExyY white = {p[0], p[1], 1.0};
        const cmsCIExyYTRIPLE primaries = {{p[2], p[3], 1.0}, {p[4], p[5], 1.0}, {p[6], p[7], 1.0}};
        cmsToneCurve* gamma = cmsBuildGamma(nullptr, source.gamma);
        cmsToneCurve* curves[3] = {gamma, gamma, gamma};
        profile = cmsCreateRGBProfile(&white, &primaries, curves);
        cmsFreeToneCurve(gamma);
    }
    if (!profile || source.curve == CurveTaken::FromProfile) return profile;

    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE made = WithCurve(profile, static_cast<const cmsToneCurve*>(cmsReadTag(srgb, cmsSigRedTRCTag)));
    cmsCloseProfile(srgb);
    cmsCloseProfile(profile);
    return made;
}
