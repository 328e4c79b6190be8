#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "await_rules.h"
#include "board_reference.h"
#include "observed_call.h"
#include "planned_run.h"
#include "check_round.h"
#include "run_rules.h"
#include "run_state.h"
#include "screen_types.h"

// One hotkey call of the automation, followed call by call: each ScreenServices call it makes,
// and its return, is checked against what the rules of a run allow at that point, and the first
// call that breaks a rule aborts with the rule's name.
//
// The rules, written from the run's description rather than from the automation's code:
// a stop, or a start while a run is active, makes no call and changes only what it must. A start
// reads the interval box and the planned mode, then the pointer, and begins the run; it scans
// right and then down one pixel at a time for the light shade (pumping after every step's read,
// giving up at an off-screen pixel). With the origin found it chooses the scale, letting no message
// through: it asks the main window's rectangle and the display scale at the anchor, then for each
// candidate in order looks at the board's region at that scale and checks every sample point the
// window does not hide, until a candidate verifies in the exact colours (see board_reference.h for
// both). Where the scans or every candidate found no board, it asks what it has not asked yet of
// the window and the display scale and captures once at least every board's area that holds the
// pointer within a cell pitch, and either shows the note that no board is near the pointer or that
// one cannot be read as its last call before it returns stopped, or plays the board it found there:
// at a candidate scale, whose area widened by a cell pitch holds the pointer, which the capture
// shows in the colours it took, each of them one the screen shows for its game colour. Either way
// it moves the window beside the origin at that scale, whose record (origin, scale, colours and the
// checker) it keeps, and where the window hid sample points it waits until they show the board
// again (AwaitRules).
//
// A planned run then keeps RunRules. The sweep makes passes of 23 columns of 15 cells, each pass
// opened by a look at the board; the stop flag and the budget are looked at only at the top of a
// pass or a column; each empty cell is probed up, down, right and left for the first brick, over
// the neighbouring cells' sample points, and clicked when the decision table says so and no probe
// crossed what is neither a shade nor a brick, with the counter raised by its amount just before
// the click, the pause after it and the confirmation of the removed bricks after that
// (AwaitRules); a pump follows every probe step without a brick, every cell, every column and every
// pass. A confirmation that reaches its bound leaves the click unshown, one that sees the bricks
// gone shows it; each of its looks that does not yet show them gone tests the earlier unshown
// clicks kept in the record (AwaitRules), and one seen gone there shows it and those before it. The
// UNSHOWN_CLICKS_BOUND-th click in a row that no look has shown ends the
// run: after its confirmation's checks it shows the note that the game does not answer and returns
// stopped, reading and clicking nothing more. The pass's look and the confirmation's last look are each checked at the checked cells
// (CheckRound); a look that the fuzzer finds does not show the run's board leaves the sweep to
// RunRules, which holds while it follows the board or waits for it. A stop let through by a pump
// changes the record, so every decision takes the flag, the counter, the interval, the origin, the
// scale, the colours and the checker afresh from the record as the automation saw it then; colours
// are read by the fuzzer's own reading of the record's (board_reference::ColourReading). A run begun
// in a pump runs on that same record; once it has begun, the earlier run makes no call but its
// return.
class ExpectedCalls {
public:
    enum class Hotkey { Start, IgnoredStart, Stop };

    // `seen` is the run record as the automation last saw it, copied by the caller when the hotkey
    // call begins and after every ScreenServices call; `live` is the record itself. A start
    // expects the box to convert to `interval`, and plans with `budget`. `number` is the number the
    // screen's next call will have.
    ExpectedCalls(Hotkey hotkey, const RunState& seen, const RunState& live, int32_t interval,
                  PlanBudget budget, const ScreenReference& screen, int64_t number);

    void Check(const ObservedCall& call);

    // The first call whose pixels a read may return: the run's first, or the current pass's look.
    int64_t FreshFrom() const { return std::max(begunAt_, passBegunAt_); }
    bool InPlannedRun() const { return step_ == Step::Rules && runRules_->Planned(); }
    // Whether a planned run plans from the look just taken, and with how many tries at most.
    bool PlansFromLatestLook() const { return InPlannedRun() && runRules_->PlansFromLatestLook(); }
    int32_t MostTries() const { return budget_.tries; }

private:
    enum class Step {
        StartReads,
        CursorX,
        CursorY,
        BeginRun,
        ScanRead,
        ScanPump,
        ScanTest,
        ScaleQueries,
        CandidateLook,
        CandidateChecks,
        SearchQueries,
        SearchCapture,
        SearchOutcome,
        MoveWindow,
        Uncovering,
        PassTop,
        PassLook,
        LookChecks,
        ColumnTop,
        CellCentre,
        ProbeRead,
        ProbePump,
        Click,
        Pause,
        Confirming,
        CellPump,
        ColumnPump,
        PassPump,
        UnansweredNote,
        Rules,
        Return,
        Returned,
        Nothing,
    };

    // One axis of the grid as the sweep placed a cell: the origin's coordinate and the scale.
    struct Axis {
        int32_t origin = 0;
        double scale = 1.0;

        int32_t At(int32_t index) const;
    };

    void Resolve(const ObservedCall& call);
    void EndCandidate();
    void CheckCall(const ObservedCall& call);
    void Advance(const ObservedCall& call);
    void AdvanceStart(const ObservedCall& call, RunState& expected);
    void CheckSearchFound(const ObservedCall& call, RunState& expected);
    void AfterMove(const RunState& record);
    Step BeginChecks(Step then);
    void CheckClickOnLook(const ObservedCall& call);
    void CheckRecord(const RunState& expected) const;
    const board_reference::ColourReading& Reading();
    ScreenPoint ProbePoint() const;
    [[noreturn]] void Fail(const char* rule) const;

    const Hotkey hotkey_;
    const RunState& seen_;
    const RunState& live_;
    const int32_t interval_;
    const PlanBudget budget_;
    const ScreenReference& screen_;
    const int64_t begunAt_;
    int64_t beginRunAt_ = 0;  // the number of this start's BeginRun
    int64_t passBegunAt_ = 0;
    Step step_;
    const ObservedCall* call_ = nullptr;  // the call being checked, for the report of a broken rule

    bool intervalRead_ = false;
    std::optional<bool> planned_;
    ScreenPoint cursor_;
    bool scanningRow_ = true;
    bool firstScanRead_ = true;
    bool noBoard_ = false;
    Colour scanColour_ = 0;

    bool displayAsked_ = false;
    bool windowAsked_ = false;
    const std::vector<double>* candidates_ = nullptr;
    size_t candidate_ = 0;
    std::optional<board_reference::Placement> candidatePlacement_;
    board_reference::Verification candidateSeen_;
    ScreenRect hidden_;  // by the main window and its shadow while the start looked for the board
    bool plannedAfterMove_ = false;
    board_reference::ColourReading reading_;  // of the record's colours as last seen
    CheckRound checks_;
    Step afterChecks_ = Step::ColumnTop;  // where a passed check goes on
    std::array<bool, board_reference::CELLS> candidateChecked_{};
    board_reference::Cell checkedCell_;  // the sample point's cell of the check being taken
    board_reference::Cell nextCheck_;    // the cell a check row by row takes next

    int32_t column_ = 0;
    int32_t row_ = 0;
    Axis across_;  // placed at the top of the column
    Axis down_;    // placed at the cell's centre read
    ScreenPoint cell_;
    Colour centreColour_ = 0;
    int32_t probe_ = 0;       // 0 to 3: up, down, right, left
    int32_t probeSteps_ = 0;  // steps the current probe has taken
    std::array<int32_t, 4> slots_{};  // the game's colours met, or the directions' sentinels
    std::array<ScreenPoint, 4> metAt_{};
    bool blind_ = false;  // a probe of the cell crossed what is neither a shade nor a brick
    int32_t removed_ = 0;
    bool budgetReached_ = false;
    bool stoppedAtColumnTop_ = false;
    bool endsUnanswered_ = false;  // that click is the last of UNSHOWN_CLICKS_BOUND unshown in a row
    ScreenPoint clickAt_;          // the latest click, and what the look it came from shows it removes
    std::optional<board_reference::Removal> clickRemoval_;
    AwaitRules awaiting_;  // a click's confirmation, or the board shown after the move
    std::optional<RunRules> runRules_;
};
