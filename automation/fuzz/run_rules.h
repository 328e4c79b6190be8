#pragma once

#include <cstdint>
#include <optional>

#include "await_rules.h"
#include "board_reference.h"
#include "observed_call.h"
#include "planned_run.h"
#include "run_state.h"

// The rules a run keeps as invariants rather than call by call: a planned run from the window move
// on, whose plan is the planner's own, and a sweep from the first look that does not show its board
// on, where the run follows the board or waits for it.
//
// The run looks at its board's region and checks and reads its cells' sample points. It clicks only
// a cell that the latest look shows empty, where that look shows the run's board at every checked
// cell, whose way out to each nearest brick crosses nothing but the board, and whose four nearest
// bricks hold one pair, two pairs or four alike, with the counter raised by exactly that removal just
// before; each click is followed by the pause of the interval and the confirmation of its bricks,
// and a pump comes before the run reads or clicks again. It captures only its board's area widened
// by the follow's reach, and moves the window only to a board within that reach which the capture
// shows at the run's scale and colours, keeping them; it pauses, outside a click's pause, only the
// follow's step. Once it has ended itself it only checks, shows its note (covered or gone, by what
// the latest look still shows) and returns, stopped. A planned run clicks never once a stop has
// been seen or the counter has reached the budget; a plan made from a look lets messages through
// between its slices; and it ends by itself only at the budget, with its note, or when the latest
// look leaves no allowed click. A click that another window over the board took, where the board was
// out of view after it (the run paused for it, or found it again at its place), is the run's next
// click again wherever the look that click comes from shows the board as the run verified it and
// the cell as it was: empty, with nothing but the board out to its nearest bricks, the same ones.
class RunRules {
public:
    enum class Mode { Planned, Sweep };

    // `seen` and `live` as for ExpectedCalls; the run plans with `budget`. `beginRunAt` is the number
    // of the run's own BeginRun; `clickPending` that the run clicked and has not pumped since;
    // `hidden` what the main window hid when the run last asked.
    RunRules(Mode mode, const RunState& seen, const RunState& live, PlanBudget budget,
             const ScreenReference& screen, int64_t beginRunAt, bool clickPending, ScreenRect hidden);

    // Takes one call of the run and sets in `expected` what the record must now hold. Returns the
    // rule the call breaks, or nullptr.
    const char* Take(const ObservedCall& call, RunState& expected);

    // The run's latest click, made at `at` before these rules took over, whose look showed it
    // removing `removal`; the calls from here on follow its confirmation.
    void TakeLatestClick(ScreenPoint at, const board_reference::Removal& removal);

    bool Planned() const { return mode_ == Mode::Planned; }
    // Whether a planned run plans from the look just taken.
    bool PlansFromLatestLook() const { return Planned() && planningLook_; }

private:
    enum class Phase { Playing, Pausing, Confirming, Uncovering, Noted };

    const board_reference::Placement& Placed();
    const board_reference::ColourReading& Reading();
    bool OwnLook() const;
    const char* CheckClick(const ObservedCall& call, RunState& expected);
    const char* CheckClickAgain(const ObservedCall& call);
    const char* CheckMove(const ObservedCall& call, RunState& expected);
    const char* CheckNote(const ObservedCall& call);
    const char* CheckReturn(RunState& expected);
    bool PlanLetMessagesThrough();

    const Mode mode_;
    const RunState& seen_;
    const RunState& live_;
    const PlanBudget budget_;
    const ScreenReference& screen_;
    const int64_t beginRunAt_;
    std::optional<board_reference::Placement> placement_;
    board_reference::ColourReading reading_;
    ScreenRect hidden_;
    AwaitRules await_;
    Phase phase_ = Phase::Playing;
    bool clickPending_;           // a click made and no pump since
    bool selfStopped_ = false;    // the run set its flag itself
    bool stopSeen_ = false;       // a pump let a stop through
    int32_t clicks_ = 0;
    int32_t viewLooksSinceClick_ = 0;
    bool planningLook_ = false;      // the latest look is one the run plans from
    bool followSinceClick_ = false;  // the run captured since its latest click: it looked for its board
    int64_t pumpsSinceLook_ = 0;     // since the latest look outside a confirmation
    bool confirmationKnown_ = false;  // the latest click's confirmation is the rules' to judge
    bool endsUnanswered_ = false;     // it reached its bound, the last of too many unshown in a row
    // The latest click: its cell, its removal, and the origin it was made at; and whether the run
    // paused for its board since.
    std::optional<board_reference::Cell> clickedCell_;
    board_reference::Removal clickedRemoval_;
    ScreenPoint clickedAt_;
    bool pausedForBoard_ = false;
};
