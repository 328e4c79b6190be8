#include "portal_request.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace {

constexpr int CALL_TIMEOUT_MS = 10000;

class ResponseReceiver final : public QObject {
    Q_OBJECT

public:
    explicit ResponseReceiver(QEventLoop& loop) : loop_(loop) {}
    PortalAnswer answer;

public Q_SLOTS:
    void OnResponse(uint response, const QVariantMap& results) {
        answer.answered = true;
        answer.response = response;
        answer.results = results;
        loop_.quit();
    }

private:
    QEventLoop& loop_;
};

QString RequestPath(const QDBusConnection& bus, const QString& token) {
    // ":1.42" becomes "1_42", as the portal names its request objects.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

bool Listen(QDBusConnection& bus, const QString& path, ResponseReceiver& receiver, bool on) {
    const QString service = QString::fromLatin1(PORTAL_SERVICE);
    const QString interface = QStringLiteral("org.freedesktop.portal.Request");
    const QString name = QStringLiteral("Response");
    return on ? bus.connect(service, path, interface, name, &receiver, SLOT(OnResponse(uint, QVariantMap)))
              : bus.disconnect(service, path, interface, name, &receiver, SLOT(OnResponse(uint, QVariantMap)));
}

}  // namespace

QString NewHandleToken() {
    static unsigned counter = 0;
    return QStringLiteral("tilvorn_%1_%2").arg(getpid()).arg(++counter);
}

PortalAnswer CallPortalRequest(QDBusConnection& bus, const QString& interface, const QString& method,
                               QVariantList arguments, int timeoutMs) {
    const QString token = NewHandleToken();
    QVariantMap options = arguments.isEmpty() ? QVariantMap() : arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments.append(options);

    QEventLoop loop;
    ResponseReceiver receiver(loop);
    QString path = RequestPath(bus, token);
    Listen(bus, path, receiver, true);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(PORTAL_SERVICE),
                                                       QString::fromLatin1(PORTAL_PATH), interface, method);
    call.setArguments(arguments);
    // Blocks without an event loop: nothing else runs during the call itself.
    const QDBusMessage reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        Listen(bus, path, receiver, false);
        receiver.answer.error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return receiver.answer;
    }
    // A portal older than the handle token answers on a path of its own choosing.
    const QString given = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (!given.isEmpty() && given != path) {
        Listen(bus, path, receiver, false);
        path = given;
        Listen(bus, path, receiver, true);
    }
    QTimer timeout;
    if (timeoutMs > 0) {
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
    }
    if (!receiver.answer.answered) loop.exec();
    Listen(bus, path, receiver, false);
    if (!receiver.answer.answered) receiver.answer.error = QStringLiteral("no answer from the portal");
    return receiver.answer;
}

QVariant PortalProperty(QDBusConnection& bus, const QString& interface, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(PORTAL_SERVICE),
                                                       QString::fromLatin1(PORTAL_PATH),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call.setArguments({interface, name});
    const QDBusMessage reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

bool PortalHasInterface(QDBusConnection& bus, const QString& interface) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(PORTAL_SERVICE),
                                                       QString::fromLatin1(PORTAL_PATH),
                                                       QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                       QStringLiteral("Introspect"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    return reply.arguments().first().toString().contains(QStringLiteral("interface name=\"%1\"").arg(interface));
}

#include "portal_request.moc"
