#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "share_outcome.h"

// The one portal session Tilvorn holds from start to end: org.freedesktop.portal.RemoteDesktop with
// the pointer, and on the same session a ScreenCast of one monitor whose pointer comes as metadata,
// so that the frames never show it over the red dot or a cell. Its Start shows the desktop's
// dialog. Where RemoteDesktop can persist (version 2 or later) the session is asked to, with the
// restore token kept in the token file (restore_token_file.h), and the next start asks nobody.
// Window thread only, under a QApplication.
class ScreenShareSession final : public QObject {
    Q_OBJECT

public:
    // Called once when the desktop closes the session after it was granted (the player stopped
    // sharing); a close before that, as a cancelled dialog brings, is a refusal that Open reports.
    explicit ScreenShareSession(void (*closed)());

    // Opens the session and waits for the player's answer, handling events meanwhile. On Granted
    // the stream's node and logical size are known.
    ShareOutcome Open(const std::string& tokenPath);

    uint32_t StreamNode() const { return node_; }
    int32_t LogicalWidth() const { return logicalWidth_; }
    int32_t LogicalHeight() const { return logicalHeight_; }
    uint32_t RemoteDesktopVersion() const { return version_; }

    // The PipeWire connection that carries the stream, a descriptor the caller owns; -1 on failure.
    int OpenPipeWireRemote();

    // The pointer to (x, y) in the stream's logical coordinates, and the left button down or up;
    // each waits for the portal's answer, so that they reach the desktop in this order.
    bool MovePointer(double x, double y);
    bool SetLeftButton(bool down);

    void Close();

private Q_SLOTS:
    void OnClosed();

private:
    QDBusConnection bus_;
    void (*closed_)();
    QString session_;
    uint32_t node_ = 0;
    int32_t logicalWidth_ = 0;
    int32_t logicalHeight_ = 0;
    uint32_t version_ = 0;
    bool granted_ = false;
    bool closedBeforeGrant_ = false;
};
