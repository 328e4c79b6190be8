#include "wayland_program.h"

#include <QApplication>
#include <QSocketNotifier>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "control_service.h"
#include "global_shortcut_design.h"
#include "global_shortcuts.h"
#include "main_window.h"
#include "probe_slots.h"
#include "restore_token_file.h"
#include "run_control.h"
#include "run_state.h"
#include "screen_cast_stream.h"
#include "screen_share_session.h"
#include "share_messages.h"
#include "wayland_screen_services.h"

namespace {

// The first frame comes about a tenth of a second after the stream connects.
constexpr int FIRST_FRAME_TIMEOUT_MS = 5000;
// A minimised window has left the screen when a quarter of its pixels' worth of the screen has
// changed and the frames drawn since show the same screen for longer than the desktop's animation
// of a minimise (a quarter of a second in mutter, by the clock, however few frames it draws); a
// start waits for that no longer than the bound, then looks at the screen as it is.
constexpr int64_t WINDOW_PIXELS_LEFT_PART = 4;
constexpr int32_t WINDOW_GONE_STILL_MS = 300;
constexpr int32_t WINDOW_GONE_BOUND_MS = 2000;

// What the program holds from start-up to its end.
struct ProgramRecord {
    ProgramOptions options;
    ProbeSlots* probeSlots = nullptr;
    ScreenShareSession* session = nullptr;
    ScreenCastStream stream;
    WaylandScreenServices* services = nullptr;
    int commandDepth = 0;
    bool ending = false;
};

ProgramRecord program;

const char* Variable(const char* name) {
    return std::getenv(name);
}

void PrintRunCost(const WaylandScreenServices::Counts& before, const WaylandScreenServices::Counts& after,
                  std::chrono::steady_clock::duration lasted) {
    std::fprintf(stderr,
                 "Tilvorn: start handled in %lld ms with %lld calls to the portal: %lld looks, %lld single reads, "
                 "%lld pointer reads, %lld clicks\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(lasted).count()),
                 static_cast<long long>(after.portalCalls - before.portalCalls),
                 static_cast<long long>(after.looks - before.looks),
                 static_cast<long long>(after.singleReads - before.singleReads),
                 static_cast<long long>(after.pointerReads - before.pointerReads),
                 static_cast<long long>(after.clicks - before.clicks));
}

// A start or a stop, from the session bus or a desktop shortcut; a start returns only when its run
// has stopped. The window is minimised for the outermost run, which a nested start never begins.
void OnCommand(int32_t identifier) {
    if (program.ending) return;
    const bool start = program.commandDepth == 0 && identifier == HOTKEY_FIRST_ID;
    if (program.options.stats) {
        std::fprintf(stderr, "Tilvorn: %s pressed%s\n", ShortcutNameOf(identifier),
                     program.commandDepth > 0 ? " during a run" : "");
    }
    const WaylandScreenServices::Counts before = program.services->Counted();
    const auto startedAt = std::chrono::steady_clock::now();
    ++program.commandDepth;
    if (start && TheRunState().stopped) {
        program.services->BeginRun();
        const std::shared_ptr<const VideoFrame> screenBefore = program.services->LatestFrame();
        const ScreenRect window = MainWindowFrame();
        const double scale = program.services->DisplayScaleAt({});
        const auto windowPixels = static_cast<int64_t>(window.width * scale * window.height * scale);
        MinimiseMainWindow();
        const bool gone = program.services->AwaitWindowGone(
            screenBefore, windowPixels / WINDOW_PIXELS_LEFT_PART, WINDOW_GONE_STILL_MS, WINDOW_GONE_BOUND_MS);
        if (program.options.stats) {
            std::fprintf(stderr, "Tilvorn: the window %s in %lld ms\n",
                         gone ? "left the screen" : "was still leaving",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::steady_clock::now() - startedAt)
                                                    .count()));
        }
    }
    HandleHotkey(TheRunState(), *program.probeSlots, *program.services, identifier);
    --program.commandDepth;
    if (start) {
        ShowMainWindowAgain();
        if (program.services->ClickOutOfReach()) ShowOutOfReachNote();
        if (program.options.stats) {
            PrintRunCost(before, program.services->Counted(), std::chrono::steady_clock::now() - startedAt);
        }
    }
}

// A click the portal cannot make ends the run as a stop does; its note follows the run's end.
void OnClickOutOfReach() {
    HandleHotkey(TheRunState(), *program.probeSlots, *program.services, STOP_HOTKEY_ID);
}

void OnShareStopped() {
    if (program.ending) return;
    program.ending = true;
    EndForStoppedShare();
}

void OnWindowCreated() {
    program.services->AcquireScreen();
    TheRunState().stopped = 1;  // from here on a start begins a run
}

void OnWindowClosing() {
    EndProgram(0);
}

void ReleaseWaylandProgram() {
    if (program.services) program.services->ReleaseScreen();
    program.stream.Close();
    if (program.session) program.session->Close();
}

}  // namespace

int StartWaylandProgram(const ProgramOptions& options, int& argc, char** argv) {
    program.options = options;
    // Qt draws through the compositor, which scales the window to the monitor's scale itself.
    // Without a compositor to reach, Qt would abort; off the screen it still tells the player why.
    qputenv("QT_QPA_PLATFORM", "wayland;offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    SetProgramRelease(ReleaseWaylandProgram);
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) EndForRefusedShare(ShareOutcome::Refused);

    static ScreenShareSession session(OnShareStopped);
    program.session = &session;
    const ShareOutcome outcome = session.Open(RestoreTokenPath(Variable));
    if (outcome != ShareOutcome::Granted) EndForRefusedShare(outcome);
    const int remote = session.OpenPipeWireRemote();
    if (remote < 0 || !program.stream.Open(remote, session.StreamNode(), FIRST_FRAME_TIMEOUT_MS)) {
        EndForRefusedShare(ShareOutcome::Refused);
    }
    const std::shared_ptr<const VideoFrame> first = program.stream.Latest();
    StreamGeometry geometry{first->width, first->height, session.LogicalWidth(), session.LogicalHeight()};
    if (options.stats) {
        std::fprintf(stderr, "tilvorn: wayland stream %dx%d logical %dx%d\n", geometry.frameWidth,
                     geometry.frameHeight, geometry.logicalWidth, geometry.logicalHeight);
    }

    program.probeSlots = CreateProbeSlots();
    if (!program.probeSlots) EndWithFatalError(u"内存不足，无法启动。");
    static WaylandScreenServices services(session, program.stream, geometry, OnShareStopped,
                                          OnClickOutOfReach);
    program.services = &services;

    MainWindowEvents events;
    events.created = OnWindowCreated;
    events.closing = OnWindowClosing;
    // The desktop scales the window with the monitor; it is drawn at its 96 DPI design.
    LoadMainWindow(events, 1.0, options.planned);
    OfferControlOnSessionBus(OnCommand);
    const bool shortcutsBound = BindGlobalShortcuts(OnCommand);
    if (options.stats) {
        std::fprintf(stderr, "tilvorn: Ctrl+Z and Ctrl+X %s\n",
                     shortcutsBound ? "bound through the desktop's GlobalShortcuts portal"
                                    : "not bound: the desktop's shortcuts for tilvorn --start and --stop only");
    }

    // The stream's events, outside the runs, whose calls take them themselves.
    QSocketNotifier streamEvents(program.stream.EventDescriptor(), QSocketNotifier::Read);
    QObject::connect(&streamEvents, &QSocketNotifier::activated, [] { program.services->TakeStream(); });
    application.exec();
    EndProgram(0);
}
