#include "control_service.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <cstdio>

#include "control_bus.h"
#include "run_control.h"

namespace {

class ControlObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "example.tilvorn.Control")

public:
    explicit ControlObject(void (*handler)(int32_t)) : handler_(handler) {}

public Q_SLOTS:
    Q_SCRIPTABLE void Start() { Take(HOTKEY_FIRST_ID); }
    Q_SCRIPTABLE void Stop() { Take(STOP_HOTKEY_ID); }

private:
    // The caller gets its answer first, and the command is handled from the event loop afterwards:
    // a start lasts as long as its run, and --start does not wait for that.
    void Take(int32_t identifier) {
        // The bus is the user's own; a caller of another user would have to have been let in.
        const QDBusReply<uint> caller = connection().interface()->serviceUid(message().service());
        if (!caller.isValid() || caller.value() != getuid()) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not this user's Tilvorn"));
            return;
        }
        setDelayedReply(true);
        connection().send(message().createReply());
        void (*handler)(int32_t) = handler_;
        QTimer::singleShot(0, [handler, identifier] { handler(identifier); });
    }

    void (*handler_)(int32_t);
};

}  // namespace

bool OfferControlOnSessionBus(void (*handler)(int32_t identifier)) {
    if (!SessionBusReachable()) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // Lives as long as the process, which never waits for Qt's objects to go.
    auto* control = new ControlObject(handler);
    if (!bus.registerObject(QString::fromLatin1(CONTROL_PATH), control, QDBusConnection::ExportScriptableSlots) ||
        !bus.registerService(QString::fromLatin1(CONTROL_SERVICE))) {
        std::fputs(
            "Tilvorn: 另一个 Tilvorn 已在运行，tilvorn --start 和 --stop 只控制它。"
            " (Another Tilvorn holds the session bus name; tilvorn --start and --stop reach that one.)\n",
            stderr);
        return false;
    }
    return true;
}

#include "control_service.moc"
