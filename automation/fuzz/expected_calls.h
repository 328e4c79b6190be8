#pragma once

#include <array>
#include <cstdint>

#include "run_state.h"
#include "screen_types.h"

// One hotkey call of the automation, followed call by call: each ScreenServices call it makes,
// and its return, is checked against what the rules of a run allow at that point, and the first
// call that breaks a rule aborts with the rule's name.
//
// The rules, written from the run's description rather than from the automation's code:
// a stop, or a start while a run is active, makes no call and changes only what it must; a start
// reads the interval box and the pointer, scans right and then down one pixel at a time for the
// light shade (pumping after every step's read, giving up at an off-screen pixel), moves the
// window beside the origin found and sweeps: passes of 23 columns of 15 cells, the stop flag and
// the budget looked at only at the top of a pass or a column, each empty cell probed up, down,
// right and left for the first brick, clicked when the decision table says so, with the counter
// raised by its amount just before the click and the pause after it, and a pump after every probe
// step without a brick, every cell, every column and every pass. A run started in a pump shares
// the record, so every decision takes the flag, the counter, the interval and the origin afresh
// from the record as the automation saw it then.
class ExpectedCalls {
public:
    enum class Call { IntervalText, CursorX, CursorY, Read, Pump, Click, Pause, MoveWindow, Return };
    enum class Hotkey { Start, IgnoredStart, Stop };

    // `seen` is the run record as the automation last saw it, copied by the caller when the hotkey
    // call begins and after every ScreenServices call; `live` is the record itself. A start
    // expects the box to convert to `interval`.
    ExpectedCalls(Hotkey hotkey, const RunState& seen, const RunState& live, int32_t interval);

    // `value` is the colour of a read, the cursor coordinate read, the milliseconds of a pause or
    // the left edge of a move.
    void Check(Call call, ScreenPoint at, int32_t value);

private:
    enum class Step {
        IntervalText,
        CursorX,
        CursorY,
        ScanRead,
        ScanPump,
        ScanTest,
        MoveWindow,
        PassTop,
        ColumnTop,
        CellCentre,
        ProbeRead,
        ProbePump,
        Click,
        Pause,
        CellPump,
        ColumnPump,
        PassPump,
        Return,
        Returned,
        Nothing,
    };

    void Resolve();
    void CheckCall(Call call, ScreenPoint at);
    void CheckRecord(const RunState& expected) const;
    void Advance(ScreenPoint at, int32_t value);
    ScreenPoint ProbePoint() const;
    [[noreturn]] void Fail(const char* rule) const;

    const Hotkey hotkey_;
    const RunState& seen_;
    const RunState& live_;
    const int32_t interval_;
    Step step_;

    ScreenPoint cursor_;
    bool scanningRow_ = true;
    bool firstScanRead_ = true;
    bool noBoard_ = false;
    Colour scanColour_ = 0;

    int32_t column_ = 0;
    int32_t row_ = 0;
    ScreenPoint centre_;
    Colour centreColour_ = 0;
    int32_t probe_ = 0;       // 0 to 3: up, down, right, left
    int32_t probeSteps_ = 0;  // steps the current probe has taken
    std::array<int32_t, 4> slots_{};
    int32_t removed_ = 0;
    bool budgetReached_ = false;
    bool stoppedAtColumnTop_ = false;
};
