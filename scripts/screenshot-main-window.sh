#!/usr/bin/env bash
# Shows build/windows/Tilvorn.exe on a 1024 x 768 virtual screen and saves a picture of its main
# window, frame included, as a user would see it:
#   scripts/screenshot-main-window.sh [output.png]    (default: build/screenshots/main-window.png)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-build/screenshots/main-window.png}
mkdir -p "$(dirname "$output")"

# The program is left running; the harness ends it with the rest of its Wine prefix.
exec scripts/with-wine-display.sh 1024x768 -- bash -c '
  wine build/windows/Tilvorn.exe </dev/null >/dev/null 2>&1 &
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "^Tilvorn$" 2>/dev/null | head -n1) && [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || { echo "the main window did not appear" >&2; exit 1; }
  sleep 0.5  # let the first paint finish
  import -window "$window" "$1"
' screenshot "$output"
