#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board_reference.h"
#include "observed_call.h"
#include "run_state.h"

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

    // The bricks of one earlier click that no look has shown gone.
    using Group = std::vector<Point>;

    // Keeps a copy of `points`, in room kept from earlier waits. `earlier`, oldest first, are the
    // run's earlier clicks in a row that no look showed: a round whose checks end at a point still
    // as it was goes on to check their bricks, newest click first, each click's until one still
    // shows or none does; the first whose bricks are all gone is shown late, and with it every
    // click before it, and the round's checks end there.
    void Begin(Until until, std::span<const Point> points, ScreenRect region,
               const board_reference::ColourReading& reading, std::span<const Group> earlier = {});

    // Sets `taken` when `call` is one of the wait's; otherwise the wait ended before it. Returns the
    // rule the call breaks, or nullptr.
    const char* Take(const ObservedCall& call, bool& taken);

    // Once the wait is over: whether a round found every point as awaited, rather than the bound
    // passing first.
    bool Shown() const { return shown_; }
    // The earlier clicks no round has shown, oldest first.
    const std::vector<Group>& Earlier() const { return earlier_; }

private:
    enum class Phase { Deadline, Look, Checking, EarlierChecking, Clock, Wait, ClockAfterWait, Over };

    bool Awaited(const Point& point, Colour shown) const;
    // Leaves the round's own checks for those of the earlier clicks, newest first, or the clock.
    void BeginEarlier();
    const char* TakeEarlierCheck(const ObservedCall& call);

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
    std::vector<Group> earlier_;
    size_t earlierGroup_ = 0;             // the earlier click the open round checks, counted from 1
    std::vector<bool> earlierChecked_;    // of its points, in the open round
};

// The record's earlier unshown clicks, oldest first, where their bricks lie from the record's origin.
std::vector<AwaitRules::Group> EarlierUnshown(const RunState& record);
