#include "global_shortcuts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QVector>

#include "global_shortcut_design.h"
#include "portal_request.h"

namespace {

constexpr char GLOBAL_SHORTCUTS_INTERFACE[] = "org.freedesktop.portal.GlobalShortcuts";
constexpr int SETUP_TIMEOUT_MS = 30000;

// One (sa{sv}) of BindShortcuts' list.
struct ShortcutEntry {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ShortcutEntry& entry) {
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ShortcutEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ShortcutEntry)

namespace {

class ShortcutReceiver final : public QObject {
    Q_OBJECT

public:
    explicit ShortcutReceiver(void (*handler)(int32_t)) : handler_(handler) {}

public Q_SLOTS:
    // Handled from the event loop, as a command from the session bus is, and not inside the
    // signal's delivery.
    void OnActivated(const QDBusObjectPath&, const QString& id, qulonglong, const QVariantMap&) {
        const int32_t identifier = IdentifierOfShortcut(id.toUtf8().constData());
        if (identifier == 0) return;
        void (*handler)(int32_t) = handler_;
        QTimer::singleShot(0, [handler, identifier] { handler(identifier); });
    }

private:
    void (*handler_)(int32_t);
};

}  // namespace

bool BindGlobalShortcuts(void (*handler)(int32_t identifier)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString interface = QString::fromLatin1(GLOBAL_SHORTCUTS_INTERFACE);
    if (!bus.isConnected() || !PortalHasInterface(bus, interface)) return false;
    qDBusRegisterMetaType<ShortcutEntry>();
    qDBusRegisterMetaType<QVector<ShortcutEntry>>();

    PortalAnswer answer = CallPortalRequest(
        bus, interface, QStringLiteral("CreateSession"),
        {QVariantMap{{QStringLiteral("session_handle_token"), NewHandleToken()}}}, SETUP_TIMEOUT_MS);
    if (!answer.answered || answer.response != PORTAL_GRANTED) return false;
    const QString session = answer.results.value(QStringLiteral("session_handle")).toString();

    // Lives as long as the process, which never waits for Qt's objects to go.
    auto* receiver = new ShortcutReceiver(handler);
    bus.connect(QString::fromLatin1(PORTAL_SERVICE), QString::fromLatin1(PORTAL_PATH), interface,
                QStringLiteral("Activated"), receiver, SLOT(OnActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));

    QVector<ShortcutEntry> shortcuts;
    for (const GlobalShortcutDesign& design : GLOBAL_SHORTCUTS) {
        shortcuts.append({QString::fromLatin1(design.id),
                          {{QStringLiteral("description"), QString::fromUtf16(design.description)},
                           {QStringLiteral("preferred_trigger"), QString::fromLatin1(design.trigger)}}});
    }
    answer = CallPortalRequest(bus, interface, QStringLiteral("BindShortcuts"),
                               {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts),
                                QString(), QVariantMap()},
                               0);
    return answer.answered && answer.response == PORTAL_GRANTED;
}

#include "global_shortcuts.moc"
