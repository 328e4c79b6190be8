#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board_reference.h"
#include "observed_call.h"

// The rules of a run's wait for points of the screen to show what it expects: after a click's
// pause, that the click's bricks have gone; after the window's move, that the board shows again
// where the window lay. A wait reads the clock for its bound, then goes in rounds: a look at the
// board's region and checks of the awaited points, each at most once a round and no other point,
// the round's checks ending at the first point not yet as awaited. After a round that found every
// point as awaited the wait is over; after one that did not, it reads the clock and ends once
// CONFIRMATION_BOUND_MS have passed since it began. Otherwise, when the clock moved since the round's
// look began, the next round follows at once; when it stood still, the run waits CONFIRMATION_STEP_MS
// and reads the clock again, and ends once it has made as many waits the clock did not see pass as
// the bound holds steps. No message is let through. Whether a point shows what is awaited is judged
// by the fuzzer's own reading of the run's colours.
class AwaitRules {
public:
    enum class Until {
        BricksGone,  // each point no longer shows its brick's game colour
        BoardShown,  // each point shows a shade or a brick
    };
    struct Point {
        ScreenPoint at;
        Colour brick = 0;  // the game's colour
    };

    // Keeps a copy of `points`, in room kept from earlier waits.
    void Begin(Until until, std::span<const Point> points, ScreenRect region,
               const board_reference::ColourReading& reading);

    // Sets `taken` when `call` is one of the wait's; otherwise the wait ended before it. Returns the
    // rule the call breaks, or nullptr.
    const char* Take(const ObservedCall& call, bool& taken);

    // Once the wait is over: whether a round found every point as awaited, rather than the bound
    // passing first.
    bool Shown() const { return shown_; }

private:
    enum class Phase { Deadline, Look, Checking, Clock, Wait, ClockAfterWait, Over };

    bool Awaited(const Point& point, Colour shown) const;

    Until until_ = Until::BricksGone;
    board_reference::ColourReading reading_;
    std::vector<Point> points_;
    ScreenRect region_;
    Phase phase_ = Phase::Over;
    int64_t startMs_ = 0;
    int64_t lookBeganMs_ = 0;  // the clock as the open round's look began
    int64_t clockMs_ = 0;      // the clock read after the open round's checks
    int64_t unseenWaits_ = 0;
    std::vector<bool> checked_;  // in the open round
    size_t checkedCount_ = 0;    // of the open round
    size_t nextPoint_ = 0;       // where the search for the next check's point begins
    bool shown_ = false;         // a round found every point as awaited
};
