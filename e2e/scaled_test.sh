#!/usr/bin/env bash
# The program at another display scale or browser zoom, in a Wine prefix at one DPI on a virtual
# screen of its own, large enough for the page at its scale and Tilvorn's window beside it:
#   scaled_test.sh <dpi> <width>x<height> <page scale>... -- <Tilvorn.exe> <desk tool>
#                  <TilvornBoard.exe> <core player .exe> <shell tests .exe> <program tests .exe>
# At a DPI other than 96 it first runs the main window's tests at that DPI (its size, places,
# font, icons and picture, and that every text fits its control) and the tests of the display's
# DPI as the program reads it. Then, for each page scale, it
# plays the practice board drawn at that scale on the display of scale dpi / 96 (play_test.sh's
# plays-at-scale). Leaves its output in play-test-output/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/output_folder.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -ge 10 ]] || { echo "usage: $0 <dpi> <width>x<height> <page scale>... -- <six programs>" >&2; exit 2; }
  exec "$here/../scripts/with-wine-display.sh" --dpi "$1" "$2" -- bash "$0" --inside "$@"
fi
shift
dpi=$1
shift 2
scales=()
while [[ "$1" != -- ]]; do
  scales+=("$1")
  shift
done
shift
programs=("$1" "$2" "$3" "$4")
shell_tests=$5
program_tests=$6
display_scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')

if ((dpi != 96)); then
  out=$(output_folder "play-test-output/window-at-$dpi-dpi")
  rm -rf "$out"
  mkdir -p "$out"
  # run_tests <test program> <filter>: its output in $out/<test program's name>.out.
  run_tests() {
    local log
    log="$out/$(basename "$1" .exe).out"
    if ! wine "$1" --gtest_filter="$2" </dev/null >"$log" 2>&1; then
      tr -d '\r' <"$log" | grep -v '^\[ *\(OK\|RUN\) ' >&2
      echo "FAIL: $(basename "$1") at $dpi DPI" >&2
      exit 1
    fi
    echo "$(basename "$1") passed at $dpi DPI: $2"
  }
  run_tests "$shell_tests" 'ScaledWindowTest.*:ControlsTest.TextsFitTheirControls'
  run_tests "$program_tests" 'DisplayDpi.*'
fi

for scale in "${scales[@]}"; do
  bash "$here/play_test.sh" plays-at-scale "${programs[@]}" "$scale" "$display_scale"
done
