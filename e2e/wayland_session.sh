#!/usr/bin/env bash
# A private headless GNOME session on Wayland, for the Wayland tests: its own session bus, its own
# runtime folder, PipeWire with WirePlumber, mutter on a 1280 x 800 virtual monitor and the
# desktop portals with their GNOME backend. Runs a command in it and ends every process of it.
#   wayland_session.sh [--scale S] <log folder> -- <command> [<argument>...]
# --scale sets the virtual monitor's scale (the desktop's fractional scaling, for S not whole).
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR, the session bus and no DISPLAY; the session's
# logs go to the log folder (the bus's own in bus.log), the command's standard error stays its own. Exits with the command's exit code, or 90-93 when the session did not
# come up. Many sessions may run on one machine at once: each has its own runtime folder, so its
# own wayland-0 socket, PipeWire and bus.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
desk=(/usr/bin/python3 "$here/wayland/desk.py")

if [[ "${1:-}" != --inner ]]; then
  scale=1
  if [[ "${1:-}" == --scale ]]; then
    scale=$2
    shift 2
  fi
  logs=$1
  [[ "${2:-}" == -- ]] || { echo "usage: $0 [--scale S] <log folder> -- <command>..." >&2; exit 2; }
  shift 2
  mkdir -p "$logs"
  logs=$(cd "$logs" && pwd)
  # The runtime folder holds sockets, whose paths must stay short: under /tmp, not the build tree.
  home=$(mktemp -d /tmp/tilvorn-wayland.XXXXXX)
  chmod 700 "$home"
  mkdir -m 700 "$home/run"
  status=0
  env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u XAUTHORITY \
    HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland \
    NO_AT_BRIDGE=1 GTK_A11Y=none GSETTINGS_BACKEND=keyfile \
    WAYLAND_SESSION_LOGS="$logs" WAYLAND_SESSION_SCALE="$scale" \
    dbus-run-session -- bash "$0" --inner "$@" 3>&2 2>>"$logs/bus.log" || status=$?
  rm -rf "$home"
  exit "$status"
fi
shift

logs=$WAYLAND_SESSION_LOGS
session_name=wayland
source "$here/desktop_session.sh"

# Fractional scales are an experiment in mutter 43; the setting has to be there when it starts.
if [[ "$WAYLAND_SESSION_SCALE" != 1 ]]; then
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  printf "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n" \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
fi

start pipewire pipewire
wait_socket "$XDG_RUNTIME_DIR/pipewire-0" || { say "no PipeWire socket"; exit 90; }
start wireplumber wireplumber
start mutter mutter --headless --wayland --no-x11 --virtual-monitor 1280x800
gdbus wait --session --timeout 20 org.gnome.Mutter.ScreenCast >/dev/null || { say "mutter did not come up"; exit 91; }
gdbus wait --session --timeout 20 org.gnome.Mutter.RemoteDesktop >/dev/null || exit 91
wait_socket "$XDG_RUNTIME_DIR/wayland-0" || { say "no Wayland socket"; exit 91; }
export WAYLAND_DISPLAY=wayland-0
if [[ "$WAYLAND_SESSION_SCALE" != 1 ]]; then
  "${desk[@]}" scale:"$WAYLAND_SESSION_SCALE" >>"$logs/session.log" 2>&1 || { say "no scale $WAYLAND_SESSION_SCALE"; exit 92; }
fi
start portal-gnome /usr/libexec/xdg-desktop-portal-gnome
gdbus wait --session --timeout 20 org.freedesktop.impl.portal.desktop.gnome >/dev/null || exit 93
start portal /usr/libexec/xdg-desktop-portal
gdbus wait --session --timeout 20 org.freedesktop.portal.Desktop >/dev/null || exit 93
say "up: mutter, PipeWire and the portals on $DBUS_SESSION_BUS_ADDRESS"
# What the test may want to end on its own: the portal's GNOME backend (the share stopped).
export WAYLAND_SESSION_PORTAL_GNOME_PID=${started[3]}

run_session_command "$@"
