#!/usr/bin/env bash
# Runs a command against Wine on a private virtual display, or on the user's own:
#   scripts/with-wine-display.sh [--dpi N] <width>x<height> -- <command...>
#   scripts/with-wine-display.sh [--dpi N] own -- <command...>      the display in $DISPLAY
# Starts Xvfb on a free display through scripts/with-display.sh (unless told to use the own one),
# makes a fresh Wine prefix in a temporary folder, and runs the command with DISPLAY, WINEPREFIX and
# WINEDEBUG exported. With --dpi, the prefix's screen has N dots per inch (96 is 100 %, 144 is
# 150 %) before the command starts. Exits with the command's status. On exit it ends only what it
# started: that prefix's wineserver, and then with-display.sh ends the Xvfb it launched.
set -euo pipefail

usage() { echo "usage: $0 [--dpi N] <width>x<height>|own -- <command...>" >&2; exit 2; }
dpi=""
if [[ "${1:-}" == --dpi ]]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] && ((${2} >= 48 && ${2} <= 960)) || usage
  dpi=$2
  shift 2
fi
[[ $# -ge 3 && ( "$1" =~ ^[0-9]+x[0-9]+$ || "$1" == own ) && "$2" == "--" ]] || usage
[[ "$1" != own || -n "${DISPLAY:-}" ]] || { echo "$0: no display in \$DISPLAY" >&2; exit 2; }
if [[ "$1" != own ]]; then
  screen_size=$1
  shift 2
  exec bash "$(dirname "$0")/with-display.sh" "$screen_size" -- bash "$0" ${dpi:+--dpi "$dpi"} own -- "$@"
fi
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/tilvorn-wine.XXXXXX")
prefix_made=""

cleanup() {
  if [[ -n "$prefix_made" ]]; then
    WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX="$work/prefix" wineserver -w >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No Mono or Gecko install prompts, and no menu entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

# Chinese text needs the replacements; a crash must exit instead of opening a dialog; with no
# window manager, unmanaged windows keep the places the program gives them.
cat >"$work/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"SimSun"="WenQuanYi Micro Hei"
"NSimSun"="WenQuanYi Micro Hei"
"SimHei"="WenQuanYi Micro Hei"
"Microsoft YaHei"="WenQuanYi Micro Hei"
"Microsoft YaHei UI"="WenQuanYi Micro Hei"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
if [[ -n "$dpi" ]]; then
  { echo; bash "$(dirname "$0")/wine-dpi-keys.sh" "$dpi"; } >>"$work/settings.reg"
fi

# A persistent server, started before anything else, so that Wine's background services never
# inherit the command's output: otherwise captured output waits on them after the program ends.
mkdir "$WINEPREFIX"
prefix_made=1
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
wine regedit /S "$(winepath -w "$work/settings.reg")" </dev/null >/dev/null 2>&1
if [[ -n "$dpi" ]]; then
  # Processes started from here on read the new DPI, but the desktop and the services that
  # wineboot started have read the old one: they start again with a new server.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wineserver -p </dev/null >/dev/null 2>&1
fi
wine wineboot </dev/null >/dev/null 2>&1

status=0
"$@" || status=$?
exit "$status"
