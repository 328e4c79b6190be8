#include "confirmation_rules.h"

#include <algorithm>

#include "click_confirmation.h"

void ConfirmationRules::Begin(std::vector<Brick> bricks, ScreenRect region) {
    bricks_ = std::move(bricks);
    region_ = region;
    started_ = false;
    roundOpen_ = false;
    checked_.assign(bricks_.size(), false);
    showing_ = false;
}

const char* ConfirmationRules::Take(const ObservedCall& call, bool& taken) {
    // The pause has ended when the confirmation's first call comes: the bound counts from there.
    if (!started_) {
        started_ = true;
        startMs_ = call.nowMs;
    }
    const bool boundPassed = call.nowMs - startMs_ >= CONFIRMATION_BOUND_MS;
    taken = true;
    switch (call.call) {
        case Call::Now:
            return nullptr;
        case Call::Look:
            if (roundOpen_) return "the confirmation waits between two looks";
            if (!(call.region == region_)) return "the confirmation looks at the board's region";
            roundOpen_ = true;
            checked_.assign(bricks_.size(), false);
            showing_ = false;
            return nullptr;
        case Call::Check: {
            if (!roundOpen_) return "the confirmation looks before it checks";
            size_t brick = 0;
            while (brick < bricks_.size() && !(bricks_[brick].at == call.at && !checked_[brick])) ++brick;
            if (brick == bricks_.size())
                return "the confirmation checks the removed bricks' points, each once a round";
            checked_[brick] = true;
            showing_ = showing_ || call.value == bricks_[brick].colour;
            return nullptr;
        }
        case Call::Wait:
            if (!roundOpen_ || !showing_)
                return "the confirmation waits only after a round that found a brick still shown";
            if (call.value != CONFIRMATION_STEP_MS) return "the confirmation waits its step between looks";
            if (boundPassed) return "the confirmation ends once its bound has passed";
            roundOpen_ = false;
            return nullptr;
        default:
            taken = false;
            if (!roundOpen_) return "the confirmation looks after the pause and after every wait";
            if (boundPassed) return nullptr;
            if (showing_ || std::find(checked_.begin(), checked_.end(), false) != checked_.end()) {
                return "the confirmation goes on until none of the click's bricks shows or its bound has "
                       "passed";
            }
            return nullptr;
    }
}
