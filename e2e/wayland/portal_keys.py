#!/usr/bin/python3
"""Presses keys as a keyboard would, through the desktop portal's RemoteDesktop: one session with
the keyboard only, started, then each chord's keys pressed in order and released in reverse, the
desktop's own input path (on KDE, kwin's fake input), so its global shortcuts see them.

usage: portal_keys.py CHORD...   with CHORD = evdev key codes joined by +, e.g. 29+44 (left Ctrl, Z)
Prints "granted devices=D" and "pressed CHORD" for each; exits 3 when the keyboard was not granted.
"""
import random
import sys
import time

import gi
gi.require_version('Gio', '2.0')
from gi.repository import Gio, GLib

PORTAL = 'org.freedesktop.portal.Desktop'
PATH = '/org/freedesktop/portal/desktop'
RD = 'org.freedesktop.portal.RemoteDesktop'
KEYBOARD = 1

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
sender = bus.get_unique_name()[1:].replace('.', '_')


def request(method, fmt, args, seconds=20):
    """Calls a RemoteDesktop method that answers through a Request object: (code, results)."""
    token = 'keys%d' % random.randint(0, 1 << 30)
    args[-1]['handle_token'] = GLib.Variant('s', token)
    path = '/org/freedesktop/portal/desktop/request/%s/%s' % (sender, token)
    answer = {}
    loop = GLib.MainLoop()

    def responded(_c, _s, _p, _i, _sig, params):
        answer['code'], answer['results'] = params.unpack()
        loop.quit()
    subscription = bus.signal_subscribe(PORTAL, 'org.freedesktop.portal.Request', 'Response', path,
                                        None, 0, responded)
    bus.call_sync(PORTAL, PATH, RD, method, GLib.Variant(fmt, tuple(args)), None, 0, seconds * 1000, None)
    if 'code' not in answer:
        GLib.timeout_add_seconds(seconds, loop.quit)
        loop.run()
    bus.signal_unsubscribe(subscription)
    return answer.get('code', 'no answer'), answer.get('results', {})


def key(session, code, pressed):
    bus.call_sync(PORTAL, PATH, RD, 'NotifyKeyboardKeycode',
                  GLib.Variant('(oa{sv}iu)', (session, {}, code, 1 if pressed else 0)), None, 0, 5000, None)
    time.sleep(0.02)


def main(chords):
    code, results = request('CreateSession', '(a{sv})', [{
        'session_handle_token': GLib.Variant('s', 'keys%d' % random.randint(0, 1 << 30))}])
    if code != 0:
        raise SystemExit('CreateSession answered %s' % code)
    session = results['session_handle']
    request('SelectDevices', '(oa{sv})', [session, {'types': GLib.Variant('u', KEYBOARD)}])
    code, results = request('Start', '(osa{sv})', [session, '', {}])
    devices = results.get('devices', 0) if code == 0 else 0
    print('granted devices=%d' % devices, flush=True)
    if not devices & KEYBOARD:
        sys.exit(3)
    for chord in chords:
        codes = [int(part) for part in chord.split('+')]
        for part in codes:
            key(session, part, True)
        for part in reversed(codes):
            key(session, part, False)
        print('pressed', chord, flush=True)
    bus.call_sync(PORTAL, session, 'org.freedesktop.portal.Session', 'Close', None, None, 0, 5000, None)


if __name__ == '__main__':
    main(sys.argv[1:])
