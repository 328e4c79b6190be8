#include "await_rules.h"

#include <algorithm>

#include "click_confirmation.h"
#include "reference_colours.h"

void AwaitRules::Begin(Until until, std::span<const Point> points, ScreenRect region) {
    until_ = until;
    points_.assign(points.begin(), points.end());
    region_ = region;
    started_ = false;
    roundOpen_ = false;
    checked_.assign(points_.size(), false);
    checkedCount_ = 0;
    nextPoint_ = 0;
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
    const bool mayEnd = roundOpen_ && (boundPassed || (!pending_ && checkedCount_ == points_.size()));
    // What follows the wait may begin with a look of its own.
    taken = call.call == Call::Now || call.call == Call::Check || call.call == Call::Wait ||
            (call.call == Call::Look && !mayEnd);
    switch (call.call) {
        case Call::Now:
            return nullptr;
        case Call::Look:
            if (roundOpen_ && !mayEnd) return "an awaiting run waits between two looks";
            if (!taken) return nullptr;
            if (!(call.region == region_)) return "an awaiting run looks at the board's region";
            roundOpen_ = true;
            checked_.assign(points_.size(), false);
            checkedCount_ = 0;
            nextPoint_ = 0;
            pending_ = false;
            return nullptr;
        case Call::Check: {
            if (!roundOpen_) return "an awaiting run looks before it checks";
            // Any point not yet checked this round may come next; the search begins after the last
            // one checked, where a run that checks them in order finds it at once.
            size_t point = points_.size();
            for (size_t tried = 0; tried < points_.size(); ++tried) {
                const size_t at = (nextPoint_ + tried) % points_.size();
                if (points_[at].at == call.at && !checked_[at]) {
                    point = at;
                    break;
                }
            }
            if (point == points_.size())
                return "an awaiting run checks the awaited points, each once a round";
            checked_[point] = true;
            ++checkedCount_;
            nextPoint_ = point + 1;
            pending_ = pending_ || !Awaited(points_[point], static_cast<Colour>(call.value));
            return nullptr;
        }
        case Call::Wait:
            if (!roundOpen_ || !pending_) {
                return "an awaiting run waits only after a round that found a point not yet as awaited";
            }
            if (call.value != CONFIRMATION_STEP_MS) return "an awaiting run waits its step between looks";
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
