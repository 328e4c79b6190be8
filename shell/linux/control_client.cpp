#include "control_client.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdio>

#include "control_bus.h"

namespace {

// A running Tilvorn answers at once; a hung one must not hang the desktop's shortcut for long.
constexpr int ANSWER_TIMEOUT_MS = 5000;

int NotRunning() {
    std::fputs("Tilvorn: 没有正在运行的 Tilvorn。请先启动 Tilvorn。\n"
               "Tilvorn is not running. Start Tilvorn first.\n",
               stderr);
    return EXIT_NOT_RUNNING;
}

// Ends the process at once, as the program does: Qt's bus thread complains when it outlives the
// application object on the way out.
[[noreturn]] void EndWith(int code) {
    std::fflush(nullptr);
    _exit(code);
}

int Send(bool start) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return NotRunning();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(CONTROL_SERVICE), QString::fromLatin1(CONTROL_PATH),
        QString::fromLatin1(CONTROL_INTERFACE), QString::fromLatin1(start ? CONTROL_START : CONTROL_STOP));
    // Without its own name on the bus, a call to Tilvorn's would start nothing: no service file names it.
    call.setAutoStartService(false);
    const QDBusMessage answer = bus.call(call, QDBus::Block, ANSWER_TIMEOUT_MS);
    if (answer.type() == QDBusMessage::ReplyMessage) return 0;
    const QString error = answer.errorName();
    if (error == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
        error == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return NotRunning();
    }
    std::fprintf(stderr, "Tilvorn: %s (%s)\n", qUtf8Printable(answer.errorMessage()), qUtf8Printable(error));
    return EXIT_NOT_RUNNING;
}

}  // namespace

int SendControlCommand(bool start, int& argc, char** argv) {
    if (!SessionBusReachable()) return NotRunning();
    QCoreApplication application(argc, argv);
    EndWith(Send(start));
}
