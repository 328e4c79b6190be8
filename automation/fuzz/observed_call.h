#pragma once

#include <cstdint>

#include "screen_types.h"

// One ScreenServices call of the automation as the fuzzed screen saw it.
enum class Call {
    IntervalText,
    PlannedMode,
    CursorX,
    CursorY,
    BeginRun,
    Read,
    Check,
    Look,
    Pump,
    Click,
    Pause,
    Wait,
    Now,
    DisplayScale,
    WindowRect,
    MoveWindow,
    Capture,
    Note,
    Return,  // the hotkey call itself returning
};

struct ObservedCall {
    Call call;
    ScreenPoint at{};     // a read's, check's or click's point; where the display scale was asked
    int64_t value = 0;    // the colour read, a cursor coordinate, the milliseconds, the window's left edge,
                          // the planned mode, a note's NothingToPlay
    ScreenRect region{};  // a look's or a capture's region, the window's rectangle
    double scale = 0;     // the display scale reported
    int64_t nowMs = 0;    // the screen's clock as the call began
    int64_t number = 0;   // the call's place among all the screen's calls, from 1
};

const char* CallName(Call call);

// What the fuzzed screen shows, for the rules that judge a call by the screen rather than by the
// calls before it.
class ScreenReference {
public:
    // The colour the latest look captured at `point`, or the live one outside its region.
    virtual Colour InLatestLook(ScreenPoint point) const = 0;
    // The colour the latest capture holds at `point`; off the screen or outside its region, none.
    virtual Colour InLatestCapture(ScreenPoint point) const = 0;
    // The numbers of the latest look's, capture's and run beginning's calls; 0 for none yet.
    virtual int64_t LatestLookAt() const = 0;
    virtual int64_t LatestCaptureAt() const = 0;
    virtual int64_t LatestBeginRunAt() const = 0;
    // The main window's rectangle as the screen has it now.
    virtual ScreenRect WindowRect() const = 0;
    // The colour the screen shows for the game's colour `game` on the page: itself, or what the
    // screen's colour transform makes of it.
    virtual Colour ShownFor(Colour game) const = 0;
    // Whether the latest capture shows the page's own board at `origin` and `scale`, every sample
    // point outside `hidden` and on the screen showing its cell as the page draws it and every such
    // cell a shade or a brick of the game's, through a transform that keeps each brick colour nearer
    // to itself in CIELAB than to any other: then a board's colours can be learned from it and named
    // rightly.
    virtual bool CapturedCleanly(ScreenPoint origin, double scale, ScreenRect hidden) const = 0;
    // Whether the latest click landed on another window that had come over the board.
    virtual bool CoverTookLatestClick() const = 0;

protected:
    ~ScreenReference() = default;
};
