#include "x11_program.h"

// Qt's headers before Xlib's, whose macros (Bool, Status, None) would break them.
// clang-format off
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <X11/Xlib.h>
// clang-format on
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "control_service.h"
#include "main_window.h"
#include "no_desktop_session.h"
#include "probe_slots.h"
#include "run_control.h"
#include "run_state.h"
#include "x11_hotkeys.h"
#include "x11_screen_services.h"

namespace {

// What the program holds from start-up to its end.
struct ProgramRecord {
    ProgramOptions options;
    Display* display = nullptr;  // the program's own connection, apart from Qt's
    ProbeSlots* probeSlots = nullptr;
    X11Hotkeys hotkeys;
    X11ScreenServices* services = nullptr;
    std::vector<int32_t> heldHotkeys;
    int hotkeyDepth = 0;
};

ProgramRecord program;

// Shown and written on standard error; the program goes on.
void ReportHeldHotkeys() {
    if (program.heldHotkeys.empty()) return;
    QString text;
    for (const int32_t identifier : program.heldHotkeys) {
        const bool start = identifier == HOTKEY_FIRST_ID;
        const char* keyName = HotkeyNameOf(identifier);
        const QString line =
            QString::fromLatin1(keyName) + QString::fromUtf16(start ? u" 已被其他程序占用，无法用它开始。"
                                                                    : u" 已被其他程序占用，无法用它停止。");
        std::fprintf(stderr, "Tilvorn: %s (%s is held by another program)\n", line.toUtf8().constData(),
                     keyName);
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf16(u"Tilvorn"), text, QMessageBox::Ok,
                                MainWindowWidget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void PrintRunCost(const X11ScreenServices::Counts& before, const X11ScreenServices::Counts& after,
                  std::chrono::steady_clock::duration lasted) {
    std::fprintf(
        stderr,
        "Tilvorn: start handled in %lld ms with %lld round trips to the X server: %lld looks, %lld "
        "single reads, %lld pointer reads, %lld others; %lld reads served from looks\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(lasted).count()),
        static_cast<long long>(after.RoundTrips() - before.RoundTrips()),
        static_cast<long long>(after.reads.looks - before.reads.looks),
        static_cast<long long>(after.reads.singleReads - before.reads.singleReads),
        static_cast<long long>(after.pointerReads - before.pointerReads),
        static_cast<long long>(after.otherRoundTrips - before.otherRoundTrips),
        static_cast<long long>(after.reads.frameReads - before.reads.frameReads));
}

// A hotkey press; a start returns only when its run has stopped.
void OnHotkey(int32_t identifier) {
    const bool start = program.hotkeyDepth == 0 && identifier == HOTKEY_FIRST_ID;
    if (program.options.stats) {
        std::fprintf(stderr, "Tilvorn: %s pressed%s\n", HotkeyNameOf(identifier),
                     program.hotkeyDepth > 0 ? " during a run" : "");
    }
    const X11ScreenServices::Counts before = program.services->Counted();
    const auto startedAt = std::chrono::steady_clock::now();
    ++program.hotkeyDepth;
    HandleHotkey(TheRunState(), *program.probeSlots, *program.services, identifier);
    --program.hotkeyDepth;
    if (start && program.options.stats) {
        PrintRunCost(before, program.services->Counted(), std::chrono::steady_clock::now() - startedAt);
    }
}

// Runs inside window creation, while the window is still hidden and before the event loop starts.
void OnWindowCreated() {
    program.heldHotkeys = program.hotkeys.Grab(program.display);
    program.services->AcquireScreen();
    TheRunState().stopped = 1;  // from here on a start hotkey begins a run
}

// Runs inside whatever handled the close: the event loop, or a run's message pump, which then
// never regains control.
void OnWindowClosing() {
    EndProgram(0);
}

void ReleaseX11Program() {
    program.hotkeys.Release();
    if (program.services) program.services->ReleaseScreen();
    if (program.display) XCloseDisplay(program.display);
}

}  // namespace

int StartX11Program(const ProgramOptions& options, int& argc, char** argv) {
    program.options = options;
    program.display = XOpenDisplay(nullptr);
    if (!program.display) return RefuseWithoutDesktopSession();
    SetProgramRelease(ReleaseX11Program);

    // Qt draws on the same X display, in device pixels: the window scales its design itself.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);

    program.probeSlots = CreateProbeSlots();
    if (!program.probeSlots) EndWithFatalError(u"内存不足，无法启动。");
    static X11ScreenServices services(program.display, program.hotkeys, OnHotkey);
    program.services = &services;

    MainWindowEvents events;
    events.created = OnWindowCreated;
    events.closing = OnWindowClosing;
    LoadMainWindow(events, ServerDisplayScale(program.display), options.planned);
    ReportHeldHotkeys();
    // tilvorn --start and --stop, taken as the hotkeys are.
    OfferControlOnSessionBus(OnHotkey);

    // The hotkeys' events come on the program's connection, which Qt does not read.
    QSocketNotifier hotkeyEvents(ConnectionNumber(program.display), QSocketNotifier::Read);
    QObject::connect(&hotkeyEvents, &QSocketNotifier::activated, [&hotkeyEvents] {
        // A run's pumps read the connection themselves; the notifier waits till the run is over.
        hotkeyEvents.setEnabled(false);
        program.services->HandleHotkeyEvents();
        hotkeyEvents.setEnabled(true);
    });
    program.services->HandleHotkeyEvents();
    application.exec();
    EndProgram(0);
}
