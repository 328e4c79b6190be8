#include "windows_screen_services.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "control_layout.h"
#include "display_dpi.h"
#include "framed_screen.h"
#include "main_window.h"
#include "message_delivery.h"
#include "note_texts.h"
#include "note_window.h"
#include "planned_mode_item.h"
#include "pointer_input.h"
#include "screen_frame.h"
#include "screen_functions.h"

// The figure the automatic mode weighs a capture by, READS_REPLACED_BY_A_CAPTURE, from
// scripts/bench-play.sh on seed 7. Up to the last click the sweep makes about 30,000 reads and
// checks, each a GetPixel call when read pixel by pixel, and in frames about 100 looks at 50 ms and
// 170 at 0 ms, each one capture: a capture stands in for about 300 and 180 GetPixel calls. The
// sweep then goes on over the finished board until Ctrl+X, with some 9,000 reads a look, so over a
// whole run a capture stands in for more; 250 lies between. Measured there under Wine, a capture of
// the board region cost 7-33 ms and a GetPixel 50-190 us on its own (more during play), so a capture
// was worth 75-250 GetPixel calls; on a composited Windows display both cost about a frame.
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

ScreenRect FromRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class PerformanceClock {
public:
    PerformanceClock() { QueryPerformanceCounter(&began_); }

    double Microseconds() const {
        LARGE_INTEGER now;
        LARGE_INTEGER frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(now.QuadPart - began_.QuadPart) * 1e6 /
               static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER began_;
};

// Reads in frames by the shared frame rule (FramedScreen): inside the latest look's region from its
// capture, elsewhere one GetPixel of the live screen. The checks (CheckPixel) read the same way, and
// the waits (WaitMs) are pauses.
class Win32ScreenServices final : public FramedScreen {
public:
    // What was captured or measured under the mode before does not hold for the new one.
    void SetReadMode(ReadMode mode) {
        mode_ = mode;
        BeginRun();
    }

    const ScreenReadRecord& Record() const { return record_; }

    // A null context (GetDC failed) is kept like any other: every read then gives CLR_INVALID.
    void AcquireScreen() override { screenContext_ = ScreenGetDC(nullptr); }

    void ReleaseScreen() override {
        DropFrame();
        frame_.Free();
        ScreenReleaseDC(nullptr, screenContext_);
        screenContext_ = nullptr;
    }

    int32_t ReadCursorX() override { return ReadPointer().x; }
    int32_t ReadCursorY() override { return ReadPointer().y; }

    // Sleep would take a negative count as a huge unsigned one; no message is handled meanwhile.
    void PauseMs(int32_t ms) override { Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms)); }

    // Returns when the queue is empty or WM_QUIT is next, which stays queued for the message loop. The
    // handlers run nested in here; a close of the main window ends the process inside this call.
    //
    // The message seen is taken by a second peek rather than by GetMessage, which would wait for the
    // next one if it is gone by then: a WM_PAINT validated, a timer killed by a message sent from
    // another thread meanwhile. A WM_QUIT that has become next in between is put back.
    void PumpPendingMessages() override {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            DeliverMessage(message);
        }
    }

    std::u16string ReadIntervalText() override {
        const std::wstring text = IntervalBoxText();
        return std::u16string(text.begin(), text.end());
    }

    // The main window is top-level, so its rectangle is in screen coordinates already.
    void SetMainWindowLeft(int32_t x) override {
        const int32_t left = std::clamp(x, -MAIN_WINDOW_LEFT_LIMIT, MAIN_WINDOW_LEFT_LIMIT);
        HWND window = MainWindowHandle();
        RECT outer{};
        GetWindowRect(window, &outer);
        MoveWindow(window, left, outer.top, outer.right - outer.left, outer.bottom - outer.top, TRUE);
    }

    bool ReadPlannedMode() override { return IsPlannedModeChecked(MainWindowHandle()); }

    double DisplayScaleAt(ScreenPoint point) override {
        return static_cast<double>(DisplayDpiAt({point.x, point.y})) / USER_DEFAULT_SCREEN_DPI;
    }

    ScreenRect MainWindowRect() override {
        RECT outer{};
        if (!GetWindowRect(MainWindowHandle(), &outer)) return {};
        return FromRect(outer);
    }

    // The performance counter in milliseconds, not GetTickCount64, which moves only every 10 to 16 ms:
    // a click's confirmation tells by this clock whether a look took time.
    int64_t NowMs() override {
        // Fixed at boot, so asked once; the confirmation reads the clock after every look.
        static const LONGLONG frequency = [] {
            LARGE_INTEGER perSecond;
            QueryPerformanceFrequency(&perSecond);
            return perSecond.QuadPart;
        }();
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return now.QuadPart / frequency * 1000 + now.QuadPart % frequency * 1000 / frequency;
    }

    void ShowNote(NothingToPlay why) override { ShowNoteWindow(WideText(NoteText(why))); }

protected:
    // In pixel mode a look changes nothing; in the automatic mode the run's first look decides.
    bool CaptureFrame(ScreenRect region) override {
        if (mode_ == ReadMode::Pixel || (mode_ == ReadMode::Auto && choice_ == Choice::Pixels)) return false;
        if (mode_ == ReadMode::Auto && choice_ == Choice::Undecided) return Choose(region);
        return Capture(region);
    }

    Colour FramePixel(int32_t x, int32_t y) override { return frame_.At(x, y); }

    Colour LivePixel(int32_t x, int32_t y) override {
        ++record_.pixelReads;
        return static_cast<Colour>(ScreenGetPixel(screenContext_, x, y));
    }

    // Each button event carries the point as well, so it acts there even when the system's idea of the
    // pointer lags behind SetCursorPos: under Wine another program can handle the motion of the
    // previous click late and put the pointer back, and a press without a position then lands on the
    // previous click's cell. The pointer stays at the point.
    void Click(int32_t x, int32_t y) override {
        SetCursorPos(x, y);
        const AbsolutePoint at = Normalised(x, y, VirtualScreen());
        mouse_event(MOUSEEVENTF_LEFTDOWN | AT_A_POINT, at.dx, at.dy, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP | AT_A_POINT, at.dx, at.dy, 0, 0);
    }

    // What an earlier run measured may not hold any more.
    void RunBegun() override { choice_ = Choice::Undecided; }

    // One BitBlt whatever the read mode: a search reads every pixel of a large region, which pixel
    // by pixel would take minutes.
    void CapturePicture(ScreenRect region, ScreenPicture& picture) override {
        if (!Capture(region)) {
            picture.Resize({});
            return;
        }
        picture.Take(frame_.Copied(), [&](int32_t x, int32_t y) { return frame_.At(x, y); });
    }

private:
    enum class Choice { Undecided, Frames, Pixels };

    bool Capture(ScreenRect region) {
        ++record_.captures;
        return frame_.Capture(screenContext_, region, VirtualScreen());
    }

    // The capture that this look makes anyway, timed, against GetPixel calls at points of the
    // captured part spread along its diagonal, each timed too: frames for the run when the capture costs
    // less than the reads it stands in for. A capture that fails, or of a region off the screen,
    // leaves the run to GetPixel. True when the look's frame is kept.
    bool Choose(ScreenRect region) {
        frame_.Reserve(region);
        const PerformanceClock captureClock;
        const bool captured = Capture(region);
        const double capture = captureClock.Microseconds();
        const ScreenRect copied = frame_.Copied();
        bool frames = false;
        double read = 0;
        if (captured && copied.width > 0 && copied.height > 0) {
            std::array<double, TIMED_READS> reads{};
            for (int32_t i = 0; i < TIMED_READS; ++i) {
                const PerformanceClock readClock;
                LivePixel(copied.left + static_cast<int32_t>(int64_t{copied.width} * i / TIMED_READS),
                          copied.top + static_cast<int32_t>(int64_t{copied.height} * i / TIMED_READS));
                reads[i] = readClock.Microseconds();
            }
            // The median: under Wine the first read after a capture has cost up to ten times the others.
            std::nth_element(reads.begin(), reads.begin() + TIMED_READS / 2, reads.end());
            read = reads[TIMED_READS / 2];
            frames = capture < READS_REPLACED_BY_A_CAPTURE * read;
        }
        choice_ = frames ? Choice::Frames : Choice::Pixels;
        ++record_.choices;
        record_.choseFrames = frames;
        record_.captureMicroseconds = capture;
        record_.readMicroseconds = read;
        return frames;
    }

    // One GetCursorPos per call, so x and y read by two calls are taken at two moments.
    static POINT ReadPointer() {
        POINT pointer;
        if (!GetCursorPos(&pointer)) return {POINTER_UNKNOWN, POINTER_UNKNOWN};
        return pointer;
    }

    HDC screenContext_ = nullptr;
    ReadMode mode_ = ReadMode::Auto;
    Choice choice_ = Choice::Undecided;
    ScreenFrame frame_;
    ScreenReadRecord record_;
};

Win32ScreenServices& Services() {
    static Win32ScreenServices services;
    return services;
}

}  // namespace

ScreenServices& WindowsScreenServices() {
    return Services();
}

void SetWindowsReadMode(ReadMode mode) {
    Services().SetReadMode(mode);
}

ScreenReadRecord WindowsScreenReadRecord() {
    return Services().Record();
}
