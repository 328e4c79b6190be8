#pragma once

#include <cstdint>
#include <memory>

#include "framed_screen.h"
#include "screen_cast_stream.h"
#include "screen_share_session.h"
#include "stream_geometry.h"

// The program's ScreenServices on Wayland: the frames of the portal's screen cast, read by the
// shared frame rule (FramedScreen), where a look holds the stream's latest frame; the pointer's
// place from the stream's cursor metadata; clicks through the RemoteDesktop portal; Qt's event
// queue, the session bus's commands among it; the main window's interval box and planned mode;
// and the note. Coordinates are frame pixels. Every call on the window thread.
class WaylandScreenServices final : public FramedScreen {
public:
    // `shareStopped` is called once, from whichever call first sees that the stream has ended;
    // `outOfReach` when a run asks for a click where the portal cannot put the pointer (past the
    // stream's logical extent at a fractional scale), to stop that run.
    WaylandScreenServices(ScreenShareSession& session, ScreenCastStream& stream, StreamGeometry geometry,
                          void (*shareStopped)(), void (*outOfReach)());

    // What the run's calls cost, for --stats: looks and single reads are served from the frame
    // held, pointer reads from the metadata; each click is three calls to the portal.
    struct Counts {
        int64_t looks = 0;
        int64_t singleReads = 0;
        int64_t pointerReads = 0;
        int64_t portalCalls = 0;
        int64_t clicks = 0;
    };
    Counts Counted() const { return counts_; }

    // Whether the latest run asked for a click out of the portal's reach (and so sent no click
    // after it); BeginRun clears it for the next.
    bool ClickOutOfReach() const { return outOfReach_; }
    void BeginRun() { outOfReach_ = false; }

    // Handles what the stream has sent without waiting, and reports a share that has stopped.
    void TakeStream();
    // After the main window was asked to leave the screen (minimised): waits until the screen no
    // longer shows it, up to `boundMs`. The window's place is unknown on Wayland, and the desktop
    // may animate its leaving, late under load, by a clock of its own and with no frame for the
    // animation's end: so frames are asked for again and again (RefreshFrame), until one differs
    // from `before` (the frame before the request) in at least `leftPixels` pixels, which the
    // window's leaving changes and a title bar's losing the focus does not, and fresh frames
    // for at least `stillMs` after it show the same screen. False when the bound came first.
    bool AwaitWindowGone(const std::shared_ptr<const VideoFrame>& before, int64_t leftPixels, int32_t stillMs,
                         int32_t boundMs);
    // The frame held as the latest, to compare later ones with.
    std::shared_ptr<const VideoFrame> LatestFrame();
    // Has the desktop draw the screen once more and send it: the pointer goes a pixel aside and
    // back to where it rests, and the call waits up to `boundMs` for the frame. mutter sends no
    // frame for the end of a window's animation, so the latest frame would still show its middle.
    void RefreshFrame(int32_t boundMs);

    void AcquireScreen() override {}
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
    bool CaptureFrame(ScreenRect region) override;
    Colour FramePixel(int32_t x, int32_t y) override;
    Colour LivePixel(int32_t x, int32_t y) override;
    void Click(int32_t x, int32_t y) override;
    void CapturePicture(ScreenRect region, ScreenPicture& picture) override;

private:
    ScreenPoint ReadPointer();
    void ReportStoppedShare();
    // Blocks for `ms`, handing the stream's buffers back meanwhile, so that the desktop can go on
    // sending frames; no window message is handled.
    void PassTime(int32_t ms);

    ScreenShareSession& session_;
    ScreenCastStream& stream_;
    uint64_t framesAtCapture_ = 0;  // the frames the stream had sent at the latest capture
    StreamGeometry geometry_;
    void (*shareStopped_)();
    void (*reportOutOfReach_)();
    bool outOfReach_ = false;
    std::shared_ptr<const VideoFrame> look_;
    Counts counts_;
    bool stopReported_ = false;
};
