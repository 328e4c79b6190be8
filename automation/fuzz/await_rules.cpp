#include "await_rules.h"

#include "look_until.h"

void AwaitRules::Begin(Until until, std::span<const Point> points, ScreenRect region,
                       const board_reference::ColourReading& reading) {
    until_ = until;
    reading_ = reading;
    points_.assign(points.begin(), points.end());
    region_ = region;
    phase_ = Phase::Deadline;
    unseenWaits_ = 0;
    checked_.assign(points_.size(), false);
    checkedCount_ = 0;
    nextPoint_ = 0;
    shown_ = false;
}

bool AwaitRules::Awaited(const Point& point, Colour shown) const {
    if (until_ == Until::BricksGone) return reading_.BrickOf(shown) != point.brick;
    return reading_.IsShade(shown) || reading_.IsBrick(shown);
}

const char* AwaitRules::Take(const ObservedCall& call, bool& taken) {
    taken = phase_ != Phase::Over;
    switch (phase_) {
        case Phase::Over:
            return nullptr;
        case Phase::Deadline:
            if (call.call != Call::Now) return "an awaiting run reads the clock for its bound first";
            startMs_ = call.nowMs;
            lookBeganMs_ = call.nowMs;
            phase_ = Phase::Look;
            return nullptr;
        case Phase::Look:
            if (call.call != Call::Look) return "an awaiting run looks after the pause or move and after every wait";
            if (!(call.region == region_)) return "an awaiting run looks at the board's region";
            checked_.assign(points_.size(), false);
            checkedCount_ = 0;
            nextPoint_ = 0;
            shown_ = points_.empty();
            phase_ = points_.empty() ? Phase::Over : Phase::Checking;
            return nullptr;
        case Phase::Checking: {
            if (call.call != Call::Check) {
                return until_ == Until::BricksGone
                           ? "the confirmation checks the click's bricks until one still shows or none does"
                           : "the run checks where the window lay until a point does not show the board yet or "
                             "all do";
            }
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
            if (point == points_.size()) return "an awaiting run checks the awaited points, each once a round";
            checked_[point] = true;
            ++checkedCount_;
            nextPoint_ = point + 1;
            if (!Awaited(points_[point], static_cast<Colour>(call.value))) {
                phase_ = Phase::Clock;
            } else if (checkedCount_ == points_.size()) {
                shown_ = true;
                phase_ = Phase::Over;
            }
            return nullptr;
        }
        case Phase::Clock:
            if (call.call != Call::Now) {
                return "an awaiting run reads the clock after a round that found a point not yet as awaited";
            }
            clockMs_ = call.nowMs;
            if (clockMs_ - startMs_ >= CONFIRMATION_BOUND_MS) {
                phase_ = Phase::Over;
            } else if (clockMs_ != lookBeganMs_) {
                lookBeganMs_ = clockMs_;
                phase_ = Phase::Look;
            } else {
                phase_ = unseenWaits_ >= CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS ? Phase::Over : Phase::Wait;
            }
            return nullptr;
        case Phase::Wait:
            if (call.call != Call::Wait) {
                return until_ == Until::BricksGone ? "the confirmation goes on until none of the click's bricks "
                                                     "shows or its bound has passed"
                                                   : "the run waits after the move until the board shows where "
                                                     "the window lay, or its bound has passed";
            }
            if (call.value != CONFIRMATION_STEP_MS) return "an awaiting run waits its step between looks";
            phase_ = Phase::ClockAfterWait;
            return nullptr;
        case Phase::ClockAfterWait:
            if (call.call != Call::Now) return "an awaiting run reads the clock after each wait";
            if (call.nowMs == clockMs_) ++unseenWaits_;
            lookBeganMs_ = call.nowMs;
            phase_ = Phase::Look;
            return nullptr;
    }
    return nullptr;
}
