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
#include <string>
#include <vector>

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

// The shortcuts Tilvorn asks for, as BindShortcuts and CreateSession's `shortcuts` take them.
QVector<ShortcutEntry> RequestedShortcuts() {
    QVector<ShortcutEntry> shortcuts;
    for (const GlobalShortcutDesign& design : GLOBAL_SHORTCUTS) {
        shortcuts.append({QString::fromLatin1(design.id),
                          {{QStringLiteral("description"), QString::fromUtf16(design.description)},
                           {QStringLiteral("preferred_trigger"), QString::fromLatin1(design.trigger)}}});
    }
    return shortcuts;
}

// Whether a granted answer's `shortcuts` (a(sa{sv})) lists every shortcut Tilvorn asked for.
bool AnswerBindsEveryShortcut(const PortalAnswer& answer) {
    if (!answer.answered || answer.response != PORTAL_GRANTED) return false;
    const QVariant listed = answer.results.value(QStringLiteral("shortcuts"));
    if (!listed.canConvert<QDBusArgument>()) return false;
    const QDBusArgument argument = listed.value<QDBusArgument>();
    if (argument.currentSignature() != QStringLiteral("a(sa{sv})")) return false;
    QVector<ShortcutEntry> entries;
    argument >> entries;
    std::vector<std::string> ids;
    for (const ShortcutEntry& entry : entries) ids.push_back(entry.id.toStdString());
    return ListsEveryShortcut(ids);
}

}  // namespace

bool BindGlobalShortcuts(void (*handler)(int32_t identifier)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString interface = QString::fromLatin1(GLOBAL_SHORTCUTS_INTERFACE);
    if (!bus.isConnected() || !PortalHasInterface(bus, interface)) return false;
    qDBusRegisterMetaType<ShortcutEntry>();
    qDBusRegisterMetaType<QVector<ShortcutEntry>>();
    const QVector<ShortcutEntry> shortcuts = RequestedShortcuts();

    // The shortcuts go with the session too: KDE Plasma 5.27's portal binds them only from
    // there, and answers BindShortcuts with none bound.
    PortalAnswer answer = CallPortalRequest(
        bus, interface, QStringLiteral("CreateSession"),
        {QVariantMap{{QStringLiteral("session_handle_token"), QString::fromLatin1(GLOBAL_SHORTCUTS_SESSION_TOKEN)},
                     {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts)}}},
        SETUP_TIMEOUT_MS);
    if (!answer.answered || answer.response != PORTAL_GRANTED) return false;
    const QString session = answer.results.value(QStringLiteral("session_handle")).toString();

    // Lives as long as the process, which never waits for Qt's objects to go.
    auto* receiver = new ShortcutReceiver(handler);
    bus.connect(QString::fromLatin1(PORTAL_SERVICE), QString::fromLatin1(PORTAL_PATH), interface,
                QStringLiteral("Activated"), receiver, SLOT(OnActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));

    // Bound with the session already: BindShortcuts would bind nothing more there, and Plasma
    // 5.27 opens its shortcut settings at each one.
    if (AnswerBindsEveryShortcut(answer)) return true;
    answer = CallPortalRequest(bus, interface, QStringLiteral("BindShortcuts"),
                               {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts),
                                QString(), QVariantMap()},
                               0);
    return AnswerBindsEveryShortcut(answer);
}

#include "global_shortcuts.moc"
