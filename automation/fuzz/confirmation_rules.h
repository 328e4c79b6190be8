#pragma once

#include <cstdint>
#include <vector>

#include "observed_call.h"

// The rules of the wait after a click's pause for the click's bricks to go. It is rounds of a look
// at the board's region and checks of the removed bricks' points (each at most once a round, no
// other point), with a wait of CONFIRMATION_STEP_MS between rounds; the clock may be read
// throughout; no message is let through. A round that found a brick still showing its colour is
// followed by a wait, unless CONFIRMATION_BOUND_MS have passed since the confirmation began; the
// confirmation ends after a round that checked every brick and found none showing, or once the
// bound has passed.
class ConfirmationRules {
public:
    struct Brick {
        ScreenPoint at;
        Colour colour;
    };

    void Begin(std::vector<Brick> bricks, ScreenRect region);

    // Sets `taken` when `call` is one of the confirmation's; otherwise the confirmation ends before
    // it. Returns the rule the call breaks, or nullptr.
    const char* Take(const ObservedCall& call, bool& taken);

private:
    std::vector<Brick> bricks_;
    ScreenRect region_;
    bool started_ = false;
    int64_t startMs_ = 0;
    bool roundOpen_ = false;
    std::vector<bool> checked_;  // in the open round
    bool showing_ = false;       // a check of the open round found its brick
};
