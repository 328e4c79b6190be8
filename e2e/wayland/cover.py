#!/usr/bin/python3
"""Another program's window that comes over the game for a while, as a chat window or a message
that pops up would: a plain grey window of its own on the Wayland desktop, which the desktop
places (where mutter's center-new-windows puts it, over the middle of a maximised browser).

usage: cover.py WIDTH HEIGHT SECONDS
  prints "ready" once it can show; on SIGUSR1 shows the window, WIDTH x HEIGHT in the desktop's
  pixels, prints "shown T" once it has been drawn, and after SECONDS takes it away and prints
  "gone T", then ends. Every button pressed on it prints "button X Y KIND T": a click that landed
  on the cover. T is the time of day in seconds since the local midnight, as the browser's log
  stamps its lines, so that the two can be set side by side.
"""
import signal
import sys
import time

import gi
gi.require_version('Gdk', '3.0')
gi.require_version('Gtk', '3.0')
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def say(*words):
    print(*words, flush=True)


def time_of_day():
    now = time.time()
    local = time.localtime(now)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + now % 1


def main(width, height, seconds):
    window = Gtk.Window(title='A window over the game')
    window.set_default_size(width, height)
    window.set_resizable(False)
    window.add_events(Gdk.EventMask.BUTTON_PRESS_MASK)
    window.connect('button-press-event', lambda _w, event: say('button %d %d %s %.3f' % (event.x, event.y, event.type.value_nick, time_of_day())))
    shown = {'said': False}

    def on_painted(_clock):
        # The first frame drawn has gone to the desktop.
        if not shown['said']:
            shown['said'] = True
            say('shown %.3f' % time_of_day())
            GLib.timeout_add(int(seconds * 1000), go)

    def go():
        window.hide()
        say('gone %.3f' % time_of_day())
        # A press that was on its way still reaches the window's log before the end.
        GLib.timeout_add(500, Gtk.main_quit)
        return False

    def show():
        window.show_all()
        return GLib.SOURCE_REMOVE

    window.connect('realize', lambda _w: window.get_window().get_frame_clock().connect('after-paint', on_painted))
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGUSR1, show)
    say('ready')
    Gtk.main()


if __name__ == '__main__':
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]))
