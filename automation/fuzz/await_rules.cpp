#include "await_rules.h"

#include <algorithm>

#include "look_until.h"

void AwaitRules::Begin(Until until, std::span<const Point> points, ScreenRect region,
                       const board_reference::ColourReading& reading, std::span<const Group> earlier) {
    until_ = until;
    earlier_.assign(earlier.begin(), earlier.end());
    earlierGroup_ = 0;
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
                BeginEarlier();
            } else if (checkedCount_ == points_.size()) {
                shown_ = true;
                phase_ = Phase::Over;
            }
            return nullptr;
        }
        case Phase::EarlierChecking:
            return TakeEarlierCheck(call);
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

void AwaitRules::BeginEarlier() {
    earlierGroup_ = earlier_.size();
    if (earlierGroup_ == 0) {
        phase_ = Phase::Clock;
        return;
    }
    earlierChecked_.assign(earlier_[earlierGroup_ - 1].size(), false);
    phase_ = Phase::EarlierChecking;
}

const char* AwaitRules::TakeEarlierCheck(const ObservedCall& call) {
    if (call.call != Call::Check) {
        return "a look that does not yet show the click's bricks gone tests the earlier unshown clicks' bricks, "
               "newest first, until one shows them gone or none does";
    }
    const Group& group = earlier_[earlierGroup_ - 1];
    size_t point = group.size();
    for (size_t at = 0; at < group.size(); ++at) {
        if (group[at].at == call.at && !earlierChecked_[at]) {
            point = at;
            break;
        }
    }
    if (point == group.size()) return "an earlier unshown click is tested at its bricks, each once a round, newest click first";
    earlierChecked_[point] = true;
    if (!Awaited(group[point], static_cast<Colour>(call.value))) {
        // Still shown: the next earlier click, or the round is over.
        --earlierGroup_;
        if (earlierGroup_ == 0) {
            phase_ = Phase::Clock;
        } else {
            earlierChecked_.assign(earlier_[earlierGroup_ - 1].size(), false);
        }
        return nullptr;
    }
    if (std::find(earlierChecked_.begin(), earlierChecked_.end(), false) != earlierChecked_.end()) return nullptr;
    // Shown late: the game answers, and this click and those before it are shown.
    earlier_.erase(earlier_.begin(), earlier_.begin() + static_cast<std::ptrdiff_t>(earlierGroup_));
    phase_ = Phase::Clock;
    return nullptr;
}

std::vector<AwaitRules::Group> EarlierUnshown(const RunState& record) {
    std::vector<AwaitRules::Group> groups;
    const int32_t count = std::clamp(record.unshown.count, 0, static_cast<int32_t>(record.unshown.earlier.size()));
    for (int32_t click = 0; click < count; ++click) {
        const UnshownClick& unshown = record.unshown.earlier[click];
        AwaitRules::Group& group = groups.emplace_back();
        for (int32_t i = 0; i < std::clamp(unshown.bricks, 0, 4); ++i) {
            const ExpectedRemoval& brick = unshown.fromOrigin[i];
            group.push_back({{brick.at.x + record.origin.x, brick.at.y + record.origin.y}, brick.colour});
        }
    }
    return groups;
}
