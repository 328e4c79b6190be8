#include "planned_run_rules.h"

#include <algorithm>

#include "click_planner.h"

using board_reference::BUDGET;
using board_reference::Placement;

PlannedRunRules::PlannedRunRules(const RunState& seen, const RunState& live, PlanBudget budget,
                                 const ScreenReference& screen)
    : seen_(seen), live_(live), budget_(budget), screen_(screen) {}

// The board as placed now; a run nested in a pump may have moved it, after which no click follows.
const Placement& PlannedRunRules::Placed() {
    if (!placement_ || !(placement_->Origin() == seen_.origin) || placement_->Scale() != seen_.scale) {
        placement_.emplace(seen_.origin, seen_.scale);
    }
    return *placement_;
}

// Which tries the planner makes, and so how many slices a plan from the latest look takes, is the
// planner's own: it is asked here only how long it plans, never what.
bool PlannedRunRules::PlanLetMessagesThrough() {
    const int64_t tries = std::max(budget_.tries, 1);
    const int64_t perSlice = std::max(budget_.triesPerSlice, 1);
    const int64_t mostSlices = (tries + perSlice - 1) / perSlice;
    if (pumpsSinceLook_ + 1 >= mostSlices) return true;
    ClickPlanner planner(board_reference::ViewOf(screen_, Placed()), budget_.tries);
    for (int64_t slice = 0; slice <= pumpsSinceLook_; ++slice) {
        if (planner.Search(static_cast<int32_t>(perSlice))) return true;
    }
    return false;
}

const char* PlannedRunRules::CheckClick(const ObservedCall& call, RunState& expected) {
    if (stopSeen_) return "no click once a pump has let a stop through";
    if (seen_.eliminatedCount >= BUDGET) return "no click once the counter has reached the budget";
    const std::optional<board_reference::Cell> cell = Placed().CellOf(call.at);
    if (!cell) return "a planned click lands on a cell's sample point";
    // Only the cell and those out to the bricks it meets are read from the latest look.
    const auto shown = [&](board_reference::Cell at) { return screen_.InLatestLook(Placed().At(at)); };
    const board_reference::Removal removal = board_reference::RemovalAt(*cell, shown);
    if (!removal.allowed) {
        return "a planned click is on a cell empty in the latest look whose nearest bricks hold one pair, "
               "two pairs or "
               "four alike";
    }
    if (planningLook_ && !PlanLetMessagesThrough()) return "a plan lets messages through between its slices";

    expected.eliminatedCount = seen_.eliminatedCount + removal.count;
    std::array<AwaitRules::Point, 4> bricks{};
    for (int32_t i = 0; i < removal.count; ++i)
        bricks[i] = {Placed().At(removal.removed[i]), shown(removal.removed[i])};
    confirmation_.Begin(AwaitRules::Until::BricksGone, std::span(bricks.data(), removal.count),
                        Placed().Region());
    phase_ = Phase::Pausing;
    viewLooksSinceClick_ = 0;
    planningLook_ = false;
    ++clicks_;
    return nullptr;
}

const char* PlannedRunRules::Take(const ObservedCall& call, RunState& expected) {
    // The run sets the flag itself only as it returns: seen before, it came from a stop in a pump.
    stopSeen_ = stopSeen_ || seen_.stopped != 0;

    if (phase_ == Phase::Confirming) {
        bool taken = false;
        if (const char* broken = confirmation_.Take(call, taken)) return broken;
        if (taken) return nullptr;
        phase_ = Phase::Pumping;
    }
    if (phase_ == Phase::Pausing && call.call != Call::Pause)
        return "the pause of the interval follows each click";
    if (phase_ == Phase::Pumping && call.call != Call::Pump)
        return "a pump follows each click's confirmation";

    switch (call.call) {
        case Call::Look:
            if (!(call.region == Placed().Region())) return "the planned run looks at its board's region";
            planningLook_ = clicks_ == 0 || viewLooksSinceClick_ > 0;
            ++viewLooksSinceClick_;
            nextRead_ = {1, 1};
            pumpsSinceLook_ = 0;
            return nullptr;
        case Call::Read: {
            const std::optional<board_reference::Cell> cell = Placed().CellOf(call.at, nextRead_);
            if (!cell) return "the planned run reads its cells' sample points";
            nextRead_ = cell->Next();
            return nullptr;
        }
        case Call::Pump:
            phase_ = Phase::Playing;
            ++pumpsSinceLook_;
            return nullptr;
        case Call::Click:
            return CheckClick(call, expected);
        case Call::Pause:
            if (call.value != seen_.intervalMs) return "the pause after a click lasts the interval";
            phase_ = Phase::Confirming;
            return nullptr;
        case Call::Return:
            if (!stopSeen_) {
                expected.stopped = 1;
                if (seen_.eliminatedCount < BUDGET) {
                    if (board_reference::AnyClickAllowed(board_reference::ViewOf(screen_, Placed()))) {
                        return "a planned run ends by itself only at the budget or with no allowed click "
                               "left";
                    }
                    if (planningLook_ && !PlanLetMessagesThrough())
                        return "a plan lets messages through between its slices";
                }
            }
            return live_.stopped == 1 ? nullptr : "a planned run returns only once stopped";
        default:
            return "a planned run only looks, reads, pumps, and clicks with their pauses and confirmations";
    }
}
