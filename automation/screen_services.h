#pragma once

#include <cstdint>
#include <string>

#include "screen_types.h"

// The one way the automation touches the desktop. The Windows program realises it with
// Win32 calls; the tests use a recording double over a virtual screen.
//
// Every call happens on the window thread. PumpPendingMessages runs other window handlers
// nested inside the caller, the hotkey handler among them, so any run state may have
// changed when it returns, and when the main window is closed meanwhile it never returns.
class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    // Holds the whole-screen device context from window creation to window destruction.
    virtual void AcquireScreen() = 0;
    virtual void ReleaseScreen() = 0;

    // One pixel of the live screen, read afresh at every call; COLOUR_INVALID off the screen.
    virtual Colour ReadPixel(int32_t x, int32_t y) = 0;

    // Each reads the pointer once; a caller wanting both reads x first.
    virtual int32_t ReadCursorX() = 0;
    virtual int32_t ReadCursorY() = 0;

    // Moves the pointer to (x, y), leaves it there, and clicks the left button once.
    virtual void ClickAt(int32_t x, int32_t y) = 0;

    // Blocks the thread; a negative count pauses 0 ms. No window message is handled meanwhile.
    virtual void PauseMs(int32_t ms) = 0;

    // Dispatches every waiting window message, leaving a WM_QUIT queued for the message loop.
    virtual void PumpPendingMessages() = 0;

    // The interval box's text at the moment of the call, possibly empty.
    virtual std::u16string ReadIntervalText() = 0;

    // Moves the main window so that its left edge is at x; top edge and size stay.
    virtual void SetMainWindowLeft(int32_t x) = 0;
};
