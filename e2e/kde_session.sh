#!/usr/bin/env bash
# A private headless KDE Plasma session on Wayland, for the GlobalShortcuts test: its own session
# bus, its own runtime folder, PipeWire with WirePlumber, kwin_wayland on a 1280 x 800 virtual
# output (it hosts the global shortcuts daemon, org.kde.kglobalaccel, itself) and the desktop
# portals with their KDE backend. Runs a command in it and ends every process of it.
#   kde_session.sh <log folder> -- <command> [<argument>...]
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR, XDG_CONFIG_HOME (where kglobalaccel keeps
# kglobalshortcutsrc), the session bus and no DISPLAY; the session's logs go to the log folder (the
# bus's own in bus.log), the command's standard error stays its own. What the desktop asks xdg-open
# to open (the KDE backend opens its shortcut settings that way) is written to opened.log there.
# Exits with the command's exit code, 77 when the KDE packages are not installed
# (scripts/install-deps.sh --kde), or 90-93 when the session did not come up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

kwin=/usr/bin/kwin_wayland
portal_kde=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
portal=/usr/libexec/xdg-desktop-portal

if [[ "${1:-}" != --inner ]]; then
  logs=${1:-}
  [[ -n "$logs" && "${2:-}" == -- ]] || { echo "usage: $0 <log folder> -- <command>..." >&2; exit 2; }
  shift 2
  for program in "$kwin" "$portal_kde" "$portal" pipewire wireplumber dbus-run-session gdbus; do
    command -v "$program" >/dev/null || { echo "kde_session.sh: no $program (scripts/install-deps.sh --kde)" >&2; exit 77; }
  done
  mkdir -p "$logs"
  logs=$(cd "$logs" && pwd)
  # The runtime folder holds sockets, whose paths must stay short: under /tmp, not the build tree.
  home=$(mktemp -d /tmp/tilvorn-kde.XXXXXX)
  chmod 700 "$home"
  mkdir -m 700 "$home/run" "$home/bin"
  # The packaged kwin_wayland carries a file capability (cap_sys_resource) that an unprivileged
  # or containerised start refuses; a plain copy runs the same program without it.
  cp "$kwin" "$home/bin/kwin_wayland"
  # xdg-open as the desktop would run it, writing down what it was asked to open.
  printf '#!/bin/sh\necho "$*" >>"%s/opened.log"\n' "$logs" >"$home/bin/xdg-open"
  chmod +x "$home/bin/xdg-open"
  status=0
  env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u XAUTHORITY \
    PATH="$home/bin:$PATH" \
    HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
    XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true \
    NO_AT_BRIDGE=1 QT_LOGGING_RULES='xdp-kde-*.debug=true' \
    KDE_SESSION_LOGS="$logs" KDE_SESSION_KWIN="$home/bin/kwin_wayland" \
    dbus-run-session -- bash "$0" --inner "$@" 3>&2 2>>"$logs/bus.log" || status=$?
  rm -rf "$home"
  exit "$status"
fi
shift

logs=$KDE_SESSION_LOGS
session_name=kde
source "$here/desktop_session.sh"

start pipewire pipewire
wait_socket "$XDG_RUNTIME_DIR/pipewire-0" || { say "no PipeWire socket"; exit 90; }
start wireplumber wireplumber
start kwin "$KDE_SESSION_KWIN" --virtual --no-lockscreen --socket wayland-0 --width 1280 --height 800
wait_socket "$XDG_RUNTIME_DIR/wayland-0" || { say "no Wayland socket"; exit 91; }
gdbus wait --session --timeout 20 org.kde.KWin >/dev/null || { say "kwin did not come up"; exit 91; }
gdbus wait --session --timeout 20 org.kde.kglobalaccel >/dev/null || { say "no kglobalaccel in kwin"; exit 91; }
export WAYLAND_DISPLAY=wayland-0
start portal-kde "$portal_kde"
gdbus wait --session --timeout 20 org.freedesktop.impl.portal.desktop.kde >/dev/null || exit 93
start portal "$portal"
gdbus wait --session --timeout 20 org.freedesktop.portal.Desktop >/dev/null || exit 93
say "up: kwin, PipeWire and the portals on $DBUS_SESSION_BUS_ADDRESS"

run_session_command "$@"
