#!/usr/bin/env bash
# Shows build/windows/Tilvorn.exe on a virtual screen of 1024 x 768 pixels at 96 DPI and saves a
# picture of its main window, frame included, as a user would see it:
#   scripts/screenshot-main-window.sh [--dpi N] [output.png]    (default: build/screenshots/main-window.png)
# With --dpi the screen has N dots per inch, and its size grows with it.
set -euo pipefail
cd "$(dirname "$0")/.."
dpi=96
dpi_option=()
if [[ "${1:-}" == --dpi ]]; then
  dpi=${2:?"--dpi needs a number"}
  dpi_option=(--dpi "$dpi")
  shift 2
fi
output=${1:-build/screenshots/main-window.png}
mkdir -p "$(dirname "$output")"
screen="$((1024 * dpi / 96))x$((768 * dpi / 96))"

# The program is left running; the harness ends it with the rest of its Wine prefix.
exec scripts/with-wine-display.sh "${dpi_option[@]}" "$screen" -- bash -c '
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
