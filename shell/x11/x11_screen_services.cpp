#include "x11_screen_services.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include "display_scale.h"
#include "main_window.h"
#include "note_texts.h"
#include "note_window.h"

X11ScreenServices::X11ScreenServices(Display* display, X11Hotkeys& hotkeys, void (*hotkeyHandler)(int32_t))
    : display_(display), hotkeys_(hotkeys), hotkeyHandler_(hotkeyHandler) {}

X11ScreenServices::Counts X11ScreenServices::Counted() const {
    Counts counts = counts_;
    counts.reads = reader_.Counted();
    return counts;
}

void X11ScreenServices::HandleHotkeyEvents() {
    // XPending reads what has arrived without waiting; the handler may come back here nested.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (const int32_t identifier = hotkeys_.IdentifierOf(event); identifier != 0 && hotkeyHandler_) {
            hotkeyHandler_(identifier);
        }
    }
}

// Without memory for frames every read is one pixel: slower, never wrong.
void X11ScreenServices::AcquireScreen() {
    reader_.Open(display_);
}

void X11ScreenServices::ReleaseScreen() {
    DropFrame();
    reader_.Close();
}

// The pointer moves, then the button goes down and up where it is; it stays there.
void X11ScreenServices::Click(int32_t x, int32_t y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void X11ScreenServices::CapturePicture(ScreenRect region, ScreenPicture& picture) {
    if (!reader_.Capture(region)) {
        picture.Resize({});
        return;
    }
    picture.Take(reader_.Captured(), [&](int32_t x, int32_t y) { return reader_.CapturedPixel(x, y); });
}

void X11ScreenServices::PauseMs(int32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
}

// Qt's events first, without waiting for more, then the hotkeys. A close of the main window ends
// the process inside Qt's handling.
void X11ScreenServices::PumpPendingMessages() {
    HandlePendingWindowEvents();
    HandleHotkeyEvents();
}

std::u16string X11ScreenServices::ReadIntervalText() {
    return IntervalBoxText();
}

// X coordinates are 16-bit; the window keeps within them. Without a compositor, what the window
// uncovers shows stale pixels until the windows under it repaint: the automation waits for that.
void X11ScreenServices::SetMainWindowLeft(int32_t x) {
    MoveMainWindowLeft(
        std::clamp<int32_t>(x, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
    ++counts_.otherRoundTrips;
}

bool X11ScreenServices::ReadPlannedMode() {
    return PlannedModeChosen();
}

// One scale for the whole X screen: X has no DPI of its own per monitor.
double X11ScreenServices::DisplayScaleAt(ScreenPoint) {
    ++counts_.otherRoundTrips;
    return ServerDisplayScale(display_);
}

ScreenRect X11ScreenServices::MainWindowRect() {
    return MainWindowFrame();
}

int64_t X11ScreenServices::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void X11ScreenServices::ShowNote(NothingToPlay why) {
    ShowNoteWindow(NoteText(why));
}

// One XQueryPointer per call, so x and y read by two calls are taken at two moments.
ScreenPoint X11ScreenServices::ReadPointer() {
    ++counts_.pointerReads;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &windowX,
                       &windowY, &buttons)) {
        return {POINTER_UNKNOWN, POINTER_UNKNOWN};
    }
    return {rootX, rootY};
}

double ServerDisplayScale(Display* display) {
    // The property as it is now, not the copy Xlib took when the connection opened: a desktop may
    // have changed its scale since.
    Atom type = None;
    int format = 0;
    unsigned long length = 0, after = 0;
    unsigned char* data = nullptr;
    std::string resources;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, 1 << 20, False,
                           XA_STRING, &type, &format, &length, &after, &data) == Success &&
        data) {
        if (format == 8) resources.assign(reinterpret_cast<const char*>(data), length);
        XFree(data);
    }
    if (const std::optional<double> dpi = XftDpi(resources)) return ScaleOfDpi(*dpi);
    const int screen = DefaultScreen(display);
    return ScaleOfDpi(CommonDpiOfSize(DisplayWidth(display, screen), DisplayWidthMM(display, screen)));
}
