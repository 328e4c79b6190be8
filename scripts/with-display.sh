#!/usr/bin/env bash
# Runs a command on a private virtual display of its own:
#   scripts/with-display.sh <width>x<height> -- <command...>
# Starts Xvfb on a free display, runs the command with DISPLAY exported (and XVFB_PID, the server's
# process, whose CPU time a benchmark may read) and exits with its status.
# On exit it ends only the Xvfb it launched.
set -euo pipefail

usage() { echo "usage: $0 <width>x<height> -- <command...>" >&2; exit 2; }
[[ $# -ge 3 && "$1" =~ ^[0-9]+x[0-9]+$ && "$2" == "--" ]] || usage
screen_size=$1
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/tilvorn-display.XXXXXX")
xvfb_pid=""

cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a display number that is free and reports it through -displayfd, so two runs on one
# machine never race for the same number.
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XVFB_PID=$xvfb_pid

status=0
"$@" || status=$?
exit "$status"
