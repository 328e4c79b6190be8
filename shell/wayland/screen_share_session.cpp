#include "screen_share_session.h"

#include <fcntl.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <cstdio>

#include "portal_request.h"
#include "restore_token_file.h"

namespace {

constexpr char REMOTE_DESKTOP[] = "org.freedesktop.portal.RemoteDesktop";
constexpr char SCREEN_CAST[] = "org.freedesktop.portal.ScreenCast";
constexpr char SESSION[] = "org.freedesktop.portal.Session";

// The portal's codes: a monitor source, the pointer as metadata, a session kept until revoked.
constexpr uint MONITOR_SOURCE = 1;
constexpr uint CURSOR_AS_METADATA = 4;
constexpr uint PERSIST_UNTIL_REVOKED = 2;
constexpr int BTN_LEFT = 272;

constexpr int SETUP_TIMEOUT_MS = 30000;
constexpr int CALL_TIMEOUT_MS = 5000;

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

struct Stream {
    uint node = 0;
    int width = 0;
    int height = 0;
};

// The Start answer's streams, a(ua{sv}), whose size is (ii): only the first is used, one monitor.
int ReadStreams(const QVariant& value, Stream& first) {
    int count = 0;
    const QDBusArgument streams = value.value<QDBusArgument>();
    streams.beginArray();
    while (!streams.atEnd()) {
        uint node = 0;
        QVariantMap properties;
        streams.beginStructure();
        streams >> node >> properties;
        streams.endStructure();
        if (count++ > 0) continue;
        first.node = node;
        const QDBusArgument size = properties.value(QStringLiteral("size")).value<QDBusArgument>();
        if (size.currentType() == QDBusArgument::StructureType) {
            size.beginStructure();
            size >> first.width >> first.height;
            size.endStructure();
        }
    }
    streams.endArray();
    return count;
}

}  // namespace

ScreenShareSession::ScreenShareSession(void (*closed)()) : bus_(QDBusConnection::sessionBus()), closed_(closed) {}

ShareOutcome ScreenShareSession::Open(const std::string& tokenPath) {
    if (!bus_.isConnected()) return ShareOutcome::Refused;
    version_ = PortalProperty(bus_, Latin(REMOTE_DESKTOP), QStringLiteral("version")).toUInt();
    const bool persist = RemoteDesktopCanPersist(version_);

    PortalAnswer answer = CallPortalRequest(
        bus_, Latin(REMOTE_DESKTOP), QStringLiteral("CreateSession"),
        {QVariantMap{{QStringLiteral("session_handle_token"), NewHandleToken()}}}, SETUP_TIMEOUT_MS);
    if (!answer.answered || answer.response != PORTAL_GRANTED) return ShareOutcome::Refused;
    session_ = answer.results.value(QStringLiteral("session_handle")).toString();
    const QDBusObjectPath session(session_);
    bus_.connect(Latin(PORTAL_SERVICE), session_, Latin(SESSION), QStringLiteral("Closed"), this, SLOT(OnClosed()));

    QVariantMap devices{{QStringLiteral("types"), QVariant::fromValue<uint>(POINTER_DEVICE)}};
    if (persist) {
        devices.insert(QStringLiteral("persist_mode"), QVariant::fromValue<uint>(PERSIST_UNTIL_REVOKED));
        if (const auto token = ReadRestoreToken(tokenPath)) {
            devices.insert(QStringLiteral("restore_token"), QString::fromStdString(*token));
        }
    }
    answer = CallPortalRequest(bus_, Latin(REMOTE_DESKTOP), QStringLiteral("SelectDevices"),
                               {QVariant::fromValue(session), devices}, SETUP_TIMEOUT_MS);
    if (!answer.answered || answer.response != PORTAL_GRANTED) return ShareOutcome::Refused;

    const QVariantMap sources{{QStringLiteral("types"), QVariant::fromValue<uint>(MONITOR_SOURCE)},
                              {QStringLiteral("multiple"), false},
                              {QStringLiteral("cursor_mode"), QVariant::fromValue<uint>(CURSOR_AS_METADATA)}};
    answer = CallPortalRequest(bus_, Latin(SCREEN_CAST), QStringLiteral("SelectSources"),
                               {QVariant::fromValue(session), sources}, SETUP_TIMEOUT_MS);
    if (!answer.answered || answer.response != PORTAL_GRANTED) return ShareOutcome::Refused;

    // The dialog: as long as the player takes.
    answer = CallPortalRequest(bus_, Latin(REMOTE_DESKTOP), QStringLiteral("Start"),
                               {QVariant::fromValue(session), QString(), QVariantMap()}, 0);
    Stream stream;
    // A refused Start's answer has no streams at all.
    const QVariant given = answer.results.value(QStringLiteral("streams"));
    const int streams = given.canConvert<QDBusArgument>() ? ReadStreams(given, stream) : 0;
    const ShareOutcome outcome = ShareOutcomeOf(answer.answered, answer.response,
                                                answer.results.value(QStringLiteral("devices")).toUInt(), streams);
    if (outcome != ShareOutcome::Granted) return outcome;
    // A session the desktop closed while its dialog was open was not shared, whatever came after.
    if (closedBeforeGrant_) return ShareOutcome::Refused;
    granted_ = true;
    node_ = stream.node;
    logicalWidth_ = stream.width;
    logicalHeight_ = stream.height;
    const QString token = answer.results.value(QStringLiteral("restore_token")).toString();
    if (persist && !token.isEmpty() && !WriteRestoreToken(tokenPath, token.toStdString())) {
        std::fprintf(stderr, "Tilvorn: 无法保存屏幕共享的许可：%s (the restore token could not be kept)\n",
                     tokenPath.c_str());
    }
    return outcome;
}

int ScreenShareSession::OpenPipeWireRemote() {
    QDBusMessage call = QDBusMessage::createMethodCall(Latin(PORTAL_SERVICE), Latin(PORTAL_PATH), Latin(SCREEN_CAST),
                                                       QStringLiteral("OpenPipeWireRemote"));
    call.setArguments({QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap()});
    const QDBusMessage reply = bus_.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
    const QDBusUnixFileDescriptor remote = reply.arguments().first().value<QDBusUnixFileDescriptor>();
    // The message's descriptor closes with it; the stream gets a copy of its own.
    return remote.isValid() ? fcntl(remote.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
}

bool ScreenShareSession::MovePointer(double x, double y) {
    QDBusMessage call = QDBusMessage::createMethodCall(Latin(PORTAL_SERVICE), Latin(PORTAL_PATH), Latin(REMOTE_DESKTOP),
                                                       QStringLiteral("NotifyPointerMotionAbsolute"));
    call.setArguments({QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap(), QVariant::fromValue<uint>(node_), x, y});
    return bus_.call(call, QDBus::Block, CALL_TIMEOUT_MS).type() == QDBusMessage::ReplyMessage;
}

bool ScreenShareSession::SetLeftButton(bool down) {
    QDBusMessage call = QDBusMessage::createMethodCall(Latin(PORTAL_SERVICE), Latin(PORTAL_PATH), Latin(REMOTE_DESKTOP),
                                                       QStringLiteral("NotifyPointerButton"));
    call.setArguments({QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap(), BTN_LEFT,
                       QVariant::fromValue<uint>(down ? 1 : 0)});
    return bus_.call(call, QDBus::Block, CALL_TIMEOUT_MS).type() == QDBusMessage::ReplyMessage;
}

void ScreenShareSession::Close() {
    if (session_.isEmpty()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(Latin(PORTAL_SERVICE), session_, Latin(SESSION), QStringLiteral("Close"));
    bus_.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    session_.clear();
}

void ScreenShareSession::OnClosed() {
    session_.clear();
    // The portal closes the session of a cancelled dialog too, around the Start's answer.
    if (!granted_) {
        closedBeforeGrant_ = true;
        return;
    }
    if (closed_) closed_();
}
