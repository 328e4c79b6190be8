#include "wayland_screen_services.h"

#include <algorithm>
#include <chrono>

#include "main_window.h"
#include "note_texts.h"
#include "note_window.h"

namespace {

// A press sent at once after the pointer's motion is sometimes lost by the desktop; with this
// pause between them none was.
constexpr int32_t MOTION_TO_PRESS_MS = 30;
// A frame follows a pointer's move within a few frames' time.
constexpr int32_t REFRESH_BOUND_MS = 300;
// Between two frames asked for while the screen settles: a few of the desktop's frames.
constexpr int32_t REFRESH_GAP_MS = 40;
// Fresh frames that must show the same screen before it counts as still.
constexpr int STILL_FRAMES = 2;

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

WaylandScreenServices::WaylandScreenServices(ScreenShareSession& session, ScreenCastStream& stream,
                                             StreamGeometry geometry, void (*shareStopped)(),
                                             void (*outOfReach)())
    : session_(session),
      stream_(stream),
      geometry_(geometry),
      shareStopped_(shareStopped),
      reportOutOfReach_(outOfReach) {}

void WaylandScreenServices::TakeStream() {
    stream_.Iterate(0);
    ReportStoppedShare();
}

void WaylandScreenServices::ReportStoppedShare() {
    if (!stream_.Ended() || stopReported_) return;
    stopReported_ = true;
    if (shareStopped_) shareStopped_();
}

std::shared_ptr<const VideoFrame> WaylandScreenServices::LatestFrame() {
    TakeStream();
    return stream_.Latest();
}

bool WaylandScreenServices::AwaitWindowGone(const std::shared_ptr<const VideoFrame>& before,
                                            int64_t leftPixels, int32_t stillMs, int32_t boundMs) {
    const int64_t begun = SteadyMs();
    std::shared_ptr<const VideoFrame> gone;  // the latest frame that shows the window left
    int64_t goneSince = 0;
    int stillFrames = 0;  // fresh frames since `gone` that show the same
    uint64_t framesSeen = stream_.FramesTaken();
    while (SteadyMs() - begun < boundMs) {
        // Qt's own events, so that the request reaches the desktop.
        HandlePendingWindowEvents();
        // Only a frame drawn since the last is a look at the screen now: a busy desktop may send
        // none in time, and the frame held would seem still.
        RefreshFrame(REFRESH_BOUND_MS);
        const std::shared_ptr<const VideoFrame> latest = stream_.Latest();
        if (!latest || !before) return false;
        const bool fresh = stream_.FramesTaken() != framesSeen;
        framesSeen = stream_.FramesTaken();
        if (!fresh) {
            PassTime(REFRESH_GAP_MS);
            continue;
        }
        if (!gone) {
            if (PixelsApart(*before, *latest) >= leftPixels) {
                gone = latest;
                goneSince = SteadyMs();
                stillFrames = 0;
            }
        } else if (PixelsApart(*gone, *latest) != 0) {
            gone = latest;
            goneSince = SteadyMs();
            stillFrames = 0;
        } else if (++stillFrames >= STILL_FRAMES && SteadyMs() - goneSince >= stillMs) {
            return true;
        }
        PassTime(REFRESH_GAP_MS);
    }
    return false;
}

void WaylandScreenServices::RefreshFrame(int32_t boundMs) {
    TakeStream();
    const std::optional<ScreenPoint> pointer = stream_.Pointer();
    if (!pointer) return;
    const ScreenPoint at = geometry_.CursorInFrame(pointer->x, pointer->y);
    const uint64_t frames = stream_.FramesTaken();
    // Aside to the right, or to the left at the reach's right edge.
    const ScreenPoint besides{geometry_.Reachable({at.x + 1, at.y}) ? at.x + 1 : at.x - 1, at.y};
    const StreamGeometry::MotionPoint aside = geometry_.ToMotion(besides);
    const StreamGeometry::MotionPoint back = geometry_.ToMotion(at);
    session_.MovePointer(aside.x, aside.y);
    session_.MovePointer(back.x, back.y);
    counts_.portalCalls += 2;
    const int64_t bound = SteadyMs() + boundMs;
    while (stream_.FramesTaken() == frames && SteadyMs() < bound) {
        stream_.Iterate(1);
        ReportStoppedShare();
    }
}

void WaylandScreenServices::ReleaseScreen() {
    DropFrame();
    look_.reset();
}

// The latest frame is the screen as it is now: the desktop sends one whenever the screen changes.
bool WaylandScreenServices::CaptureFrame(ScreenRect) {
    ++counts_.looks;
    TakeStream();
    look_ = stream_.Latest();
    return look_ != nullptr;
}

Colour WaylandScreenServices::FramePixel(int32_t x, int32_t y) {
    return look_ ? look_->At(x, y) : COLOUR_INVALID;
}

Colour WaylandScreenServices::LivePixel(int32_t x, int32_t y) {
    ++counts_.singleReads;
    TakeStream();
    const std::shared_ptr<const VideoFrame> latest = stream_.Latest();
    return latest ? latest->At(x, y) : COLOUR_INVALID;
}

// The pointer moves, then, after a pause, the button goes down and up where it is; it stays there.
// A cell the portal cannot reach is not clicked, nor anything after it in that run: the press
// would land wherever the pointer rested, and the run, stopped, would count it as made.
void WaylandScreenServices::Click(int32_t x, int32_t y) {
    TakeStream();
    if (outOfReach_) return;
    if (!geometry_.Reachable({x, y})) {
        outOfReach_ = true;
        if (reportOutOfReach_) reportOutOfReach_();
        return;
    }
    const StreamGeometry::MotionPoint point = geometry_.ToMotion({x, y});
    session_.MovePointer(point.x, point.y);
    PassTime(MOTION_TO_PRESS_MS);
    session_.SetLeftButton(true);
    session_.SetLeftButton(false);
    counts_.portalCalls += 3;
    ++counts_.clicks;
}

// A capture looks for a board that the latest look did not show, as often as the run waits for
// it. mutter sends no frame for the end of a window's animation: a window over the board that
// fades out leaves the latest frame showing the fade's middle, the board in neither its colours nor
// the window's, until something else on the screen changes. So where no frame has come since the
// last capture, the desktop is asked to draw the screen once more.
void WaylandScreenServices::CapturePicture(ScreenRect region, ScreenPicture& picture) {
    TakeStream();
    if (stream_.FramesTaken() == framesAtCapture_) RefreshFrame(REFRESH_BOUND_MS);
    framesAtCapture_ = stream_.FramesTaken();
    const std::shared_ptr<const VideoFrame> latest = stream_.Latest();
    if (!latest) {
        picture.Resize({});
        return;
    }
    TakePicture(*latest, region, picture);
}

void WaylandScreenServices::PassTime(int32_t ms) {
    const int64_t until = SteadyMs() + std::max(ms, 0);
    for (int64_t left = until - SteadyMs(); left > 0; left = until - SteadyMs()) {
        stream_.Iterate(static_cast<int>(left));
    }
    TakeStream();
}

void WaylandScreenServices::PauseMs(int32_t ms) {
    PassTime(ms);
}

// Qt's events, the session bus's commands and the portal's signals among them, then the stream.
// A close of the main window ends the process inside Qt's handling.
void WaylandScreenServices::PumpPendingMessages() {
    HandlePendingWindowEvents();
    TakeStream();
}

std::u16string WaylandScreenServices::ReadIntervalText() {
    return IntervalBoxText();
}

// A Wayland window cannot place itself; during a run it is minimised instead.
void WaylandScreenServices::SetMainWindowLeft(int32_t) {}

bool WaylandScreenServices::ReadPlannedMode() {
    return PlannedModeChosen();
}

// One monitor is shared, and its frames show one scale.
double WaylandScreenServices::DisplayScaleAt(ScreenPoint) {
    return geometry_.DisplayScale();
}

// The window is minimised before a run's first look and shown again after its end, and where the
// desktop put it nobody can tell: it hides nothing that a run reads.
ScreenRect WaylandScreenServices::MainWindowRect() {
    return {};
}

int64_t WaylandScreenServices::NowMs() {
    return SteadyMs();
}

void WaylandScreenServices::ShowNote(NothingToPlay why) {
    ShowNoteWindow(NoteText(why));
}

// The metadata comes only when the pointer moves: the last place seen is where it rests.
ScreenPoint WaylandScreenServices::ReadPointer() {
    ++counts_.pointerReads;
    TakeStream();
    const std::optional<ScreenPoint> pointer = stream_.Pointer();
    if (!pointer) return {POINTER_UNKNOWN, POINTER_UNKNOWN};
    return geometry_.CursorInFrame(pointer->x, pointer->y);
}
