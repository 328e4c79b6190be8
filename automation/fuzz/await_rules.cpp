#include "await_rules.h"

#include <algorithm>

#include "click_confirmation.h"
#include "reference_colours.h"

void AwaitRules::Begin(Until until, std::vector<Point> points, ScreenRect region) {
    until_ = until;
    points_ = std::move(points);
    region_ = region;
    started_ = false;
    roundOpen_ = false;
    checked_.assign(points_.size(), false);
    pending_ = false;
}

bool AwaitRules::Awaited(const Point& point, Colour shown) const {
    if (until_ == Until::BricksGone) return shown != point.brick;
    return reference::IsShade(shown) || reference::IsBrick(shown);
}

const char* AwaitRules::Take(const ObservedCall& call, bool& taken) {
    // The bound counts from the wait's first call: the pause or the move has ended by then.
    if (!started_) {
        started_ = true;
        startMs_ = call.nowMs;
    }
    const bool boundPassed = call.nowMs - startMs_ >= CONFIRMATION_BOUND_MS;
    const bool mayEnd =
        roundOpen_ &&
        (boundPassed || (!pending_ && std::find(checked_.begin(), checked_.end(), false) == checked_.end()));
    // What follows the wait may begin with a look of its own.
    taken = call.call == Call::Now || call.call == Call::Check || call.call == Call::Wait ||
            (call.call == Call::Look && !mayEnd);
    switch (call.call) {
        case Call::Now:
            return nullptr;
        case Call::Look:
            if (roundOpen_ && !mayEnd && (!pending_ || call.nowMs == roundBeganMs_)) {
                return "an awaiting run waits between two looks that the clock saw take no time";
            }
            if (!taken) return nullptr;
            if (!(call.region == region_)) return "an awaiting run looks at the board's region";
            roundOpen_ = true;
            roundBeganMs_ = call.nowMs;
            checked_.assign(points_.size(), false);
            pending_ = false;
            return nullptr;
        case Call::Check: {
            if (!roundOpen_) return "an awaiting run looks before it checks";
            size_t point = 0;
            while (point < points_.size() && !(points_[point].at == call.at && !checked_[point])) ++point;
            if (point == points_.size())
                return "an awaiting run checks the awaited points, each once a round";
            checked_[point] = true;
            pending_ = pending_ || !Awaited(points_[point], static_cast<Colour>(call.value));
            return nullptr;
        }
        case Call::Wait:
            if (!roundOpen_ || !pending_) {
                return "an awaiting run waits only after a round that found a point not yet as awaited";
            }
            if (call.value != CONFIRMATION_STEP_MS) return "an awaiting run waits its step between looks";
            if (call.nowMs != roundBeganMs_) {
                return "an awaiting run looks again at once after a look that took time";
            }
            if (boundPassed) return "an awaiting run ends once its bound has passed";
            roundOpen_ = false;
            return nullptr;
        default:
            if (!roundOpen_) return "an awaiting run looks after the pause or move and after every wait";
            if (mayEnd) return nullptr;
            return until_ == Until::BricksGone ? "the confirmation goes on until none of the click's bricks "
                                                 "shows or its bound has passed"
                                               : "the run waits after the move until the board shows where "
                                                 "the window lay, or its bound "
                                                 "has passed";
    }
}
