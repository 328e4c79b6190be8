#include "program_lifecycle.h"

#include <unistd.h>

#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "no_desktop_session.h"
#include "probe_slots.h"
#include "session_kind.h"
#include "wayland_program.h"
#include "x11_program.h"

namespace {

void (*pathRelease)() = nullptr;

const char* Variable(const char* name) {
    return std::getenv(name);
}

}  // namespace

int StartProgram(const ProgramOptions& options, int& argc, char** argv) {
    switch (SessionKindOf(Variable)) {
        case SessionKind::Wayland:
            return StartWaylandProgram(options, argc, argv);
        case SessionKind::X11:
            return StartX11Program(options, argc, argv);
        case SessionKind::None:
            break;
    }
    return RefuseWithoutDesktopSession();
}

void SetProgramRelease(void (*release)()) {
    pathRelease = release;
}

void EndProgram(int code) {
    if (pathRelease) pathRelease();
    ReleaseProbeSlots();
    std::fflush(nullptr);
    // At once: Qt's objects, a run's frames among them on the stack, are left to the process's end.
    _exit(code);
}

void EndWithFatalError(const char16_t* message) {
    std::fprintf(stderr, "Tilvorn: %s\n", QString::fromUtf16(message).toUtf8().constData());
    QMessageBox::critical(nullptr, QString::fromUtf16(u"Tilvorn"), QString::fromUtf16(message));
    std::fflush(nullptr);
    _exit(255);
}
