#include "expected_calls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "reference_colours.h"

namespace {

constexpr int32_t COLUMNS = 23;
constexpr int32_t ROWS = 15;
constexpr int32_t PITCH = 25;
constexpr int32_t FIRST_CENTRE = 12;
constexpr int32_t WINDOW_GAP = 625;
constexpr int32_t BUDGET = 214;

int32_t Centre(int32_t origin, int32_t index) {
    return static_cast<int32_t>(int64_t{origin} + FIRST_CENTRE + int64_t{PITCH} * (index - 1));
}

struct Direction {
    int32_t dx;
    int32_t dy;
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

const char* StepName(int step) {
    static const char* const names[] = {
        "interval text", "cursor x",    "cursor y",    "scan read",  "scan pump",  "scan test", "window move",
        "pass top",      "column top",  "cell centre", "probe read", "probe pump", "click",     "pause",
        "cell pump",     "column pump", "pass pump",   "return",     "returned",   "no call",
    };
    return names[step];
}

const char* CallName(ExpectedCalls::Call call) {
    static const char* const names[] = {"interval text", "cursor x", "cursor y",    "read",  "pump",
                                        "click",         "pause",    "window move", "return"};
    return names[static_cast<int>(call)];
}

void Print(const char* name, const RunState& run) {
    std::fprintf(stderr, "%s: stopped %d, interval %d, counter %d, anchor (%d, %d), origin (%d, %d)\n", name,
                 run.stopped, run.intervalMs, run.eliminatedCount, run.anchor.x, run.anchor.y, run.origin.x,
                 run.origin.y);
}

bool SameRecord(const RunState& a, const RunState& b) {
    return a.stopped == b.stopped && a.intervalMs == b.intervalMs && a.eliminatedCount == b.eliminatedCount &&
           a.anchor == b.anchor && a.origin == b.origin;
}

}  // namespace

ExpectedCalls::ExpectedCalls(Hotkey hotkey, const RunState& seen, const RunState& live, int32_t interval)
    : hotkey_(hotkey),
      seen_(seen),
      live_(live),
      interval_(interval),
      step_(hotkey == Hotkey::Start ? Step::IntervalText : Step::Nothing) {}

void ExpectedCalls::Check(Call call, ScreenPoint at, int32_t value) {
    Resolve();
    CheckCall(call, at);
    Advance(at, value);
}

// Takes the decisions the automation makes between two calls, from the record as it saw it then.
void ExpectedCalls::Resolve() {
    for (;;) {
        switch (step_) {
            case Step::ScanTest:
                if (scanColour_ == reference::LIGHT) {
                    step_ = scanningRow_ ? Step::ScanRead : Step::MoveWindow;
                    firstScanRead_ = scanningRow_;
                    scanningRow_ = false;
                } else if (scanColour_ == reference::OFF_SCREEN) {
                    noBoard_ = true;
                    step_ = Step::Return;
                } else {
                    firstScanRead_ = false;
                    step_ = Step::ScanRead;
                }
                return;
            case Step::PassTop:
                if (seen_.stopped != 0) {
                    step_ = Step::Return;
                    return;
                }
                column_ = 1;
                step_ = Step::ColumnTop;
                continue;
            case Step::ColumnTop:
                budgetReached_ = seen_.eliminatedCount >= BUDGET;
                if (budgetReached_ || seen_.stopped == 1) {
                    stoppedAtColumnTop_ = true;
                    step_ = Step::PassPump;
                    return;
                }
                centre_.x = Centre(seen_.origin.x, column_);
                row_ = 1;
                step_ = Step::CellCentre;
                return;
            case Step::ProbeRead:
                if (probe_ == 4) {
                    removed_ = BricksRemoved(slots_);
                    step_ = removed_ > 0 ? Step::Click : Step::CellPump;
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

ScreenPoint ExpectedCalls::ProbePoint() const {
    const Direction d = DIRECTIONS[probe_];
    const int32_t distance = PITCH * (probeSteps_ + 1);
    return {centre_.x + d.dx * distance, centre_.y + d.dy * distance};
}

void ExpectedCalls::CheckCall(Call call, ScreenPoint at) {
    Call expected = Call::Pump;
    bool atPoint = false;
    ScreenPoint point;
    switch (step_) {
        case Step::IntervalText:
            expected = Call::IntervalText;
            break;
        case Step::CursorX:
            expected = Call::CursorX;
            break;
        case Step::CursorY:
            expected = Call::CursorY;
            break;
        case Step::ScanRead:
            expected = Call::Read;
            atPoint = true;
            point = scanningRow_ ? ScreenPoint{seen_.origin.x + (firstScanRead_ ? 0 : 1), seen_.anchor.y}
                                 : ScreenPoint{seen_.anchor.x, seen_.origin.y + (firstScanRead_ ? 0 : 1)};
            if (firstScanRead_ && scanningRow_) point = cursor_;
            break;
        case Step::MoveWindow:
            expected = Call::MoveWindow;
            break;
        case Step::CellCentre:
            expected = Call::Read;
            atPoint = true;
            point = {centre_.x, Centre(seen_.origin.y, row_)};
            break;
        case Step::ProbeRead:
            expected = Call::Read;
            atPoint = true;
            point = ProbePoint();
            break;
        case Step::Click:
            expected = Call::Click;
            atPoint = true;
            point = centre_;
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
    if (call == expected && (!atPoint || at == point)) return;

    std::fprintf(stderr, "expected %s", CallName(expected));
    if (atPoint) std::fprintf(stderr, " at (%d, %d)", point.x, point.y);
    std::fprintf(stderr, ", got %s at (%d, %d)\n", CallName(call), at.x, at.y);
    if (step_ == Step::Nothing) Fail("a stop, or a start during a run, makes no call");
    if (step_ == Step::PassPump && stoppedAtColumnTop_ && call == Call::Read)
        Fail("after a stop or at the budget no column is started");
    if (step_ == Step::Click) Fail("the decision table asks for a click here");
    if (call == Call::Click) Fail("a click only where the decision table allows, at the cell's centre");
    if (call == Call::Return)
        Fail("a run returns only at the top of a pass once stopped, or without a board");
    if (call == Call::MoveWindow) Fail("the window moves once, after the origin is found");
    if (call == Call::Pump || expected == Call::Pump)
        Fail("messages are let through exactly where a run allows");
    Fail("the reads follow the scans and the sweep");
}

void ExpectedCalls::Advance(ScreenPoint at, int32_t value) {
    RunState expected = seen_;
    switch (step_) {
        case Step::IntervalText:
            step_ = Step::CursorX;
            break;
        case Step::CursorX:
            expected.intervalMs = interval_;
            expected.eliminatedCount = 0;
            expected.stopped = 0;
            cursor_.x = value;
            step_ = Step::CursorY;
            break;
        case Step::CursorY:
            expected.anchor.x = cursor_.x;
            cursor_.y = value;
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
        case Step::MoveWindow:
            if (value != seen_.origin.x + WINDOW_GAP) Fail("the window moves to the origin's x plus 625");
            step_ = Step::PassTop;
            break;
        case Step::CellCentre:
            centre_.y = at.y;
            centreColour_ = value;
            if (reference::IsShade(value)) {
                probe_ = 0;
                probeSteps_ = 0;
                slots_[0] = Sentinel(0);
                step_ = Step::ProbeRead;
            } else {
                step_ = Step::CellPump;
            }
            break;
        case Step::ProbeRead:
            ++probeSteps_;
            if (reference::IsBrick(value)) {
                slots_[probe_] = value;
                ++probe_;
                probeSteps_ = 0;
                if (probe_ < 4) slots_[probe_] = Sentinel(probe_);
            } else {
                step_ = Step::ProbePump;
            }
            break;
        case Step::ProbePump:
            step_ = Step::ProbeRead;
            break;
        case Step::Click:
            if (!reference::IsShade(centreColour_)) Fail("a click only on a centre read as an empty shade");
            expected.eliminatedCount = seen_.eliminatedCount + removed_;
            if (live_.eliminatedCount != expected.eliminatedCount)
                Fail("the counter grows by the decision table's 2 or 4 just before the click");
            step_ = Step::Pause;
            break;
        case Step::Pause:
            if (value != seen_.intervalMs) Fail("the pause after a click lasts the interval");
            step_ = Step::CellPump;
            break;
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

void ExpectedCalls::CheckRecord(const RunState& expected) const {
    if (!SameRecord(expected, live_)) Fail("the run record changes only as the run's steps change it");
}

void ExpectedCalls::Fail(const char* rule) const {
    std::fprintf(stderr, "broken rule: %s\nstep %s, column %d, row %d, probe %d after %d steps\n", rule,
                 StepName(static_cast<int>(step_)), column_, row_, probe_, probeSteps_);
    Print("record as seen", seen_);
    Print("record now", live_);
    std::abort();
}
