#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "framed_screen.h"
#include "x11_hotkeys.h"
#include "x11_screen_reader.h"

// The program's ScreenServices on X11: the root window's pixels, read in frames by the shared frame
// rule (FramedScreen), the pointer and XTest's clicks on the program's own X connection, whose
// hotkey events it also handles; Qt's event queue; the main window's interval box, planned mode
// and place; and the note beside the pointer (note_window.h). Every call on the window thread.
class X11ScreenServices final : public FramedScreen {
public:
    // Hotkey presses from the connection go to `hotkeyHandler`, nested in the call that handles
    // them: HandleHotkeyEvents, or a run's PumpPendingMessages.
    X11ScreenServices(Display* display, X11Hotkeys& hotkeys, void (*hotkeyHandler)(int32_t identifier));

    // What a Look or a read of the pointer cost: each is one round trip to the X server.
    struct Counts {
        X11ScreenReader::Counts reads;
        int64_t pointerReads = 0;
        int64_t otherRoundTrips = 0;  // a window move's, the display scale's

        int64_t RoundTrips() const {
            return reads.looks + reads.singleReads + pointerReads + otherRoundTrips;
        }
    };
    Counts Counted() const;

    // Hands every hotkey press that has come in on the connection to the handler, until none is left.
    void HandleHotkeyEvents();

    void AcquireScreen() override;
    void ReleaseScreen() override;
    int32_t ReadCursorX() override { return ReadPointer().x; }
    int32_t ReadCursorY() override { return ReadPointer().y; }
    void PauseMs(int32_t ms) override;
    void PumpPendingMessages() override;
    std::u16string ReadIntervalText() override;
    void SetMainWindowLeft(int32_t x) override;
    bool ReadPlannedMode() override;
    double DisplayScaleAt(ScreenPoint point) override;
    ScreenRect MainWindowRect() override;
    int64_t NowMs() override;
    void ShowNote(NothingToPlay why) override;

protected:
    bool CaptureFrame(ScreenRect region) override { return reader_.Capture(region); }
    Colour FramePixel(int32_t x, int32_t y) override { return reader_.CapturedPixel(x, y); }
    Colour LivePixel(int32_t x, int32_t y) override { return reader_.LivePixel(x, y); }
    void Click(int32_t x, int32_t y) override;
    void CapturePicture(ScreenRect region, ScreenPicture& picture) override;

private:
    ScreenPoint ReadPointer();

    Display* display_;
    X11Hotkeys& hotkeys_;
    void (*hotkeyHandler_)(int32_t);
    X11ScreenReader reader_;
    Counts counts_;
};

// The display scale that the X server states (display_scale.h), read afresh: one round trip.
double ServerDisplayScale(Display* display);
