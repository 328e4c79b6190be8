#pragma once

#include <optional>
#include <string>

// The display scale an X server states: Xft.dpi from its resource database, which desktops set
// from their scaling setting and browsers and toolkits follow, or else the DPI of the screen's
// size in pixels and millimetres, taken to the nearest common DPI. 1.0 stands for 96 DPI.

// Xft.dpi from the text of the RESOURCE_MANAGER property; nothing when it holds none that is a
// positive number.
std::optional<double> XftDpi(const std::string& resources);

// The DPI of `pixels` across `millimetres`, taken to the nearest multiple of 24 from 96 up (the
// steps of 25 % that desktops offer); 96 when the size in millimetres is unknown.
double CommonDpiOfSize(int pixels, int millimetres);

inline double ScaleOfDpi(double dpi) {
    return dpi / 96.0;
}
