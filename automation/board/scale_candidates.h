#pragma once

#include <vector>

// A browser draws a page at the display scale times its own zoom. The zoom steps that browsers
// offer, as fractions of 100 %:
// - Chromium and the browsers built on it (ui/base/zoom, kPresetZoomFactors): 25, 33⅓, 50, 66⅔,
//   75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400 and 500 %;
// - Firefox (the default of its zoom.zoomValues preference): 30, 50, 67, 80, 90, 100, 110, 120,
//   133, 150, 170, 200, 240, 300, 400 and 500 %.
extern const std::vector<double> BROWSER_ZOOM_STEPS;

// The scales to try for a board on a display of `displayScale`: the display scale itself first,
// then the display scale times every other zoom step, by nearness of the step to 100 %; then the
// zoom steps on their own, in the same order, where they differ from those.
std::vector<double> ScaleCandidates(double displayScale);
