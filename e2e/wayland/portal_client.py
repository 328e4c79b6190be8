"""What the tests' portal clients share (portal_probe.py, portal_keys.py): the session bus, and
portal calls that answer through a Request object, as a program on the desktop makes them."""
import random

import gi
gi.require_version('Gio', '2.0')
from gi.repository import Gio, GLib  # noqa: E402

PORTAL = 'org.freedesktop.portal.Desktop'
PATH = '/org/freedesktop/portal/desktop'
RD = 'org.freedesktop.portal.RemoteDesktop'
SC = 'org.freedesktop.portal.ScreenCast'

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
sender = bus.get_unique_name()[1:].replace('.', '_')


def token():
    """A handle token of this client's, fresh for each call."""
    return 'tests%d' % random.randint(0, 1 << 30)


def request(iface, method, fmt, args, seconds=120):
    """Calls a portal method that answers through a Request object: (code, results)."""
    handle = token()
    args[-1]['handle_token'] = GLib.Variant('s', handle)
    path = '/org/freedesktop/portal/desktop/request/%s/%s' % (sender, handle)
    answer = {}
    loop = GLib.MainLoop()

    def responded(_c, _s, _p, _i, _sig, params):
        answer['code'], answer['results'] = params.unpack()
        loop.quit()
    subscription = bus.signal_subscribe(PORTAL, 'org.freedesktop.portal.Request', 'Response', path,
                                        None, 0, responded)
    bus.call_sync(PORTAL, PATH, iface, method, GLib.Variant(fmt, tuple(args)), None, 0,
                  seconds * 1000, None)
    if 'code' not in answer:
        GLib.timeout_add_seconds(seconds, loop.quit)
        loop.run()
    bus.signal_unsubscribe(subscription)
    return answer.get('code', 'no answer'), answer.get('results', {})


def create_session():
    """A RemoteDesktop session's handle; exits when the portal refuses one."""
    code, results = request(RD, 'CreateSession', '(a{sv})', [{'session_handle_token': GLib.Variant('s', token())}])
    if code != 0:
        raise SystemExit('CreateSession answered %s' % code)
    return results['session_handle']


def close_session(session):
    bus.call_sync(PORTAL, session, 'org.freedesktop.portal.Session', 'Close', None, None, 0, 5000, None)
