#pragma once

#include "screen_types.h"

// Where a screen colour lies in CIELAB, the space in which equal distances look about equally far
// apart: the colour is decoded from sRGB to linear light, taken to CIE XYZ under the D50 white
// that ICC profiles connect through (sRGB's D65 adapted by Bradford, as ICC's sRGB profile has it),
// and from there to L*, a*, b*. A distance of about 1 is the least that an eye tells apart; the
// game's brick colours lie 13 or more apart.
struct Cielab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// For a real colour (top byte zero) in the COLORREF layout, red in the low byte.
Cielab CielabOf(Colour colour);

// The squared CIE76 colour difference: the squared straight-line distance in CIELAB.
double SquaredDifference(const Cielab& x, const Cielab& y);
