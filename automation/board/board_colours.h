#pragma once

#include <algorithm>
#include <cstdint>

#include "board_view.h"
#include "colour_model.h"

// Learning how this screen shows the game's colours from what a board's sample points show, when the
// exact colours find no board: a colour-managed browser has converted the page's colours to the
// display's profile. Shades move by a few units there, and bricks by up to 136 in a channel (36 in
// CIELAB) on the widest displays, but each game colour still shows as one screen colour at every
// cell's centre.
//
// The light shade is the colour most of the light-looking points show; the dark shade the
// grey-looking colour that most points of the other parity of the checker show; each other colour
// that two or more points show and that lies near a palette colour in CIELAB is a brick, and the
// bricks are named by the matching to the palette whose squared CIELAB distances sum least. What
// the model is then worth is for the board's verification to say, as for the exact colours.
//
// A board that is there but whose shades the screen shows as one (a capture of an HDR display,
// where light colours clip to white), one screen colour on more points than a game has bricks of
// one colour (two brick colours shown as one), or brick colours so near one another that exchanging
// two names would fit about as well, cannot be read: the model would mistake one game colour for
// another.
enum class Learning {
    Learned,     // a model that the board's verification may take
    Unreadable,  // a board whose shades or bricks the screen shows as one, or too near to tell apart
    NoBoard,     // nothing that looks like a board
};

struct LearnedColours {
    Learning result = Learning::NoBoard;
    ColourModel model;  // for Learned
};

// `samples` as CountBoard takes them: one colour per sample point, COLOUR_INVALID where none counts.
LearnedColours LearnBoardColours(const BoardView& samples);

// What the shades may show as: channels within SHADE_GREY_SPREAD of one another, a light shade's
// each at least LIGHT_SHADE_LEAST (board_colours.cpp says where the figures come from).
inline constexpr int32_t SHADE_GREY_SPREAD = 6;
inline constexpr int32_t LIGHT_SHADE_LEAST = 240;

// A colour that the light shade may show as on some screen: near white and near grey. Inline, as
// the search of a capture asks it of many of its pixels.
constexpr bool LooksLikeLightShade(Colour colour) {
    if ((colour & ~0xFFFFFF) != 0) return false;
    const int32_t red = colour & 0xFF;
    const int32_t green = (colour >> 8) & 0xFF;
    const int32_t blue = (colour >> 16) & 0xFF;
    const int32_t low = std::min({red, green, blue});
    const int32_t high = std::max({red, green, blue});
    return low >= LIGHT_SHADE_LEAST && high - low <= SHADE_GREY_SPREAD;
}
