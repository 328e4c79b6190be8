#!/usr/bin/python3
"""The desktop's side of the Wayland tests: what a person at the screen does, done through mutter's
own org.gnome.Mutter.RemoteDesktop and ScreenCast D-Bus API, which asks nobody.

usage: desk.py STEP...   the steps run in order on one mutter session:
  shot:FILE              the screen as FILE (.png, or .ppm for tilvorn_page_pixels)
  move:X,Y | click:X,Y   the pointer to X,Y of the screen (frame pixels), a left click there
  dialog:ANSWER[:SECS]   waits for the desktop's consent dialog and answers it as a person does:
                         share (switch on "Allow remote interaction", check it is on, press Share),
                         share-without-interaction (press Share with the switch left off) or cancel;
                         checks the dialog is gone. Exit 4 when it did not show or would not go.
  key:K[+K...]           a key or chord: return, escape, a digit, ctrl+a, ctrl+plus, ctrl+minus, ctrl+0
  scale:S                the virtual monitor's scale (1, 1.25, 1.5, 2), through DisplayConfig
  state                  prints the monitor's mode, scale and logical size
  peers                  prints the pids of every other peer of the session bus
  sleep:S
Lines on standard output say what each step saw, for the test's log.
"""
import os
import re
import subprocess
import sys
import time

import gi
gi.require_version('Gio', '2.0')
gi.require_version('Gst', '1.0')
gi.require_version('GstApp', '1.0')
from gi.repository import Gio, GLib, Gst, GstApp  # noqa: F401 (GstApp gives appsink its methods)

MUTTER_RD = 'org.gnome.Mutter.RemoteDesktop'
MUTTER_SC = 'org.gnome.Mutter.ScreenCast'
RD_SESSION = 'org.gnome.Mutter.RemoteDesktop.Session'
BTN_LEFT = 272
# The keys a person presses here, as X keysyms: Return (a message box's OK), Escape, Ctrl with plus,
# minus or 0 for a browser's zoom, and Ctrl+A and the digits for a pause typed into Tilvorn's box.
KEYSYMS = {'shift': 0xffe1, 'return': 0xff0d, 'escape': 0xff1b, 'ctrl': 0xffe3, 'plus': 0x2b, 'minus': 0x2d,
           'a': 0x61, **{str(digit): 0x30 + digit for digit in range(10)}}

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def say(*words):
    print('[desk %.3f]' % time.monotonic(), *words, flush=True)


def call(name, path, iface, method, fmt=None, args=None, rtype=None, timeout_ms=10000):
    return bus.call_sync(name, path, iface, method, GLib.Variant(fmt, args) if fmt else None,
                         GLib.VariantType(rtype) if rtype else None, 0, timeout_ms, None).unpack()


class Screen:
    """One mutter remote desktop session with a stream of the whole monitor."""

    def __init__(self):
        self.rd, = call(MUTTER_RD, '/org/gnome/Mutter/RemoteDesktop', MUTTER_RD, 'CreateSession',
                        rtype='(o)')
        session_id = call(MUTTER_RD, self.rd, 'org.freedesktop.DBus.Properties', 'Get', '(ss)',
                          (RD_SESSION, 'SessionId'))[0]
        sc, = call(MUTTER_SC, '/org/gnome/Mutter/ScreenCast', MUTTER_SC, 'CreateSession', '(a{sv})',
                   ({'remote-desktop-session-id': GLib.Variant('s', session_id)},), '(o)')
        # The pointer is drawn into the frames (cursor mode 1), so screenshots show where it is.
        self.stream, = call(MUTTER_SC, sc, 'org.gnome.Mutter.ScreenCast.Session', 'RecordMonitor',
                            '(sa{sv})', ('', {'cursor-mode': GLib.Variant('u', 1)}), '(o)')
        found = {}
        loop = GLib.MainLoop()

        def added(_c, _s, _p, _i, _sig, params):
            found['node'] = params.unpack()[0]
            loop.quit()
        bus.signal_subscribe(MUTTER_SC, 'org.gnome.Mutter.ScreenCast.Stream', 'PipeWireStreamAdded',
                             self.stream, None, 0, added)
        call(MUTTER_RD, self.rd, RD_SESSION, 'Start')
        GLib.timeout_add_seconds(10, loop.quit)
        loop.run()
        if 'node' not in found:
            raise SystemExit('mutter gave no PipeWire stream for its own session')
        self.node = found['node']
        self.keyboard_used = False
        self.pipeline = None

    def stop(self):
        if self.pipeline is not None:
            self.pipeline.set_state(Gst.State.NULL)
        call(MUTTER_RD, self.rd, RD_SESSION, 'Stop')

    def rd_call(self, method, fmt, args):
        call(MUTTER_RD, self.rd, RD_SESSION, method, fmt, args)

    def move(self, x, y):
        # Motion is in the stream's coordinates, which are the frame's pixels (see
        # wayland-findings: they are so at fractional scales too).
        self.rd_call('NotifyPointerMotionAbsolute', '(sdd)', (self.stream, float(x), float(y)))

    def click(self, x, y):
        self.move(x, y)
        # A press sent at once after a motion is sometimes lost.
        time.sleep(0.05)
        self.rd_call('NotifyPointerButton', '(ib)', (BTN_LEFT, True))
        # A person's button stays down for a moment.
        time.sleep(0.05)
        self.rd_call('NotifyPointerButton', '(ib)', (BTN_LEFT, False))

    def keys(self, names):
        """Presses the keys in order and lets them go in reverse, as a chord."""
        keysyms = [KEYSYMS[name] for name in names]
        if not self.keyboard_used:
            # The first key of a new session's virtual keyboard is lost (measured: a lone Ctrl+plus
            # never zoomed, a second one did), so a Shift alone goes first.
            self.rd_call('NotifyKeyboardKeysym', '(ub)', (KEYSYMS['shift'], True))
            self.rd_call('NotifyKeyboardKeysym', '(ub)', (KEYSYMS['shift'], False))
            time.sleep(0.2)
            self.keyboard_used = True
        for keysym in keysyms:
            self.rd_call('NotifyKeyboardKeysym', '(ub)', (keysym, True))
        for keysym in reversed(keysyms):
            self.rd_call('NotifyKeyboardKeysym', '(ub)', (keysym, False))

    def frame(self):
        """The screen now, as (width, height, RGB bytes): the stream's latest frame. The stream
        sends a frame only when the screen changes, so the last one kept is the screen; a short
        wait first takes in one that is on its way after a click."""
        if self.pipeline is None:
            Gst.init(None)
            self.pipeline = Gst.parse_launch(
                'pipewiresrc path=%d always-copy=true ! videoconvert ! video/x-raw,format=RGB ! '
                'appsink name=frames max-buffers=1 drop=true sync=false' % self.node)
            self.frames = self.pipeline.get_by_name('frames')
            self.pipeline.set_state(Gst.State.PLAYING)
            self.latest = self._next_frame(10 * Gst.SECOND)
            if self.latest is None:
                raise SystemExit('no frame from mutter\'s stream in 10 s')
        fresher = self._next_frame(150 * Gst.MSECOND)
        while fresher is not None:
            self.latest = fresher
            fresher = self._next_frame(0)
        return self.latest

    def _next_frame(self, timeout):
        sample = self.frames.try_pull_sample(timeout)
        if sample is None:
            return None
        caps = sample.get_caps().get_structure(0)
        width, height = caps.get_value('width'), caps.get_value('height')
        buffer = sample.get_buffer()
        ok, mapped = buffer.map(Gst.MapFlags.READ)
        try:
            data = bytes(mapped.data)
        finally:
            buffer.unmap(mapped)
        stride = len(data) // height
        if stride != width * 3:
            data = b''.join(data[y * stride:y * stride + width * 3] for y in range(height))
        return width, height, data


def write_picture(path, frame):
    """The frame as a PPM, or through ImageMagick as a PNG."""
    width, height, pixels = frame
    ppm = b'P6\n%d %d\n255\n' % (width, height) + pixels
    if path.endswith('.ppm'):
        with open(path, 'wb') as out:
            out.write(ppm)
    else:
        subprocess.run(['convert', 'ppm:-', path], input=ppm, check=True, timeout=20)


# The desktop's accent blue (#3584e4) fills the Share button and the switch when it is on; hovered,
# they are a little lighter.
def is_accent(pixels, width, x, y):
    r, g, b = pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
    return r < 110 and 115 < g < 170 and b > 200


ACCENT = re.compile(rb'\x35\x84\xe4')


def find_share(frame):
    """The Share button's centre and the scale the dialog is drawn at, or None: the top-most band
    of accent-blue pixels, which at 100 % is 82 x 34 px."""
    width, height, pixels = frame
    points = [(m.start() // 3 % width, m.start() // 3 // width) for m in ACCENT.finditer(pixels)
              if m.start() % 3 == 0]
    if len(points) < 400:
        return None
    top = min(y for _, y in points)
    band = [(x, y) for x, y in points if y < top + 60]
    xs = [x for x, _ in band]
    ys = [y for _, y in band]
    button_height = max(ys) - min(ys) + 1
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, button_height / 34.0


def accent_near(frame, x, y, half_width, half_height):
    width, height, pixels = frame
    return sum(1 for yy in range(int(y - half_height), int(y + half_height))
               for xx in range(int(x - half_width), int(x + half_width))
               if 0 <= xx < width and 0 <= yy < height and is_accent(pixels, width, xx, yy))


def switch_lit(screen, x, y, scale, seconds):
    """Whether the switch shows on within the time: it slides over for half a second after a
    click, later on a busy machine; a click may also be lost, and another click then goes only
    after that time, so that one toggle is never taken back by the next."""
    deadline = time.monotonic() + seconds
    while True:
        lit = accent_near(screen.frame(), x, y, 25 * scale, 12 * scale)
        if lit > 200 * scale * scale or time.monotonic() > deadline:
            return lit
        time.sleep(0.1)


def answer_dialog(screen, answer, seconds):
    started = time.monotonic()
    while True:
        share = find_share(screen.frame())
        if share:
            break
        if time.monotonic() - started > seconds:
            say('no consent dialog within', seconds, 's')
            return False
        time.sleep(0.1)
    share_x, share_y, scale = share
    say('dialog seen after %.2f s: Share at %.0f,%.0f, drawn at %.2f' %
        (time.monotonic() - started, share_x, share_y, scale))
    # xdp-gnome 43 lays the dialog out so: the switch 24 px left of Share's centre and 199 px
    # below it, Cancel 423 px left of it, in the dialog's own pixels.
    switch_x, switch_y = share_x - 24 * scale, share_y + 199 * scale
    if answer == 'share':
        for attempt in range(3):
            screen.click(switch_x, switch_y)
            lit = switch_lit(screen, switch_x, switch_y, scale, 5)
            say('switch clicked (%d): %d accent px around it' % (attempt + 1, lit))
            if lit > 200 * scale * scale:
                break
        else:
            say('"Allow remote interaction" would not switch on')
            return False
    elif answer == 'share-without-interaction':
        lit = accent_near(screen.frame(), switch_x, switch_y, 25 * scale, 12 * scale)
        say('switch left as it is: %d accent px around it' % lit)
        if lit > 200 * scale * scale:
            say('"Allow remote interaction" was on already')
            return False
    button = (share_x - 423 * scale, share_y) if answer == 'cancel' else (share_x, share_y)
    name = 'Cancel' if answer == 'cancel' else 'Share'
    # A press may be lost too: pressed again only while the dialog is still there after 5 s.
    for attempt in range(3):
        screen.click(*button)
        say('pressed %s (%d)' % (name, attempt + 1))
        deadline = time.monotonic() + 5
        while find_share(screen.frame()) and time.monotonic() < deadline:
            time.sleep(0.1)
        if not find_share(screen.frame()):
            break
    else:
        say('the dialog is still there')
        return False
    say('the dialog is gone')
    return True


DISPLAY_CONFIG = ('org.gnome.Mutter.DisplayConfig', '/org/gnome/Mutter/DisplayConfig',
                  'org.gnome.Mutter.DisplayConfig')


def display_state():
    serial, monitors, logical, props = call(*DISPLAY_CONFIG, 'GetCurrentState',
                                            rtype='(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})')
    return serial, monitors, logical


def set_scale(scale):
    serial, monitors, logical = display_state()
    (connector, *_), modes, _ = monitors[0]
    current = next(m for m in modes if m[6].get('is-current'))
    supported = current[5]
    if not any(abs(s - scale) < 0.01 for s in supported):
        raise SystemExit('scale %s is not offered for %s; offered: %s' % (scale, current[0], supported))
    exact = min(supported, key=lambda s: abs(s - scale))
    call(*DISPLAY_CONFIG, 'ApplyMonitorsConfig', '(uua(iiduba(ssa{sv}))a{sv})',
         (serial, 1, [(0, 0, exact, 0, True, [(connector, current[0], {})])], {}))
    say('monitor %s mode %s at scale %r' % (connector, current[0], exact))


def print_state():
    _, monitors, logical = display_state()
    for (connector, *_), modes, _ in monitors:
        current = next(m for m in modes if m[6].get('is-current'))
        say('monitor', connector, 'mode', current[0], 'scales offered', current[5])
    for x, y, scale, _, primary, monitors_of, _ in logical:
        say('logical monitor at %d,%d scale %r' % (x, y, scale))


def bus_peers():
    me = os.getpid()
    pids = set()
    names = call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'ListNames')[0]
    for name in names:
        if name.startswith(':'):
            try:
                pids.add(call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                              'GetConnectionUnixProcessID', '(s)', (name,))[0])
            except GLib.Error:
                pass  # gone meanwhile
    pids.discard(me)
    print(' '.join(str(p) for p in sorted(pids)))


def main(steps):
    screen = None
    for step in steps:
        what, _, argument = step.partition(':')
        if what in ('peers', 'state', 'scale', 'sleep'):
            {'peers': lambda: bus_peers(), 'state': print_state,
             'scale': lambda: set_scale(float(argument)),
             'sleep': lambda: time.sleep(float(argument))}[what]()
            continue
        screen = screen or Screen()
        if what == 'shot':
            write_picture(argument, screen.frame())
            say('screenshot', argument)
        elif what in ('move', 'click'):
            x, y = map(float, argument.split(','))
            getattr(screen, what)(x, y)
            say(what, x, y)
        elif what == 'key':
            screen.keys(argument.split('+'))
            say('key', argument)
        elif what == 'dialog':
            answer, _, seconds = argument.partition(':')
            if answer not in ('share', 'share-without-interaction', 'cancel'):
                raise SystemExit('no dialog answer ' + answer)
            if not answer_dialog(screen, answer, float(seconds or 30)):
                screen.stop()
                sys.exit(4)
        else:
            raise SystemExit('no step ' + step)
    if screen:
        screen.stop()


if __name__ == '__main__':
    main(sys.argv[1:])
