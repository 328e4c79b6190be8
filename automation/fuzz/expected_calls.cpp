#include "expected_calls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "board_model.h"
#include "click_confirmation.h"
#include "nothing_to_play.h"
#include "picture_search.h"
#include "reference_colours.h"

namespace {

using board_reference::BUDGET;
using board_reference::COLUMNS;
using board_reference::ROWS;

struct Direction {
    int32_t dColumn;
    int32_t dRow;
};
constexpr std::array<Direction, 4> DIRECTIONS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

int32_t StepsToEdge(int32_t probe, int32_t column, int32_t row) {
    switch (probe) {
        case 0:
            return row - 1;
        case 1:
            return ROWS - row;
        case 2:
            return COLUMNS - column;
        default:
            return column - 1;
    }
}

int32_t Sentinel(int32_t probe) {
    return probe + 1;
}

// The decision table by the shape of the four slots: how many of them hold each distinct value.
// Written apart from the tool's click rule (click_rule.h) on purpose, and in another way than its
// pair count, so that the rules check the tool rather than repeat it.
int32_t BricksRemoved(std::array<int32_t, 4> slots) {
    std::sort(slots.begin(), slots.end());
    std::array<int, 4> groups{};
    size_t group = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i > 0 && slots[i] != slots[i - 1]) ++group;
        ++groups[group];
    }
    std::sort(groups.begin(), groups.end(), [](int a, int b) { return a > b; });
    if (groups[0] == 4) return 4;                    // four alike
    if (groups[0] == 2 && groups[1] == 2) return 4;  // two pairs
    if (groups[0] == 2) return 2;                    // one pair
    return 0;                                        // three alike, or no two alike
}

// The bricks a click removes: those met whose colour another probe met too. Returns how many.
size_t RemovedBricks(const std::array<int32_t, 4>& slots, const std::array<ScreenPoint, 4>& metAt,
                     std::array<AwaitRules::Point, 4>& bricks) {
    size_t count = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (std::count(slots.begin(), slots.end(), slots[slot]) >= 2)
            bricks[count++] = {metAt[slot], slots[slot]};
    }
    return count;
}

const char* StepName(int step) {
    static const char* const names[] = {
        "start reads",    "cursor x",       "cursor y",    "begin run",      "scan read",   "scan pump",
        "scan test",      "scale queries",  "candidate look", "candidate checks", "search queries",
        "search capture", "search outcome", "window move", "uncovering",     "pass top",    "pass look",
        "look checks",    "column top",     "cell centre", "probe read",     "probe pump",  "click",
        "pause",          "confirming",     "cell pump",   "column pump",    "pass pump",   "unanswered note", "run rules",
        "return",         "returned",       "no call",
    };
    return names[step];
}

void Print(const char* name, const RunState& run) {
    std::fprintf(stderr,
                 "%s: stopped %d, interval %d, counter %d, anchor (%d, %d), origin (%d, %d), scale %.17g, "
                 "planned %d, colours %s of %zu, light parity %d\n",
                 name, run.stopped, run.intervalMs, run.eliminatedCount, run.anchor.x, run.anchor.y,
                 run.origin.x, run.origin.y, run.scale, run.planned ? 1 : 0,
                 run.colours.Exact() ? "exact" : "learned", run.colours.LearnedColours().size(), run.lightParity);
    for (const ColourModel::Shown& pair : run.colours.LearnedColours())
        std::fprintf(stderr, "  game %06X shown as %06X\n", static_cast<unsigned>(pair.game), static_cast<unsigned>(pair.screen));
}

bool SameColours(const ColourModel& a, const ColourModel& b) {
    const auto mine = a.LearnedColours();
    const auto theirs = b.LearnedColours();
    return a.Exact() == b.Exact() &&
           std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                      [](const auto& x, const auto& y) { return x.game == y.game && x.screen == y.screen; });
}

bool SameRecord(const RunState& a, const RunState& b) {
    return a.stopped == b.stopped && a.intervalMs == b.intervalMs && a.eliminatedCount == b.eliminatedCount &&
           a.anchor == b.anchor && a.origin == b.origin && a.scale == b.scale && a.planned == b.planned &&
           a.lightParity == b.lightParity && SameColours(a.colours, b.colours);
}

// The largest of the candidates, and at least 1: what a search around the pointer must allow for.
double LargestScale(const std::vector<double>& candidates) {
    double largest = 1.0;
    for (const double scale : candidates) largest = std::max(largest, scale);
    return largest;
}

}  // namespace

const char* CallName(Call call) {
    static const char* const names[] = {
        "interval text", "planned mode",  "cursor x",    "cursor y",    "begin run", "read",
        "check",         "look",          "pump",        "click",       "pause",     "wait",
        "clock",         "display scale", "window rect", "window move", "capture",   "note",
        "return",
    };
    return names[static_cast<int>(call)];
}

int32_t ExpectedCalls::Axis::At(int32_t index) const {
    return SamplePointCoordinate(origin, index, scale);
}

ExpectedCalls::ExpectedCalls(Hotkey hotkey, const RunState& seen, const RunState& live, int32_t interval,
                             PlanBudget budget, const ScreenReference& screen, int64_t number)
    : hotkey_(hotkey),
      seen_(seen),
      live_(live),
      interval_(interval),
      budget_(budget),
      screen_(screen),
      begunAt_(number),
      step_(hotkey == Hotkey::Start ? Step::StartReads : Step::Nothing) {}

void ExpectedCalls::Check(const ObservedCall& call) {
    call_ = &call;
    // A run begun in one of this start's pumps has run on the same record: from its origin, scale
    // and colours nothing is this run's to read or click, and it only returns.
    if (beginRunAt_ != 0 && screen_.LatestBeginRunAt() != beginRunAt_ && step_ != Step::Returned) {
        if (call.call != Call::Return) Fail("once a run has begun in one of its pumps, the earlier run only returns");
        CheckRecord(seen_);
        step_ = Step::Returned;
        return;
    }
    if (step_ == Step::Confirming || step_ == Step::Uncovering) {
        bool taken = false;
        if (const char* broken = awaiting_.Take(call, taken)) Fail(broken);
        if (taken) {
            CheckRecord(seen_);
            return;
        }
        // A look that ends a click's confirmation is checked before the sweep goes on from it, or
        // before the run ends there when the click is the last of too many unshown in a row.
        if (step_ == Step::Confirming)
            endsUnanswered_ = !awaiting_.Shown() && awaiting_.Earlier().size() + 1 >= UNSHOWN_CLICKS_BOUND;
        const Step afterClick = endsUnanswered_ ? Step::UnansweredNote : Step::CellPump;
        step_ = step_ == Step::Confirming ? (seen_.lightParity >= 0 ? BeginChecks(afterClick) : afterClick)
                : plannedAfterMove_       ? Step::Rules
                                          : Step::PassTop;
    }
    if (step_ == Step::Rules) {
        RunState expected;
        if (const char* broken = runRules_->Take(call, expected)) Fail(broken);
        CheckRecord(expected);
        if (call.call == Call::Return) step_ = Step::Returned;
        return;
    }
    Resolve(call);
    CheckCall(call);
    Advance(call);
}

// Takes the decisions the automation makes between two calls, from the record as it saw it then.
// Where a stretch of calls may end at any call (a candidate's checks), the call itself ends it.
void ExpectedCalls::Resolve(const ObservedCall& call) {
    for (;;) {
        switch (step_) {
            case Step::ScanTest:
                if (scanColour_ == reference::LIGHT) {
                    step_ = scanningRow_ ? Step::ScanRead : Step::ScaleQueries;
                    firstScanRead_ = scanningRow_;
                    scanningRow_ = false;
                } else if (scanColour_ == reference::OFF_SCREEN) {
                    step_ = Step::SearchQueries;
                } else {
                    firstScanRead_ = false;
                    step_ = Step::ScanRead;
                }
                return;
            case Step::ScaleQueries:
                if (call.call != Call::Look) return;
                if (!displayAsked_)
                    Fail("the scale choice asks the display scale at the anchor before it looks");
                step_ = Step::CandidateLook;
                return;
            case Step::CandidateChecks:
                if (call.call == Call::Check) return;
                EndCandidate();
                continue;
            case Step::PassTop:
                step_ = seen_.stopped != 0 ? Step::Return : Step::PassLook;
                return;
            case Step::ColumnTop:
                budgetReached_ = seen_.eliminatedCount >= BUDGET;
                if (budgetReached_ || seen_.stopped == 1) {
                    stoppedAtColumnTop_ = true;
                    step_ = Step::PassPump;
                    return;
                }
                across_ = {seen_.origin.x, seen_.scale};
                cell_.x = across_.At(column_);
                row_ = 1;
                step_ = Step::CellCentre;
                return;
            case Step::ProbeRead:
                if (probe_ == 4) {
                    removed_ = BricksRemoved(slots_);
                    // On a board the run verified, a probe that crossed something over the board
                    // may have passed the nearest brick: no click.
                    step_ = removed_ > 0 && !blind_ ? Step::Click : Step::CellPump;
                    return;
                }
                if (probeSteps_ == StepsToEdge(probe_, column_, row_)) {
                    ++probe_;
                    probeSteps_ = 0;
                    if (probe_ < 4) slots_[probe_] = Sentinel(probe_);
                    continue;
                }
                return;
            default:
                return;
        }
    }
}

// A candidate's checks are over: every point the window leaves visible must have been checked, and
// the first candidate that verifies is the scale.
void ExpectedCalls::EndCandidate() {
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const board_reference::Cell cell{column, row};
            if (!candidateChecked_[cell.Index()] && !hidden_.Contains(candidatePlacement_->At(cell))) {
                Fail("the scale choice checks every sample point that the main window does not hide");
            }
        }
    }
    if (candidateSeen_.verifies) {
        step_ = Step::MoveWindow;
    } else if (++candidate_ < candidates_->size()) {
        step_ = Step::CandidateLook;
    } else {
        // The search asks the display scale again; the window it asked already.
        displayAsked_ = false;
        step_ = Step::SearchQueries;
    }
}

// Begins the check of the latest look at the run's board, after which the sweep goes on at `then`.
ExpectedCalls::Step ExpectedCalls::BeginChecks(Step then) {
    checks_.Begin(board_reference::Placement(seen_.origin, seen_.scale), Reading(), seen_.lightParity);
    afterChecks_ = then;
    return Step::LookChecks;
}

const board_reference::ColourReading& ExpectedCalls::Reading() {
    if (!reading_.ReadsAs(seen_.colours)) reading_ = board_reference::ColourReading(seen_.colours);
    return reading_;
}

ScreenPoint ExpectedCalls::ProbePoint() const {
    const Direction d = DIRECTIONS[probe_];
    const int32_t steps = probeSteps_ + 1;
    if (d.dColumn == 0) return {cell_.x, down_.At(row_ + d.dRow * steps)};
    return {across_.At(column_ + d.dColumn * steps), cell_.y};
}

void ExpectedCalls::CheckCall(const ObservedCall& call) {
    Call expected = Call::Pump;
    std::optional<Call> alternative;  // a second call the step allows, when it allows two
    bool atPoint = false;
    ScreenPoint point;
    std::optional<ScreenRect> region;
    switch (step_) {
        case Step::StartReads:
            expected = !intervalRead_ ? Call::IntervalText : Call::PlannedMode;
            if (!planned_) alternative = Call::PlannedMode;
            break;
        case Step::CursorX:
            expected = Call::CursorX;
            break;
        case Step::CursorY:
            expected = Call::CursorY;
            break;
        case Step::BeginRun:
            expected = Call::BeginRun;
            break;
        case Step::ScanRead:
            expected = Call::Read;
            atPoint = true;
            point = scanningRow_ ? ScreenPoint{seen_.origin.x + (firstScanRead_ ? 0 : 1), seen_.anchor.y}
                                 : ScreenPoint{seen_.anchor.x, seen_.origin.y + (firstScanRead_ ? 0 : 1)};
            if (firstScanRead_ && scanningRow_) point = cursor_;
            break;
        case Step::ScaleQueries:
            expected = !displayAsked_ ? Call::DisplayScale : !windowAsked_ ? Call::WindowRect : Call::Look;
            if (!windowAsked_) alternative = Call::WindowRect;
            if (call.call == Call::DisplayScale && !displayAsked_ && !(call.at == seen_.anchor)) {
                Fail("the display scale is asked at the anchor");
            }
            break;
        case Step::CandidateLook:
            expected = Call::Look;
            region = BoardRegion(seen_.origin, (*candidates_)[candidate_]);
            break;
        case Step::CandidateChecks: {
            expected = Call::Check;
            const std::optional<board_reference::Cell> cell =
                candidatePlacement_->CellOf(call.at, nextCheck_);
            if (!cell || candidateChecked_[cell->Index()]) {
                Fail("the scale choice checks each sample point of the candidate once");
            }
            checkedCell_ = *cell;
            break;
        }
        case Step::SearchQueries:
            expected = !windowAsked_ ? Call::WindowRect : Call::DisplayScale;
            if (call.call == Call::DisplayScale && windowAsked_ && !(call.at == seen_.anchor)) {
                Fail("the display scale is asked at the anchor");
            }
            break;
        case Step::SearchCapture: {
            expected = Call::Capture;
            if (call.call != Call::Capture) break;
            const double largest = LargestScale(*candidates_);
            const ScreenRect needs = board_reference::SearchNeeds(seen_.anchor, largest);
            if (!(Overlap(call.region, needs) == needs))
                Fail("the search captures every board's area that holds the pointer within a cell pitch");
            if (call.region.width > 1400 * largest + 8 || call.region.height > 1000 * largest + 8)
                Fail("the search captures a bounded region around the pointer");
            break;
        }
        case Step::SearchOutcome:
            expected = Call::Note;
            alternative = Call::MoveWindow;
            if (call.call == Call::Note && call.value != static_cast<int64_t>(NothingToPlay::NoBoardNearPointer) &&
                call.value != static_cast<int64_t>(NothingToPlay::BoardUnreadable)) {
                Fail("a start that finds no board says that none is near the pointer or that it cannot be read");
            }
            break;
        case Step::MoveWindow:
            expected = Call::MoveWindow;
            break;
        case Step::UnansweredNote:
            expected = Call::Note;
            if (call.call == Call::Note && call.value != static_cast<int64_t>(NothingToPlay::GameNotAnswering))
                Fail("after clicks in a row that no look shows, the note says that the game does not answer");
            break;
        case Step::LookChecks:
            expected = Call::Check;
            atPoint = true;
            point = checks_.Next();
            break;
        case Step::PassLook:
            expected = Call::Look;
            region = BoardRegion(seen_.origin, seen_.scale);
            break;
        case Step::CellCentre:
            expected = Call::Read;
            atPoint = true;
            point = {cell_.x, Axis{seen_.origin.y, seen_.scale}.At(row_)};
            break;
        case Step::ProbeRead:
            expected = Call::Read;
            atPoint = true;
            point = ProbePoint();
            break;
        case Step::Click:
            expected = Call::Click;
            atPoint = true;
            point = cell_;
            break;
        case Step::Pause:
            expected = Call::Pause;
            break;
        case Step::Return:
        case Step::Nothing:
            expected = Call::Return;
            break;
        case Step::Returned:
            Fail("nothing is called after the hotkey call has returned");
        default:
            break;  // the pumps
    }
    const bool callMatches = call.call == expected || (alternative && call.call == *alternative);
    if (callMatches && (!atPoint || call.at == point) && (!region || call.region == *region)) return;

    std::fprintf(stderr, "expected %s", CallName(expected));
    if (alternative && *alternative != expected) std::fprintf(stderr, " or %s", CallName(*alternative));
    if (atPoint) std::fprintf(stderr, " at (%d, %d)", point.x, point.y);
    if (region)
        std::fprintf(stderr, " of (%d, %d) %d x %d", region->left, region->top, region->width,
                     region->height);
    std::fprintf(stderr, "\n");
    const bool choosingScale = step_ == Step::ScaleQueries || step_ == Step::CandidateLook ||
                               step_ == Step::CandidateChecks || step_ == Step::SearchQueries ||
                               step_ == Step::SearchCapture;
    if (step_ == Step::Nothing) Fail("a stop, or a start during a run, makes no call");
    if (step_ == Step::UnansweredNote)
        Fail("the third click in a row that no look shows ends the run: no further read, pump or click, its note");
    if (step_ == Step::SearchOutcome) Fail("after its search a start shows its note or plays the board it found");
    if (call.call == Call::Note) Fail("a note only as the last call before a start or a run returns with nothing to play");
    if (step_ == Step::LookChecks) Fail("each look at a run's board is checked at every checked cell, in their order");
    if (choosingScale && (call.call == Call::Read || call.call == Call::Pump)) {
        Fail("the scale choice only looks and checks, and lets no message through");
    }
    if (region && call.call == Call::Look) Fail("a look takes the board's region at the scale");
    if (step_ == Step::PassPump && stoppedAtColumnTop_ && call.call == Call::Read)
        Fail("after a stop or at the budget no column is started");
    if (step_ == Step::Click) Fail("the decision table asks for a click here");
    if (step_ == Step::Pause) Fail("the pause of the interval follows each click");
    if (call.call == Call::Click)
        Fail("a click only where the decision table allows, at the cell's sample point");
    if (call.call == Call::Return)
        Fail("a run returns only at the top of a pass once stopped, or without a board at any scale");
    if (call.call == Call::MoveWindow) Fail("the window moves once, after a scale has verified or the search found a board");
    if (call.call == Call::Look || call.call == Call::Check || call.call == Call::Wait ||
        call.call == Call::Now || call.call == Call::DisplayScale || call.call == Call::WindowRect ||
        call.call == Call::Capture) {
        Fail(
            "looks, checks, captures, waits and queries only where the scale choice, the search, a pass, its "
            "checks and a confirmation have them");
    }
    if (call.call == Call::Pump || expected == Call::Pump)
        Fail("messages are let through exactly where a run allows");
    if (call.call == Call::BeginRun || expected == Call::BeginRun)
        Fail("a run begins once the pointer is read");
    Fail("the reads follow the scans and the sweep");
}

// A start sets its record as it reads the box and the mode: either value may show until the
// pointer is read.
void ExpectedCalls::AdvanceStart(const ObservedCall& call, RunState& expected) {
    if (call.call == Call::IntervalText) {
        intervalRead_ = true;
    } else {
        planned_ = call.value != 0;
    }
    if (live_.intervalMs == interval_) expected.intervalMs = interval_;
    if (planned_ && live_.planned == *planned_) expected.planned = *planned_;
    if (live_.eliminatedCount == 0) expected.eliminatedCount = 0;
    if (live_.stopped == 0) expected.stopped = 0;
    if (intervalRead_ && planned_) step_ = Step::CursorX;
}

void ExpectedCalls::Advance(const ObservedCall& call) {
    RunState expected = seen_;
    const ScreenPoint at = call.at;
    const auto value = static_cast<int32_t>(call.value);
    switch (step_) {
        case Step::StartReads:
            AdvanceStart(call, expected);
            break;
        case Step::CursorX:
            expected.intervalMs = interval_;
            expected.planned = *planned_;
            expected.eliminatedCount = 0;
            expected.stopped = 0;
            cursor_.x = value;
            step_ = Step::CursorY;
            break;
        case Step::CursorY:
            expected.anchor.x = cursor_.x;
            cursor_.y = value;
            step_ = Step::BeginRun;
            break;
        case Step::BeginRun:
            expected.anchor = cursor_;
            expected.origin = cursor_;
            expected.colours = ColourModel();
            expected.lightParity = -1;
            beginRunAt_ = call.number;
            step_ = Step::ScanRead;
            break;
        case Step::ScanRead:
            if (firstScanRead_ && scanningRow_) {
                expected.anchor = cursor_;
                expected.origin = cursor_;
            }
            if (scanningRow_) {
                expected.origin.x = at.x;
            } else {
                expected.origin.y = at.y;
            }
            scanColour_ = value;
            step_ = firstScanRead_ ? Step::ScanTest : Step::ScanPump;
            break;
        case Step::ScanPump:
            step_ = Step::ScanTest;
            break;
        case Step::ScaleQueries:
        case Step::SearchQueries:
            if (call.call == Call::DisplayScale) {
                displayAsked_ = true;
                candidates_ = &board_reference::Candidates(call.scale);
                if (step_ == Step::SearchQueries) step_ = Step::SearchCapture;
            } else {
                windowAsked_ = true;
                hidden_ = board_reference::Hidden(call.region);
            }
            break;
        case Step::CandidateLook:
            // The screen has taken the look: what it shows decides whether this candidate verifies.
            candidatePlacement_.emplace(seen_.origin, (*candidates_)[candidate_]);
            candidateSeen_ = board_reference::Verify([&](ScreenPoint point) { return screen_.InLatestLook(point); },
                                                     *candidatePlacement_, hidden_, board_reference::ColourReading());
            candidateChecked_.fill(false);
            nextCheck_ = {1, 1};
            step_ = Step::CandidateChecks;
            break;
        case Step::CandidateChecks:
            candidateChecked_[checkedCell_.Index()] = true;
            nextCheck_ = checkedCell_.Next();
            break;
        case Step::SearchCapture:
            step_ = Step::SearchOutcome;
            break;
        case Step::SearchOutcome:
            if (call.call == Call::Note) {
                expected.stopped = 1;
                noBoard_ = true;
                step_ = Step::Return;
            } else {
                CheckSearchFound(call, expected);
                AfterMove(expected);
            }
            break;
        case Step::MoveWindow: {
            const double chosen = (*candidates_)[candidate_];
            if (live_.scale != chosen)
                Fail("the record holds the first candidate scale at which the board verifies");
            expected.scale = chosen;
            expected.colours = ColourModel();
            expected.lightParity = candidateSeen_.lightParity;
            if (const char* broken = board_reference::WindowMoveBreaks(screen_, value, seen_.origin, chosen,
                                                                       expected.colours, expected.lightParity, hidden_)) {
                Fail(broken);
            }
            AfterMove(expected);
            break;
        }
        case Step::PassLook:
            passBegunAt_ = call.number;
            column_ = 1;
            step_ = seen_.lightParity >= 0 ? BeginChecks(Step::ColumnTop) : Step::ColumnTop;
            break;
        case Step::LookChecks:
            if (const char* broken = checks_.Take(call)) Fail(broken);
            if (!checks_.Done()) break;
            if (checks_.Passed()) {
                step_ = afterChecks_;
            } else {
                // The look does not show the run's board: the run follows it or waits for it, and the
                // rest of the call keeps the rules of a run rather than this model.
                const bool afterClick = afterChecks_ == Step::CellPump || afterChecks_ == Step::UnansweredNote;
                runRules_.emplace(RunRules::Mode::Sweep, seen_, live_, budget_, screen_, beginRunAt_, afterClick,
                                  hidden_);
                if (afterClick && clickRemoval_) runRules_->TakeLatestClick(clickAt_, *clickRemoval_);
                step_ = Step::Rules;
            }
            break;
        case Step::CellCentre:
            down_ = {seen_.origin.y, seen_.scale};
            cell_.y = at.y;
            centreColour_ = value;
            if (Reading().IsShade(value)) {
                probe_ = 0;
                probeSteps_ = 0;
                slots_[0] = Sentinel(0);
                blind_ = false;
                step_ = Step::ProbeRead;
            } else {
                step_ = Step::CellPump;
            }
            break;
        case Step::ProbeRead: {
            ++probeSteps_;
            // The slots hold the game's colours, so that the decision compares those.
            const Colour brick = Reading().BrickOf(value);
            if (brick != board_reference::NONE) {
                slots_[probe_] = brick;
                metAt_[probe_] = at;
                ++probe_;
                probeSteps_ = 0;
                if (probe_ < 4) slots_[probe_] = Sentinel(probe_);
            } else {
                blind_ = blind_ || (seen_.lightParity >= 0 && value != reference::OFF_SCREEN && !Reading().IsShade(value));
                step_ = Step::ProbePump;
            }
            break;
        }
        case Step::ProbePump:
            step_ = Step::ProbeRead;
            break;
        case Step::Click:
            if (!Reading().IsShade(centreColour_)) Fail("a click only on a centre read as an empty shade");
            expected.eliminatedCount = seen_.eliminatedCount + removed_;
            if (live_.eliminatedCount != expected.eliminatedCount)
                Fail("the counter grows by the decision table's 2 or 4 just before the click");
            CheckClickOnLook(call);
            endsUnanswered_ = false;
            step_ = Step::Pause;
            break;
        case Step::Pause: {
            if (value != seen_.intervalMs) Fail("the pause after a click lasts the interval");
            std::array<AwaitRules::Point, 4> bricks;
            const size_t count = RemovedBricks(slots_, metAt_, bricks);
            const std::vector<AwaitRules::Group> earlier = EarlierUnshown(seen_);
            awaiting_.Begin(AwaitRules::Until::BricksGone, std::span(bricks.data(), count),
                            BoardRegion(seen_.origin, seen_.scale), Reading(), earlier);
            step_ = Step::Confirming;
            break;
        }
        case Step::CellPump:
            ++row_;
            step_ = row_ > ROWS ? Step::ColumnPump : Step::CellCentre;
            break;
        case Step::ColumnPump:
            ++column_;
            step_ = column_ > COLUMNS ? Step::PassPump : Step::ColumnTop;
            break;
        case Step::PassPump:
            if (budgetReached_) expected.stopped = 1;
            budgetReached_ = false;
            stoppedAtColumnTop_ = false;
            step_ = Step::PassTop;
            break;
        case Step::UnansweredNote:
            expected.stopped = 1;
            step_ = Step::Return;
            break;
        case Step::Return:
            if (noBoard_) expected.stopped = 1;
            step_ = Step::Returned;
            break;
        case Step::Nothing:
            if (hotkey_ == Hotkey::Stop) {
                expected.stopped = 1;
                expected.eliminatedCount = 0;
            }
            step_ = Step::Returned;
            break;
        default:
            break;
    }
    CheckRecord(expected);
}

// The board a start's search found and plays: at a candidate scale, its area widened by a cell pitch
// holding the pointer, shown in the capture at its origin in the colours the record took, each of
// which the screen really shows for its game colour.
void ExpectedCalls::CheckSearchFound(const ObservedCall& call, RunState& expected) {
    const RunState& found = live_;
    if (std::find(candidates_->begin(), candidates_->end(), found.scale) == candidates_->end())
        Fail("a board the search found is at one of the candidate scales");
    if (!BoardArea(found.origin, found.scale, CELL_PITCH).Contains(seen_.anchor))
        Fail("a board the search found holds the pointer within a cell pitch of its area");
    if (screen_.LatestCaptureAt() <= screen_.LatestLookAt()) Fail("the search finds a board in its capture");
    if (const char* broken = board_reference::WindowMoveBreaks(screen_, static_cast<int32_t>(call.value), found.origin,
                                                               found.scale, found.colours, found.lightParity, hidden_)) {
        Fail(broken);
    }
    // The colours' names can be known only from the page's own board, seen with nothing over it
    // through a screen that keeps each brick nearest its own colour; elsewhere the search may take
    // what it verifies for a board, and every colour it learned is at least one that board shows.
    const auto learned = found.colours.LearnedColours();
    const bool knowable = !learned.empty() && screen_.CapturedCleanly(found.origin, found.scale, hidden_);
    const board_reference::Placement placement(found.origin, found.scale);
    for (size_t i = 0; i < learned.size(); ++i) {
        const Colour game = learned[i].game;
        const bool right = i == 0 ? game == reference::LIGHT : i == 1 ? game == reference::DARK : reference::IsBrick(game);
        if (!right) Fail("the learned colours are the light shade's, the dark shade's, then bricks'");
        if (knowable && screen_.ShownFor(game) != learned[i].screen)
            Fail("each learned colour is the one the screen shows for its game colour");
        for (size_t j = 0; j < i; ++j) {
            if (learned[j].screen == learned[i].screen || learned[j].game == game)
                Fail("the learned colours pair distinct game colours with distinct screen colours");
        }
        bool seen = false;
        for (int32_t index = 0; index < board_reference::CELLS && !seen; ++index) {
            const ScreenPoint point = placement.At({index % COLUMNS + 1, index / COLUMNS + 1});
            seen = !hidden_.Contains(point) && screen_.InLatestCapture(point) == learned[i].screen;
        }
        if (!seen) Fail("each learned colour is one the board found shows in the capture");
    }
    expected.origin = found.origin;
    expected.scale = found.scale;
    expected.colours = found.colours;
    expected.lightParity = found.lightParity;
}

// The window has moved beside the board `record` holds: a planned run keeps RunRules from here on,
// a sweep begins its first pass; first the sample points the window hid are awaited until the page
// shows there again.
void ExpectedCalls::AfterMove(const RunState& record) {
    plannedAfterMove_ = seen_.planned;
    if (plannedAfterMove_) {
        runRules_.emplace(RunRules::Mode::Planned, seen_, live_, budget_, screen_, beginRunAt_, false, hidden_);
    }
    step_ = plannedAfterMove_ ? Step::Rules : Step::PassTop;
    const board_reference::Placement placement(record.origin, record.scale);
    std::array<AwaitRules::Point, board_reference::CELLS> uncovered;
    size_t count = 0;
    for (int32_t row = 1; row <= ROWS; ++row) {
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const ScreenPoint point = placement.At({column, row});
            if (hidden_.Contains(point)) uncovered[count++] = {point};
        }
    }
    if (count != 0) {
        awaiting_.Begin(AwaitRules::Until::BoardShown, std::span(uncovered.data(), count), placement.Region(),
                        board_reference::ColourReading(record.colours));
        step_ = Step::Uncovering;
    }
}

// The sweep's click, held against the latest look as well: where that look is this run's own, the
// look shows the run's board, the clicked cell empty and the click's bricks as the reads found them.
void ExpectedCalls::CheckClickOnLook(const ObservedCall& call) {
    clickRemoval_.reset();
    if (seen_.lightParity < 0) return;
    if (screen_.LatestLookAt() <= beginRunAt_) return;
    board_reference::Removal removal;
    if (const char* broken = board_reference::ClickBreaks(screen_, board_reference::Placement(seen_.origin, seen_.scale),
                                                          Reading(), seen_.lightParity, call.at, removal)) {
        Fail(broken);
    }
    if (removal.count != removed_) Fail("a click removes what the latest look shows it removes");
    clickAt_ = call.at;
    clickRemoval_ = removal;
}

void ExpectedCalls::CheckRecord(const RunState& expected) const {
    if (!SameRecord(expected, live_)) {
        Print("record expected", expected);
        Fail("the run record changes only as the run's steps change it");
    }
}

void ExpectedCalls::Fail(const char* rule) const {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::fprintf(stderr, "call %lld: %s at (%d, %d), value %lld, region (%d, %d) %d x %d, at %lld ms\n",
                 static_cast<long long>(call_->number), CallName(call_->call), call_->at.x, call_->at.y,
                 static_cast<long long>(call_->value), call_->region.left, call_->region.top,
                 call_->region.width, call_->region.height, static_cast<long long>(call_->nowMs));
    std::fprintf(stderr, "step %s, candidate %zu, column %d, row %d, probe %d after %d steps\n",
                 StepName(static_cast<int>(step_)), candidate_, column_, row_, probe_, probeSteps_);
    Print("record as seen", seen_);
    Print("record now", live_);
    std::abort();
}
