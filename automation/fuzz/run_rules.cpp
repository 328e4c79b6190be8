#include "run_rules.h"

#include <algorithm>
#include <cstdlib>

#include "board_follow.h"
#include "board_model.h"
#include "click_confirmation.h"
#include "click_planner.h"
#include "look_until.h"
#include "nothing_to_play.h"
#include "picture_search.h"

using board_reference::BUDGET;
using board_reference::ColourReading;
using board_reference::Placement;

RunRules::RunRules(Mode mode, const RunState& seen, const RunState& live, PlanBudget budget,
                   const ScreenReference& screen, int64_t beginRunAt, bool clickPending, ScreenRect hidden)
    : mode_(mode),
      seen_(seen),
      live_(live),
      budget_(budget),
      screen_(screen),
      beginRunAt_(beginRunAt),
      hidden_(hidden),
      clickPending_(clickPending) {}

void RunRules::TakeLatestClick(ScreenPoint at, const board_reference::Removal& removal) {
    clickedCell_ = Placed().CellOf(at);
    clickedRemoval_ = removal;
    clickedAt_ = seen_.origin;
    pausedForBoard_ = false;
}

// The board as placed now; a followed board moves it.
const Placement& RunRules::Placed() {
    if (!placement_ || !(placement_->Origin() == seen_.origin) || placement_->Scale() != seen_.scale) {
        placement_.emplace(seen_.origin, seen_.scale);
    }
    return *placement_;
}

const ColourReading& RunRules::Reading() {
    if (!reading_.ReadsAs(seen_.colours)) reading_ = ColourReading(seen_.colours);
    return reading_;
}

// Whether the latest look is this run's own, made since its beginning: the reads it decides from are
// then that look's pixels. (Once a run has begun in one of its pumps, ExpectedCalls lets this one
// only return.)
bool RunRules::OwnLook() const {
    return screen_.LatestLookAt() > beginRunAt_;
}

// Which tries the planner makes, and so how many slices a plan from the latest look takes, is the
// planner's own: it is asked here only how long it plans, never what.
bool RunRules::PlanLetMessagesThrough() {
    const int64_t tries = std::max(budget_.tries, 1);
    const int64_t perSlice = std::max(budget_.triesPerSlice, 1);
    const int64_t mostSlices = (tries + perSlice - 1) / perSlice;
    if (pumpsSinceLook_ + 1 >= mostSlices) return true;
    ClickPlanner planner(board_reference::ViewOf(screen_, Placed()), seen_.colours, budget_.tries);
    for (int64_t slice = 0; slice <= pumpsSinceLook_; ++slice) {
        if (planner.Search(static_cast<int32_t>(perSlice))) return true;
    }
    return false;
}

// The latest click, if another window took it and the board was out of view after it, is made again
// where the latest look shows its cell as it was.
const char* RunRules::CheckClickAgain(const ObservedCall& call) {
    if (!clickedCell_ || !screen_.CoverTookLatestClick() || !followSinceClick_) return nullptr;
    if (!pausedForBoard_ && !(seen_.origin == clickedAt_)) return nullptr;
    const Placement& placed = Placed();
    if (board_reference::CheckedShowing(screen_, placed, Reading(), seen_.lightParity) != board_reference::CHECKED)
        return nullptr;
    const board_reference::Removal now = board_reference::RemovalAt(
        *clickedCell_, [&](board_reference::Cell at) { return screen_.InLatestLook(placed.At(at)); }, Reading());
    const board_reference::Removal& then = clickedRemoval_;
    if (!now.empty || now.blind || !now.allowed || now.count != then.count) return nullptr;
    for (int32_t i = 0; i < now.count; ++i) {
        if (!(now.removed[i] == then.removed[i]) || now.colours[i] != then.colours[i]) return nullptr;
    }
    if (!(call.at == placed.At(*clickedCell_)))
        return "a click another window took is made again, once its board is back showing the cell as it was";
    return nullptr;
}

const char* RunRules::CheckClick(const ObservedCall& call, RunState& expected) {
    if (clickPending_) return "a pump follows each click's confirmation before the next click";
    if (const char* broken = CheckClickAgain(call)) return broken;
    if (Planned()) {
        if (stopSeen_) return "no click once a pump has let a stop through";
        if (seen_.eliminatedCount >= BUDGET) return "no click once the counter has reached the budget";
    }
    if (!Placed().CellOf(call.at)) return "a click lands on a cell's sample point";
    if (!OwnLook()) return "a run clicks only from a look of its own";
    if (screen_.LatestCaptureAt() > screen_.LatestLookAt())
        return "a run looks at its board again after a capture before it clicks";
    board_reference::Removal removal;
    if (const char* broken =
            board_reference::ClickBreaks(screen_, Placed(), Reading(), seen_.lightParity, call.at, removal)) {
        return broken;
    }
    if (Planned() && planningLook_ && !followSinceClick_ && !PlanLetMessagesThrough())
        return "a plan lets messages through between its slices";
    expected.eliminatedCount = seen_.eliminatedCount + removal.count;
    if (live_.eliminatedCount != expected.eliminatedCount)
        return "the counter grows by the bricks the click removes just before the click";
    std::array<AwaitRules::Point, 4> bricks{};
    for (int32_t i = 0; i < removal.count; ++i) bricks[i] = {Placed().At(removal.removed[i]), removal.colours[i]};
    const std::vector<AwaitRules::Group> earlier = EarlierUnshown(seen_);
    await_.Begin(AwaitRules::Until::BricksGone, std::span(bricks.data(), removal.count), Placed().Region(),
                 Reading(), earlier);
    confirmationKnown_ = true;
    clickedCell_ = Placed().CellOf(call.at);
    clickedRemoval_ = removal;
    clickedAt_ = seen_.origin;
    pausedForBoard_ = false;
    phase_ = Phase::Pausing;
    clickPending_ = true;
    followSinceClick_ = false;
    viewLooksSinceClick_ = 0;
    planningLook_ = false;
    ++clicks_;
    return nullptr;
}

const char* RunRules::CheckMove(const ObservedCall& call, RunState& expected) {
    if (live_.scale != seen_.scale || !Reading().ReadsAs(live_.colours))
        return "a followed board keeps the run's scale and colours";
    if (live_.origin == seen_.origin) return "the window moves during a run only to follow the board elsewhere";
    const int64_t reach = ToIntTowardZero(FOLLOW_REACH * seen_.scale);
    if (std::llabs(int64_t{live_.origin.x} - seen_.origin.x) > reach ||
        std::llabs(int64_t{live_.origin.y} - seen_.origin.y) > reach) {
        return "a board is followed only within the follow's reach of where it was";
    }
    if (const char* broken = board_reference::WindowMoveBreaks(screen_, static_cast<int32_t>(call.value), live_.origin,
                                                               live_.scale, live_.colours, live_.lightParity, hidden_)) {
        return broken;
    }
    expected.origin = live_.origin;
    expected.lightParity = live_.lightParity;
    // The sample points the window hid are awaited until the page shows there again.
    const Placement moved(live_.origin, live_.scale);
    std::array<AwaitRules::Point, board_reference::CELLS> uncovered;
    size_t count = 0;
    for (int32_t row = 1; row <= board_reference::ROWS; ++row) {
        for (int32_t column = 1; column <= board_reference::COLUMNS; ++column) {
            const ScreenPoint point = moved.At({column, row});
            if (hidden_.Contains(point)) uncovered[count++] = {point};
        }
    }
    if (count != 0) {
        await_.Begin(AwaitRules::Until::BoardShown, std::span(uncovered.data(), count), moved.Region(), Reading());
        phase_ = Phase::Uncovering;
    }
    return nullptr;
}

const char* RunRules::CheckNote(const ObservedCall& call) {
    // A stop let through during a column leaves the run clicking to the column's end; the third
    // click in a row there that no look shows ends it as well, with its note.
    if (!selfStopped_ && !endsUnanswered_) return "a note only once the run has ended";
    const auto why = static_cast<NothingToPlay>(call.value);
    if (endsUnanswered_ && why != NothingToPlay::GameNotAnswering)
        return "after clicks in a row that no look shows, the note says that the game does not answer";
    if (why == NothingToPlay::GameNotAnswering) {
        if (clicks_ == 0 || (confirmationKnown_ && !followSinceClick_ && !endsUnanswered_))
            return "a run says that the game does not answer only after clicks in a row that no look shows";
        phase_ = Phase::Noted;
        return nullptr;
    }
    if (why != NothingToPlay::BoardCovered && why != NothingToPlay::BoardGone)
        return "a run that loses its board says that it is covered or gone";
    if (OwnLook()) {
        const int32_t showing =
            board_reference::CheckedShowing(screen_, Placed(), Reading(), seen_.lightParity);
        const bool covered = showing >= board_reference::CHECKED / 3;
        if (covered != (why == NothingToPlay::BoardCovered))
            return "a board that still shows a third of its checked cells is covered, one that shows fewer gone";
    }
    phase_ = Phase::Noted;
    return nullptr;
}

const char* RunRules::CheckReturn(RunState& expected) {
    if (live_.stopped != 1) return "a run returns only once stopped";
    expected.stopped = 1;
    if (endsUnanswered_ && phase_ != Phase::Noted)
        return "the third click in a row that no look shows ends the run: no further read, pump or click, its note";
    if (Planned() && !stopSeen_ && phase_ != Phase::Noted && seen_.eliminatedCount < BUDGET) {
        if (board_reference::AnyClickAllowed(board_reference::ViewOf(screen_, Placed()), Reading())) {
            return "a planned run ends by itself only at the budget, with its note, or with no allowed click left";
        }
        if (planningLook_ && !followSinceClick_ && !PlanLetMessagesThrough())
            return "a plan lets messages through between its slices";
    }
    return nullptr;
}

const char* RunRules::Take(const ObservedCall& call, RunState& expected) {
    expected = seen_;
    // A stop let through by a pump shows after the pump; the run's own stop before its next call.
    if (seen_.stopped == 0 && live_.stopped != 0) selfStopped_ = true;
    if (selfStopped_) expected.stopped = 1;
    stopSeen_ = stopSeen_ || (seen_.stopped != 0 && !selfStopped_);

    if (phase_ == Phase::Confirming || phase_ == Phase::Uncovering) {
        bool taken = false;
        if (const char* broken = await_.Take(call, taken)) return broken;
        if (taken) return nullptr;
        if (phase_ == Phase::Confirming && confirmationKnown_)
            endsUnanswered_ = !await_.Shown() && await_.Earlier().size() + 1 >= UNSHOWN_CLICKS_BOUND;
        phase_ = Phase::Playing;
    }
    // A run that looks for its board after the click follows it, and its count is its own again.
    if (call.call == Call::Capture) endsUnanswered_ = false;
    if (endsUnanswered_ && call.call != Call::Check && call.call != Call::Now && call.call != Call::WindowRect &&
        call.call != Call::Note && call.call != Call::Return) {
        return "the third click in a row that no look shows ends the run: no further read, pump or click, its note";
    }
    if (phase_ == Phase::Pausing) {
        if (call.call != Call::Pause) return "the pause of the interval follows each click";
        if (call.value != seen_.intervalMs) return "the pause after a click lasts the interval";
        phase_ = Phase::Confirming;
        return nullptr;
    }
    if (phase_ == Phase::Noted && call.call != Call::Return) return "a note is the run's last call before it returns";
    if (selfStopped_ && call.call != Call::Check && call.call != Call::Note && call.call != Call::Pump &&
        call.call != Call::Return) {
        return "a run that has ended itself only checks, shows its note and returns";
    }

    switch (call.call) {
        case Call::Look:
            if (!(call.region == Placed().Region())) return "a run looks at its board's region";
            planningLook_ = clicks_ == 0 || viewLooksSinceClick_ > 0;
            ++viewLooksSinceClick_;
            pumpsSinceLook_ = 0;
            return nullptr;
        case Call::Check:
            return Placed().CellOf(call.at) ? nullptr : "a run checks its cells' sample points";
        case Call::Read:
            if (clickPending_) return "a pump follows each click's confirmation before the run reads again";
            return Placed().CellOf(call.at) ? nullptr : "a run reads its cells' sample points";
        case Call::Pump:
            clickPending_ = false;
            ++pumpsSinceLook_;
            return nullptr;
        case Call::Click:
            return CheckClick(call, expected);
        case Call::Pause:
            if (call.value != BOARD_RETURN_STEP_MS) return "a run pauses only after a click and between the follow's steps";
            pausedForBoard_ = true;
            return nullptr;
        case Call::Wait:
            return call.value == CONFIRMATION_STEP_MS ? nullptr : "a run waits only its confirmation's step";
        case Call::Now:
            return nullptr;
        case Call::WindowRect:
            hidden_ = board_reference::Hidden(call.region);
            return nullptr;
        case Call::Capture:
            if (!(call.region == BoardArea(seen_.origin, seen_.scale, FOLLOW_REACH)))
                return "a run captures its board's area widened by the follow's reach";
            followSinceClick_ = true;
            return nullptr;
        case Call::MoveWindow:
            return CheckMove(call, expected);
        case Call::Note:
            return CheckNote(call);
        case Call::Return:
            return CheckReturn(expected);
        default:
            return "a run only looks, checks, reads, captures, pumps, clicks with their pauses and confirmations, "
                   "and follows its board";
    }
}
