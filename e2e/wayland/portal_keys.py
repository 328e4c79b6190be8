#!/usr/bin/python3
"""Presses keys as a keyboard would, through the desktop portal's RemoteDesktop: one session with
the keyboard only, started, then each chord's keys pressed in order and released in reverse, the
desktop's own input path (on KDE, kwin's fake input), so its global shortcuts see them.

usage: portal_keys.py CHORD...   with CHORD = evdev key codes joined by +, e.g. 29+44 (left Ctrl, Z)
Prints "granted devices=D" and "pressed CHORD" for each; exits 3 when the keyboard was not granted.
"""
import sys
import time

# The shared module is read from the source tree, which the tests leave as they found it.
sys.dont_write_bytecode = True
from portal_client import GLib, PATH, PORTAL, RD, bus, close_session, create_session, request

KEYBOARD = 1


def key(session, code, pressed):
    bus.call_sync(PORTAL, PATH, RD, 'NotifyKeyboardKeycode',
                  GLib.Variant('(oa{sv}iu)', (session, {}, code, 1 if pressed else 0)), None, 0, 5000, None)
    time.sleep(0.02)


def main(chords):
    session = create_session()
    request(RD, 'SelectDevices', '(oa{sv})', [session, {'types': GLib.Variant('u', KEYBOARD)}])
    code, results = request(RD, 'Start', '(osa{sv})', [session, '', {}])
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
    close_session(session)


if __name__ == '__main__':
    main(sys.argv[1:])
