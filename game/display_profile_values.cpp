// Written by tools/display_profiles/write_display_profiles from the ICC files named below, through
// Little CMS 2.14 (cmake --build --preset native --target update_display_profiles); not edited by hand.
// Each matrix takes linear sRGB to the display's linear RGB, relative colorimetric: Little CMS's
// sRGB colorants, then the inverse of the display's.
#include "display_profile_values.h"

#include <array>

namespace game {

namespace {

const std::array<DisplayProfile, 8> PROFILES = {{
    {"p3",
        "Display P3 (DCI-P3 primaries, D65 white, the sRGB curve as a table): DisplayP3.icm of "
        "Debian's argyll-ref; as Chromium's --force-color-profile=display-p3-d65, and any browser "
        "with this file as the display's profile, show it "
        "(/usr/share/color/argyll/ref/DisplayP3.icm)",
        {0.82246106408538, 0.1775430008197883, -8.8448793653661539e-06,
         0.033186653378170596, 0.96680191199902477, 1.3774360006971534e-05,
         0.017085255541945503, 0.072390342977015965, 0.91051738868748366},
        {2.3999999999999999, 0.94786729857819907, 0.052132701421800952, 0.077399380804953566, 0.04045}},
    {"generic-rgb",
        "Chromium's --force-color-profile=generic-rgb: Apple's Generic RGB primaries as Chromium "
        "defines them (red 0.63002 0.34, green 0.29505 0.60498, blue 0.15501 0.07701, D65 white) "
        "and gamma 1.8, made into a profile by Little CMS",
        {0.97510317871535612, 0.027067677349094592, -0.0021708560644519981,
         -0.019985527946996325, 1.0542052629773835, -0.034219735030387104,
         0.0017033352531509727, 0.0015928517861020508, 0.99670381296074717},
        {1.8, 1, 0, 0, 0}},
    {"apple-rgb",
        "Apple RGB: AppleRGB.icc of Debian's colord-data as the display's profile (the root "
        "window's _ICC_PROFILE), as Chromium shows it: the file's primaries with the sRGB curve in "
        "place of its gamma 1.8 (/usr/share/color/icc/colord/AppleRGB.icc)",
        {0.93429617658384356, 0.076476957743710466, -0.0107788108072851,
         -0.023393452517068255, 1.0401035445350406, -0.016707067457686541,
         -0.00097629651202222126, -0.03219490532705363, 1.033163072616827},
        {2.3999999999999999, 0.94786729857819907, 0.052132701421800952, 0.077399380804953566, 0.04045}},
    {"adobe-rgb",
        "Adobe RGB (1998): AdobeRGB1998.icc of Debian's colord-data as the display's profile, as "
        "Firefox shows it with gfx.color_management.mode 1: the file's primaries and its gamma 2.2 "
        "(/usr/share/color/icc/colord/AdobeRGB1998.icc)",
        {0.7152423229379149, 0.28473533666171674, 3.9927451204457842e-06,
         3.1452438368897453e-05, 0.99996823590071049, 3.2696976929195987e-05,
         -1.0274519423959794e-05, 0.041137110573128036, 0.95888424262176031},
        {2.19921875, 1, 0, 0, 0}},
    {"rec2020",
        "Rec. 2020 (BT.2020 primaries, D65 white): Rec2020.icm of Debian's argyll-ref, as Chromium "
        "shows it with --force-color-profile=rec2020 or with this file as the display's profile: "
        "the primaries with the sRGB curve (/usr/share/color/argyll/ref/Rec2020.icm)",
        {0.62740446094607261, 0.32927448911059892, 0.043317577597785789,
         0.069100728445349327, 0.91953402900915027, 0.011367139875350788,
         0.016394516616607555, 0.088013558171089135, 0.89558507441397661},
        {2.3999999999999999, 0.94786729857819907, 0.052132701421800952, 0.077399380804953566, 0.04045}},
    {"ntsc",
        "NTSC (1953 primaries, illuminant C white, gamma 2.2): NTSC-RGB.icc of Debian's "
        "colord-data as the display's profile, as Firefox shows it with gfx.color_management.mode "
        "1 (/usr/share/color/icc/colord/NTSC-RGB.icc)",
        {0.67845130664392961, 0.2883924082987992, 0.033167986651898601,
         0.016528256219370274, 1.0518715742417422, -0.068382089215792252,
         0.017922091080909645, 0.050597659964000286, 0.93149178871095051},
        {2.1999969482421875, 1, 0, 0, 0}},
    {"wide-gamut",
        "Wide Gamut RGB (spectral primaries at 700, 525 and 450 nm, D50 white): WideGamutRGB.icc "
        "of Debian's colord-data as the display's profile (the root window's _ICC_PROFILE), as "
        "Chromium shows it: the file's primaries with the sRGB curve in place of its gamma 2.2 "
        "(/usr/share/color/icc/colord/WideGamutRGB.icc)",
        {0.59304605751246309, 0.40474955985493632, 0.0022239684221345146,
         0.09540060117769554, 0.8431580025947959, 0.061434571748101824,
         0.011614734752935006, 0.069072972436654723, 0.9193057710562732},
        {2.3999999999999999, 0.94786729857819907, 0.052132701421800952, 0.077399380804953566, 0.04045}},
    {"prophoto",
        "ProPhoto RGB (ROMM primaries, two of them beyond the visible colours, D50 white): "
        "ProPhotoRGB.icc of Debian's colord-data as the display's profile, as Chromium shows it: "
        "the file's primaries with the sRGB curve in place of its gamma 1.8 "
        "(/usr/share/color/icc/colord/ProPhotoRGB.icc)",
        {0.52931132178411167, 0.33013636747276487, 0.14055260927732266,
         0.098358892224092581, 0.87345996052610775, 0.028159592909647028,
         0.016874889589982733, 0.11767075258050577, 0.86544781706999951},
        {2.3999999999999999, 0.94786729857819907, 0.052132701421800952, 0.077399380804953566, 0.04045}},
}};

}  // namespace

std::span<const DisplayProfile> IccDisplayProfiles() {
    return PROFILES;
}

}  // namespace game
