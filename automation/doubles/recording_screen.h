#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framed_screen.h"
#include "page_drawing.h"

// What the automation did through ScreenServices, one entry per call that acts or reads.
struct ScreenEvent {
    enum class Kind {
        // The calls of the column sweep and the run control.
        Read,
        Click,
        Pause,
        Pump,
        MoveWindow,
        CursorX,
        CursorY,
        IntervalText,
        // What a run adds to them: looks, checks of the screen and waits for a click to show.
        Look,
        Check,
        Wait,
        // A capture that a search reads in memory, when the scans find no board or the board goes.
        Capture,
        // The note a start or a run shows when it ends with nothing to play: kept apart, in Notes().
        Note,
    };

    Kind kind;
    // The point of a read, check or click; in x the milliseconds of a pause or wait, or the left
    // edge of a move; the look's or capture's left and top; in x a note's NothingToPlay, in y how
    // many of Events() came before it.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;  // the look's or capture's size
    int32_t height = 0;

    bool operator==(const ScreenEvent&) const = default;
};

// A test double of ScreenServices over a virtual screen: a colour per point and COLOUR_INVALID
// outside its bounds, a pointer, an interval box, the planned-mode choice and a main window. It
// records every call in the order it happens, and it lets a test act inside a given pump, as the
// window system runs a hotkey handler there.
//
// A note shows the player something and touches nothing a run reads or acts on, so it goes to a
// record of its own, Notes(), and Events() holds every other call.
//
// Looks work as on a real screen read in frames (FramedScreen): a look copies its region, and until
// the next look, click or run's beginning the reads inside it see that copy, not the live pixels.
// Time is virtual: it moves only with pauses and waits, so a board that shows clicks late
// (LiveBoard's lag) is deterministic.
class RecordingScreen : public FramedScreen {
public:
    RecordingScreen(int32_t width, int32_t height, game::Rgb fill);

    game::Canvas& Pixels() { return pixels_; }

    // Runs `action` inside the n-th pump, counting from 1.
    void AtPump(int64_t n, std::function<void()> action);
    // Runs `action` inside every pump, before any AtPump action.
    void EveryPump(std::function<void()> action);
    // Adds an action run after every click has moved the pointer; a live board applies the game's
    // rule here.
    void OnClick(std::function<void(ScreenPoint)> action);
    // Adds an action run before every look and read, with the time; a live board that shows clicks
    // late repaints here.
    void BeforeReading(std::function<void(int64_t nowMs)> action);

    const std::vector<ScreenEvent>& Events() const { return events_; }
    const std::vector<ScreenEvent>& Notes() const { return notes_; }
    // The notes' reasons, in their order.
    std::vector<NothingToPlay> NotesShown() const;
    // The calls of the column sweep and the run control, without the looks, checks and waits.
    std::vector<ScreenEvent> SweepEvents() const;
    // Of Events(), or for Kind::Note, Notes().
    std::vector<ScreenEvent> EventsOf(ScreenEvent::Kind kind) const;
    int64_t Count(ScreenEvent::Kind kind) const;

    ScreenPoint pointer;
    std::u16string intervalText = u"400";
    bool plannedMode = false;
    double displayScale = 1.0;
    // The main window. Its left edge follows SetMainWindowLeft; while `windowDrawn`, reads inside it
    // see the window's face instead of the screen beneath.
    ScreenRect window;
    bool windowDrawn = false;
    // What the window shows from its top-left corner, as the program's window shows its board
    // picture; the rest of it, and all of it where this is empty, shows WINDOW_FACE.
    game::Canvas windowPicture{0, 0, 0};
    int32_t windowLeft = 0;
    // How long the screen goes on showing the window where it lay after a move, until what lies
    // beneath has repainted.
    int32_t exposeLagMs = 0;
    // Pixel mode: looks are recorded but change nothing, every read sees the live screen.
    bool readsLive = false;
    // What a check sees in place of what the screen shows, where a test says so; by default what it
    // shows.
    std::function<Colour(ScreenPoint, Colour shown)> checkSees;
    // Windows of other programs that lie over the screen, beneath the main window, each until a
    // time of the screen's clock: reads and looks inside one see its colour, not what lies beneath.
    struct Overlay {
        ScreenRect rect;
        Colour colour;
        int64_t untilMs;
    };
    std::vector<Overlay> overlays;
    // The overlay that shows at `point` now, or none.
    const Overlay* OverlayAt(ScreenPoint point) const;
    // What the screen shows where nothing is drawn: the fill it was made with.
    game::Rgb Background() const { return background_; }
    int acquired = 0;    // AcquireScreen calls minus ReleaseScreen calls
    int runsBegun = 0;   // BeginRun calls

    // ScreenServices
    void AcquireScreen() override;
    void ReleaseScreen() override;
    Colour ReadPixel(int32_t x, int32_t y) override;
    int32_t ReadCursorX() override;
    int32_t ReadCursorY() override;
    void PauseMs(int32_t ms) override;
    void PumpPendingMessages() override;
    std::u16string ReadIntervalText() override;
    void SetMainWindowLeft(int32_t x) override;
    bool ReadPlannedMode() override;
    double DisplayScaleAt(ScreenPoint point) override;
    ScreenRect MainWindowRect() override;
    Colour CheckPixel(int32_t x, int32_t y) override;
    void WaitMs(int32_t ms) override;
    int64_t NowMs() override;
    void ShowNote(NothingToPlay why) override;

    // The colour of the main window's face, which no board shows.
    static constexpr Colour WINDOW_FACE = 0xF0F0F0;

protected:
    // FramedScreen
    bool CaptureFrame(ScreenRect region) override;
    Colour FramePixel(int32_t x, int32_t y) override;
    Colour LivePixel(int32_t x, int32_t y) override;
    void Click(int32_t x, int32_t y) override;
    void RunBegun() override;
    void CapturePicture(ScreenRect region, ScreenPicture& picture) override;

private:
    Colour ScreenPixel(int32_t x, int32_t y) const;
    Colour WindowPixel(int32_t x, int32_t y) const;
    void CatchUp();

    game::Canvas pixels_;
    game::Rgb background_;
    std::vector<ScreenEvent> events_;
    std::vector<ScreenEvent> notes_;
    int64_t pumps_ = 0;
    int64_t nowMs_ = 0;
    std::map<int64_t, std::vector<std::function<void()>>> pumpActions_;
    std::function<void()> everyPump_;
    std::vector<std::function<void(ScreenPoint)>> clickActions_;
    std::vector<std::function<void(int64_t)>> readingActions_;
    ScreenRect formerWindow_;
    int64_t formerWindowUntilMs_ = 0;
    // The latest look's pixels, row by row, of the part of its region that the screen covers.
    ScreenRect frameKept_;
    std::vector<Colour> frame_;
};
