#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "screen_types.h"

// The game's colours are its own values: BACKGROUND_LIGHT and BACKGROUND_DARK for an empty cell's
// two shades, and the ten palette entries for the bricks. A screen may show them otherwise: a
// colour-managed browser converts every colour of the page to the display's profile. The colour
// model says which screen colour stands for which game colour. Every reading of the board goes
// through it and every decision compares the game colours it gives, so that a board seen through a
// display profile is played exactly as the same board seen as the game draws it.
//
// The model a run starts with is exact: every game colour shows as itself, and the brick test is
// the palette's own (IsBrickColour). A model learned from the screen (board_colours.h) maps the few
// colours that this screen showed for the board's shades and bricks, and nothing else.
inline constexpr Colour NO_GAME_COLOUR = COLOUR_INVALID;

class ColourModel {
public:
    // A game colour and the one colour the screen shows for it.
    struct Shown {
        Colour game;
        Colour screen;
    };

    // The exact model.
    ColourModel() = default;
    // The screen shows the light shade as `light`, the dark one as `dark`, and each brick as given;
    // every other screen colour stands for no game colour. The colours must all differ.
    static ColourModel Learned(Colour light, Colour dark, std::span<const Shown> bricks);

    bool Exact() const { return !learned_; }

    bool IsLightShade(Colour screen) const;
    bool IsEmptyCell(Colour screen) const;
    // The brick colour `screen` stands for, or NO_GAME_COLOUR for a shade or any other colour.
    Colour BrickOf(Colour screen) const;
    bool IsBrick(Colour screen) const { return BrickOf(screen) != NO_GAME_COLOUR; }
    // BACKGROUND_LIGHT, BACKGROUND_DARK, a brick colour or NO_GAME_COLOUR.
    Colour GameColourOf(Colour screen) const;

    // The learned pairs of shades and bricks, light shade first; none for the exact model.
    std::span<const Shown> LearnedColours() const { return {shown_.data(), static_cast<size_t>(learnedCount_)}; }

    bool operator==(const ColourModel& other) const;

private:
    bool learned_ = false;
    std::array<Shown, 12> shown_{};  // the light shade, the dark shade, then the bricks
    int32_t learnedCount_ = 0;
};
