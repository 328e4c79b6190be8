#!/usr/bin/python3
"""A program's side of the desktop portals, as Tilvorn uses them: one RemoteDesktop session with
the pointer and a monitor's screen cast (cursor as metadata), started; then pointer steps through it.
Measures what the portal grants, so that the tests can hold the desktop to it.

usage: portal_probe.py [--frame FILE.png] STEP...   with STEP = move:X,Y | click:X,Y | sleep:S
X,Y are the stream's coordinates, as NotifyPointerMotionAbsolute takes them.
Prints "granted devices=D size=W,H position=X,Y node=N" and, with --frame, "frame WxH", or
"refused code=C" and exits 3.
"""
import argparse
import os
import subprocess
import sys
import time

# The shared module is read from the source tree, which the tests leave as they found it.
sys.dont_write_bytecode = True
from portal_client import GLib, PATH, PORTAL, RD, SC, bus, close_session, create_session, request

POINTER = 2
MONITOR = 1
CURSOR_AS_METADATA = 4
BTN_LEFT = 272

def say(*words):
    print('[portal %.3f]' % time.monotonic(), *words, flush=True)


def pointer(method, fmt, args):
    bus.call_sync(PORTAL, PATH, RD, method, GLib.Variant(fmt, args), None, 0, 5000, None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--frame')
    parser.add_argument('steps', nargs='*')
    options = parser.parse_args()
    session = create_session()
    request(RD, 'SelectDevices', '(oa{sv})', [session, {'types': GLib.Variant('u', POINTER)}])
    request(SC, 'SelectSources', '(oa{sv})', [session, {
        'types': GLib.Variant('u', MONITOR), 'cursor_mode': GLib.Variant('u', CURSOR_AS_METADATA)}])
    code, results = request(RD, 'Start', '(osa{sv})', [session, '', {}])
    if code != 0:
        say('refused code=%s' % code)
        sys.exit(3)
    node, stream = results['streams'][0]
    say('granted devices=%d size=%d,%d position=%d,%d node=%d' %
        ((results.get('devices', 0),) + tuple(stream.get('size', (0, 0))) +
         tuple(stream.get('position', (0, 0))) + (node,)))
    if options.frame:
        reply, fds = bus.call_with_unix_fd_list_sync(PORTAL, PATH, SC, 'OpenPipeWireRemote',
                                                     GLib.Variant('(oa{sv})', (session, {})),
                                                     GLib.VariantType('(h)'), 0, 5000, None, None)
        fd = fds.get(reply.unpack()[0])
        subprocess.run(['gst-launch-1.0', '-q', 'pipewiresrc', 'fd=%d' % fd, 'path=%d' % node,
                        'num-buffers=1', 'always-copy=true', '!', 'videoconvert', '!', 'pngenc', '!',
                        'filesink', 'location=' + options.frame], pass_fds=[fd], check=True, timeout=20)
        os.close(fd)
        size = subprocess.run(['identify', '-format', '%wx%h', options.frame], capture_output=True,
                              text=True, check=True).stdout
        say('frame', size)
    for step in options.steps:
        what, _, argument = step.partition(':')
        if what in ('move', 'click'):
            x, y = map(float, argument.split(','))
            pointer('NotifyPointerMotionAbsolute', '(oa{sv}udd)', (session, {}, node, x, y))
            if what == 'click':
                time.sleep(0.03)
                pointer('NotifyPointerButton', '(oa{sv}iu)', (session, {}, BTN_LEFT, 1))
                pointer('NotifyPointerButton', '(oa{sv}iu)', (session, {}, BTN_LEFT, 0))
            say(what, x, y)
        elif what == 'sleep':
            time.sleep(float(argument))
        else:
            raise SystemExit('no step ' + step)
    close_session(session)


if __name__ == '__main__':
    main()
