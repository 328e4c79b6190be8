#pragma once

#include <cstdint>
#include <optional>

#include "await_rules.h"
#include "board_reference.h"
#include "observed_call.h"
#include "planned_run.h"
#include "run_state.h"

// The rules a planned run keeps from the window move on, as invariants rather than a model of its
// plan: it looks at its board and reads the cells' sample points; it clicks only the sample point
// of a cell empty in the latest look whose four nearest bricks hold one pair, two pairs or four
// alike, never once a stop has been seen or the counter has reached the budget, with the counter
// raised by exactly that removal just before; each click is followed by the pause of the interval,
// the confirmation of its bricks and a pump; a plan made from a look lets messages through between
// its slices; and the run ends, stopped, only after a stop, at the budget, or when the latest look
// leaves no allowed click.
class PlannedRunRules {
public:
    // `seen` and `live` as for ExpectedCalls; the run plans with `budget`.
    PlannedRunRules(const RunState& seen, const RunState& live, PlanBudget budget,
                    const ScreenReference& screen);

    // Takes one call of the run and changes in `expected`, which holds the record as seen, what the
    // call must have changed. Returns the rule the call breaks, or nullptr.
    const char* Take(const ObservedCall& call, RunState& expected);

    // Whether the run plans from the look just taken.
    bool PlansFromLatestLook() const { return planningLook_; }

private:
    enum class Phase { Playing, Pausing, Confirming, Pumping };

    const board_reference::Placement& Placed();
    const char* CheckClick(const ObservedCall& call, RunState& expected);
    bool PlanLetMessagesThrough();

    const RunState& seen_;
    const RunState& live_;
    const PlanBudget budget_;
    const ScreenReference& screen_;
    std::optional<board_reference::Placement> placement_;
    AwaitRules confirmation_;
    Phase phase_ = Phase::Playing;
    bool stopSeen_ = false;
    int32_t clicks_ = 0;
    int32_t viewLooksSinceClick_ = 0;
    bool planningLook_ = false;             // the latest look is one the run plans from
    int64_t pumpsSinceLook_ = 0;            // since the latest look outside a confirmation
    board_reference::Cell nextRead_{1, 1};  // the cell a look read row by row reads next
};
