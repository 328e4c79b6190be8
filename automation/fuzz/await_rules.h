#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "observed_call.h"

// The rules of a run's wait for points of the screen to show what it expects: after a click's
// pause, that the click's bricks have gone; after the window's move, that the board shows again
// where the window lay. A wait is rounds of a look at the board's region and checks of the awaited
// points (each at most once a round, no other point), with a wait of CONFIRMATION_STEP_MS between
// rounds; the clock may be read throughout; no message is let through. A round whose checks found
// a point not yet as awaited is followed by a wait, unless CONFIRMATION_BOUND_MS have passed since
// the first call; the wait ends after a round that checked every point and found each as awaited,
// or once the bound has passed.
class AwaitRules {
public:
    enum class Until {
        BricksGone,  // each point no longer shows its brick's colour
        BoardShown,  // each point shows a shade or a brick
    };
    struct Point {
        ScreenPoint at;
        Colour brick = 0;
    };

    // Keeps a copy of `points`, in room kept from earlier waits.
    void Begin(Until until, std::span<const Point> points, ScreenRect region);

    // Sets `taken` when `call` is one of the wait's; otherwise the wait ends before it. Returns the
    // rule the call breaks, or nullptr.
    const char* Take(const ObservedCall& call, bool& taken);

private:
    bool Awaited(const Point& point, Colour shown) const;

    Until until_ = Until::BricksGone;
    std::vector<Point> points_;
    ScreenRect region_;
    bool started_ = false;
    int64_t startMs_ = 0;
    bool roundOpen_ = false;
    std::vector<bool> checked_;  // in the open round
    size_t checkedCount_ = 0;    // of the open round
    size_t nextPoint_ = 0;       // where the search for the next check's point begins
    bool pending_ = false;       // a check of the open round found its point not yet as awaited
};
