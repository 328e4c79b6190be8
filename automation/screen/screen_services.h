#pragma once

#include <cstdint>
#include <string>

#include "nothing_to_play.h"
#include "screen_picture.h"
#include "screen_types.h"

// A coordinate no display covers, for a pointer whose place the system cannot tell (on a desktop the
// program may not read, or on another X screen): a start finds no board there and ends without
// clicking.
inline constexpr int32_t POINTER_UNKNOWN = INT32_MIN;

// The one way the automation touches the desktop. Each shell realises it with its platform's
// calls; the tests use a recording double over a virtual screen.
//
// Every call happens on the window thread. PumpPendingMessages runs other window handlers
// nested inside the caller, the hotkey handler among them, so any run state may have
// changed when it returns, and when the main window is closed meanwhile it never returns.
class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    // Holds the screen from window creation to window destruction.
    virtual void AcquireScreen() = 0;
    virtual void ReleaseScreen() = 0;

    // One pixel of the screen; COLOUR_INVALID off the screen. Inside the region of the latest
    // Look it is that look's pixel, elsewhere the live screen's.
    virtual Colour ReadPixel(int32_t x, int32_t y) = 0;

    // Each reads the pointer once; a caller wanting both reads x first. Where the system cannot
    // tell where the pointer is, each gives POINTER_UNKNOWN.
    virtual int32_t ReadCursorX() = 0;
    virtual int32_t ReadCursorY() = 0;

    // Moves the pointer to (x, y), leaves it there, and clicks the left button once. What the
    // latest Look captured is stale from here on, so no read is served from it any more.
    virtual void ClickAt(int32_t x, int32_t y) = 0;

    // Blocks the thread; a negative count pauses 0 ms. No window message is handled meanwhile.
    virtual void PauseMs(int32_t ms) = 0;

    // Dispatches every waiting window message, leaving a WM_QUIT queued for the message loop.
    virtual void PumpPendingMessages() = 0;

    // The interval box's text at the moment of the call, possibly empty.
    virtual std::u16string ReadIntervalText() = 0;

    // Moves the main window so that its left edge is at x; top edge and size stay.
    virtual void SetMainWindowLeft(int32_t x) = 0;

    // --- What a run needs beyond a pixel at a time ---

    // A start has read the pointer and is about to read the screen: the services may choose here
    // how they read during this run (the Windows program measures its two ways of reading). What
    // any earlier Look captured is stale from here on, as after ClickAt: the screen may have
    // changed since an earlier run, or the run this start nests in, looked at it.
    virtual void BeginRun() = 0;

    // Whether the player has chosen the planned run, which clears the board in an order planned
    // from one look, instead of the column sweep. Read at every start.
    virtual bool ReadPlannedMode() = 0;

    // The display scale (1.0 at 96 DPI, 1.5 at 144 DPI) of the monitor that holds `point`.
    virtual double DisplayScaleAt(ScreenPoint point) = 0;

    // The main window's outer rectangle on the screen. Until a run has moved it aside, it may lie
    // over the board, and whatever reads fall inside it see the window, not the board.
    virtual ScreenRect MainWindowRect() = 0;

    // Takes a fresh view of `region` of the screen: from here until the next Look, ClickAt or BeginRun,
    // reads inside `region` see the screen as it was now. Where reading a whole region at once
    // costs less than reading its pixels one by one, the services capture it once here; where
    // they read pixel by pixel, a look changes nothing.
    virtual void Look(ScreenRect region) = 0;

    // A read made to check the screen rather than to play: the board verified at a scale, a
    // click's removals awaited. It reads as ReadPixel does; it is its own call so that a record
    // of a run tells the sweep's reads from the checks.
    virtual Colour CheckPixel(int32_t x, int32_t y) { return ReadPixel(x, y); }

    // A short wait while a click's removals are awaited. Like PauseMs, it blocks and handles no
    // window message; it is its own call so that the user's pauses stay apart in a record.
    virtual void WaitMs(int32_t ms) { PauseMs(ms); }

    // Milliseconds on a clock that only goes forward, for bounding the wait for a click to show.
    virtual int64_t NowMs() = 0;

    // Captures `region` into `picture` at once, one trip to the display whatever the read mode, for
    // a search of the screen that would cost too many trips pixel by pixel. Like a look or a click,
    // it leaves what the latest look holds stale.
    virtual void Capture(ScreenRect region, ScreenPicture& picture) = 0;

    // Shows the player, for a few seconds, why a start or a run ended with nothing to play; a second
    // note replaces the first. The note takes no focus, so the window that had it keeps it and the
    // next Ctrl+Z works at once; it is not modal and writes nothing anywhere. Returns at once, and
    // the note goes away by itself.
    virtual void ShowNote(NothingToPlay why) = 0;
};
