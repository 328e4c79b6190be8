#include "colour_model.h"

#include <algorithm>

#include "board_model.h"

ColourModel ColourModel::Learned(Colour light, Colour dark, std::span<const Shown> bricks) {
    ColourModel model;
    model.learned_ = true;
    model.shown_[0] = {BACKGROUND_LIGHT, light};
    model.shown_[1] = {BACKGROUND_DARK, dark};
    model.learnedCount_ = 2;
    for (const Shown& brick : bricks) {
        if (model.learnedCount_ == static_cast<int32_t>(model.shown_.size())) break;
        model.shown_[static_cast<size_t>(model.learnedCount_++)] = brick;
    }
    return model;
}

bool ColourModel::IsLightShade(Colour screen) const {
    return learned_ ? screen == shown_[0].screen : screen == BACKGROUND_LIGHT;
}

bool ColourModel::IsEmptyCell(Colour screen) const {
    return learned_ ? screen == shown_[0].screen || screen == shown_[1].screen : IsEmptyCellColour(screen);
}

Colour ColourModel::BrickOf(Colour screen) const {
    if (!learned_) return IsBrickColour(screen) ? screen : NO_GAME_COLOUR;
    for (int32_t i = 2; i < learnedCount_; ++i) {
        if (shown_[static_cast<size_t>(i)].screen == screen) return shown_[static_cast<size_t>(i)].game;
    }
    return NO_GAME_COLOUR;
}

Colour ColourModel::GameColourOf(Colour screen) const {
    if (!learned_) return IsEmptyCellColour(screen) || IsBrickColour(screen) ? screen : NO_GAME_COLOUR;
    for (int32_t i = 0; i < learnedCount_; ++i) {
        if (shown_[static_cast<size_t>(i)].screen == screen) return shown_[static_cast<size_t>(i)].game;
    }
    return NO_GAME_COLOUR;
}

bool ColourModel::operator==(const ColourModel& other) const {
    const auto mine = LearnedColours();
    const auto theirs = other.LearnedColours();
    return learned_ == other.learned_ &&
           std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), [](const Shown& a, const Shown& b) {
               return a.game == b.game && a.screen == b.screen;
           });
}
