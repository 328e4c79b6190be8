#pragma once

#include <cstdint>

#include "display_profiles.h"

// A display whose primaries lie between sRGB's and those of Wide Gamut RGB or of ProPhoto RGB, as
// Chromium shows the page there: the page's colours converted to its primaries, the sRGB curve
// kept. Each of red, green and blue moves from sRGB's toward the wide primary by its share out of
// 255; at 255 each the display has the wide space's primaries. Every such display keeps the game's
// colours apart.
game::DisplayProfile WideDisplay(uint8_t red, uint8_t green, uint8_t blue, bool prophoto);
