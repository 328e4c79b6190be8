#!/usr/bin/env bash
# The tool's main job: builds Tilvorn.exe and runs it under Wine.
#   scripts/tilvorn.sh              on your own display ($DISPLAY) with your Wine prefix, until you
#                                   close its window; exits with the program's exit code
#   scripts/tilvorn.sh --virtual    on a private 1024 x 768 virtual display: starts the program, saves
#                                   a screenshot in build/windows/tilvorn-screen.png, closes the window
#                                   as a user would and prints the exit code (0)
# Without a display, --virtual is taken.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=own
[[ "${1:-}" == "--virtual" || -z "${DISPLAY:-}" ]] && mode=virtual

scripts/install-deps.sh --wine >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target Tilvorn tilvorn_desk_tool >/dev/null

if [[ "$mode" == own ]]; then
  exec wine build/windows/Tilvorn.exe
fi

# Inside the virtual display: start, look, close, report.
scripts/with-wine-display.sh 1024x768 -- bash -c '
  set -euo pipefail
  desk() { wine build/windows/shell/tests/tilvorn_desk_tool.exe "$@" </dev/null | tr -d "\r"; }
  wine build/windows/Tilvorn.exe </dev/null >/dev/null 2>&1 &
  tilvorn=$!
  desk wait-window Tilvorn 30 >/dev/null || { echo "Tilvorn did not show its window" >&2; exit 1; }
  desk hotkeys
  import -window root build/windows/tilvorn-screen.png
  echo "screenshot: build/windows/tilvorn-screen.png"
  desk close Tilvorn
  code=0
  wait "$tilvorn" || code=$?
  echo "Tilvorn exited with code $code"
  exit "$code"
'
