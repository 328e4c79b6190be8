#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The desktop portal's request plumbing: a method that answers through a Request object. The call
// carries a fresh handle token in its options; the answer comes later as that request's Response
// signal, whose path the caller can know before the call (the bus's unique name and the token), so
// the signal is awaited from before the call and no answer is missed.

inline constexpr char PORTAL_SERVICE[] = "org.freedesktop.portal.Desktop";
inline constexpr char PORTAL_PATH[] = "/org/freedesktop/portal/desktop";

// A Response's codes: 0 granted, 1 cancelled by the user, 2 ended otherwise.
inline constexpr uint PORTAL_GRANTED = 0;

struct PortalAnswer {
    bool answered = false;  // false: no portal took the call, it failed, or no Response came in time
    uint response = 2;
    QVariantMap results;
    QString error;  // what went wrong where nothing was answered
};

// A token no earlier request of this process used, for `handle_token` and `session_handle_token`.
QString NewHandleToken();

// Calls `method` of the portal's `interface` with `arguments`, whose last one is the options
// (a{sv}), into which the handle token goes, and waits for its Response in a local event loop,
// which handles every other event meanwhile; `timeoutMs` 0 waits as long as the desktop's
// dialog takes. Window thread only, under a QCoreApplication.
PortalAnswer CallPortalRequest(QDBusConnection& bus, const QString& interface, const QString& method,
                               QVariantList arguments, int timeoutMs);

// A portal property (org.freedesktop.DBus.Properties.Get), invalid where there is none.
QVariant PortalProperty(QDBusConnection& bus, const QString& interface, const QString& name);

// Whether the portal offers `interface` at all (its object's introspection names it).
bool PortalHasInterface(QDBusConnection& bus, const QString& interface);
