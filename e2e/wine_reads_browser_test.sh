#!/usr/bin/env bash
# Tilvorn under Wine reads a real browser's page: Chromium shows the practice page on the X display
# in $DISPLAY, and the Wine prefix in $WINEPREFIX runs on that same display
# (scripts/with-wine-display.sh 1920x1200 gives both):
#   e2e/wine_reads_browser_test.sh <tilvorn_deal> <tilvorn_page_pixels> <tilvorn_page_reader_probe.exe>
#                                  [<colour>...]
# Wine's clicks never reach a native X window, so the program can only read here. For each case (the
# page's device pixel ratio, the prefix's DPI) the probe starts from the red dot's centre, found in a
# screenshot, as a start does from the pointer; it must find the origin that the screenshot shows,
# choose the page's scale, and read at every sample point the exact colour that the game's deal puts
# there, in the game's own colours. Every value that is not exact is reported with how far off it is.
# Each colour given (exact, the default, or e2e/browser.sh's p3 or generic-rgb) is a set of cases of
# its own, one after the other in the same prefix. With p3 or generic-rgb Chromium shows the page on
# a colour-managed display: the probe must find the board through the colours it learned from the
# screen, and each colour read must be the one the game's display profile predicts, within the
# tolerance measured for Chromium.
set -euo pipefail

deal_tool=$1
page_pixels=$2
probe=$3
out=$(mktemp -d "${TMPDIR:-/tmp}/tilvorn-wine-page.XXXXXX")
started=$(date +%s%N)

source "$(dirname "$0")/browser.sh"

browser=chromium
colours_to_read=("${@:4}")
((${#colours_to_read[@]})) || colours_to_read=(exact)

case_name=""
fail() {
  echo "FAIL${case_name:+ ($case_name)}: $*" >&2
  [[ -s "$out/probe.err" ]] && { echo "--- probe's errors"; tr -d '\r' <"$out/probe.err"; } >&2
  [[ -e "$out/browser.log" ]] && { echo "--- page log"; page_lines | tail -n 20; } >&2
  exit 1
}

# A Wine program that lasts the whole test keeps the prefix's desktop and services up, as Tilvorn
# itself keeps them on a user's desktop. Without one Wine ends them soon after the last program, and
# the next probe waits for them to start again (4 to 11 s measured here, one stall on RpcSs). It is
# a command prompt reading a pipe that this script holds open; closing the pipe ends it.
mkfifo "$out/keeper"
wine cmd /q <"$out/keeper" >/dev/null 2>&1 &
keeper_pid=$!
exec 4>"$out/keeper"

cleanup() {
  browser_stop
  exec 4>&-
  kill "$keeper_pid" 2>/dev/null || true
  wait "$keeper_pid" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT

ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

# The page's device pixel ratio and the prefix's DPI. A 100 % desktop with the page at 150 % zoom
# looks to the program like the page at a ratio of 1.5 on a 96 DPI display; a 150 % desktop, like
# the same page on a 144 DPI display, which the program tries first.
exact_cases=(
  "1 96"
  "1.5 96"
  "1.5 144"
)
colour_managed_cases=("1 96" "1.5 144")

# set_wine_dpi <dpi>: the prefix's display DPI. Every Wine process started afterwards reads it
# (measured with Wine 8.0: no server restart is needed for a new process).
set_wine_dpi() {
  { printf 'REGEDIT4\n\n'; bash "$(dirname "$0")/../scripts/wine-dpi-keys.sh" "$1"; } >"$out/dpi.reg"
  wine regedit /S "$(winepath -w "$out/dpi.reg")" </dev/null >/dev/null 2>&1 || fail "regedit refused the DPI"
}

# check_colours <expected file>: the probe's rows against the colours that tilvorn_deal --colours
# gives; prints a line per cell that differs by more than colour_within and the count of those that
# do not, and fails on such a difference.
check_colours() {
  awk -v within="$colour_within" '
    function hex(v) { return v < 0 ? "invalid" : sprintf("%02x%02x%02x", v % 256, int(v / 256) % 256, int(v / 65536) % 256) }
    function off(a, b,   s, d, worst) {
      if (a < 0 || b < 0) return 255
      for (s = 1; s <= 65536; s *= 256) {
        d = int(a / s) % 256 - int(b / s) % 256
        if (d < 0) d = -d
        if (d > worst) worst = d
      }
      return worst
    }
    NR == FNR { for (c = 1; c <= NF; ++c) want[FNR, c] = $c; next }
    $1 == "row" {
      ++rows
      if (NF != 25) { print "row " $2 " holds " NF - 2 " colours"; bad = 1; next }
      for (c = 1; c <= 23; ++c) {
        got = $(c + 2) + 0; expected = want[$2, c] + 0
        d = off(got, expected)
        if (d > worst) worst = d
        if (d <= within) { ++exact; continue }
        printf "cell %d %d expected %s got %s off by %d\n", c, $2, hex(expected), hex(got), d
      }
    }
    END {
      printf "%s %d of 345 worst %d\n", (within > 0 ? "within " within ":" : "exact"), exact, worst
      exit !(rows == 15 && !bad && exact == 345)
    }' "$1" <(tr -d '\r' <"$out/probe.out") >"$out/colours.txt" ||
    fail "the probe read other colours than the page's:$(printf '\n'; head -n 20 "$out/colours.txt")"
  tail -n1 "$out/colours.txt"
}

probe_value() { tr -d '\r' <"$out/probe.out" | awk -v key="$1" '$1 == key { $1 = ""; print substr($0, 2); exit }'; }

# read_case <ratio> <dpi>: the page at that device pixel ratio (Chromium started again when the
# ratio differs from the one shown), the prefix at that DPI, and the probe's reading of it.
read_case() {
  local ratio=$1 dpi=$2
  case_name="ratio $ratio at $dpi DPI${colour_profile:+ through $colour_profile}"
  seed=$(cksum <<<"wine-reads-browser-$ratio" | cut -d' ' -f1)
  if [[ "$ratio" != "$shown_ratio" ]]; then
    browser_stop
    browser_start chromium "$ratio" "seed=$seed"
    browser_wait_board 60
    cmp -s <("$deal_tool" --seed "$seed") <(page_lines deal | cut -d' ' -f3-) ||
      fail "the page dealt another board than game/ for seed $seed"
    locate_board 20
    shown_ratio=$ratio
    echo "chromium at $ratio${colour_profile:+ through $colour_profile}: board line $browser_startup_ms ms after the start;" \
      "dot $marked_x $marked_y, origin $origin_x $origin_y, scale $screen_scale on the screen"
  fi
  if ((dpi != wine_dpi)); then
    switched=$(date +%s%N)
    set_wine_dpi "$dpi"
    wine_dpi=$dpi
    echo "the prefix at $dpi DPI after $(ms_since "$switched") ms"
  fi

  probing=$(date +%s%N)
  status=0
  wine "$probe" "$marked_x" "$marked_y" </dev/null >"$out/probe.out" 2>"$out/probe.err" || status=$?
  probe_ms=$(ms_since "$probing")
  ((status == 0)) || fail "the probe exited with $status"
  echo "$case_name: probe $probe_ms ms in all, its own $(probe_value ms)"

  display=$(probe_value display)
  awk -v seen="$display" -v want="$((dpi))" 'BEGIN { exit !(seen == want / 96) }' ||
    fail "the screen services report a display scale of '$display', not that of $dpi DPI"
  read -r probe_x probe_y <<<"$(probe_value origin)"
  [[ "$probe_x $probe_y" == "$origin_x $origin_y" ]] ||
    fail "origin $probe_x $probe_y, not the screenshot's $origin_x $origin_y" \
      "(off by $((probe_x - origin_x)), $((probe_y - origin_y)))"
  # The game's own colours where the screen shows them; else those learned from the screen.
  learned=$(probe_value colours)
  if [[ -z "$browser_colour" ]]; then
    [[ "$learned" == exact ]] || fail "the probe found the board by the colours '$learned', not the game's own"
  else
    [[ "$learned" =~ ^learned\ [0-9]+$ ]] || fail "the probe found the board by the colours '$learned', not learned ones"
  fi
  scale=$(probe_value scale)
  awk -v seen="$scale" -v want="$ratio" 'BEGIN { exit !(seen == want) }' ||
    fail "scale $scale chosen, not the page's $ratio (off by $(awk -v a="$scale" -v b="$ratio" 'BEGIN { print a - b }'))"
  "$deal_tool" --seed "$seed" --colours ${colour_profile:+--profile "$colour_profile"} >"$out/expected.txt"
  # Not inside the echo: a failure in a command substitution there would only end the subshell.
  colours=$(check_colours "$out/expected.txt") || exit 1
  echo "$case_name: display $display, origin $probe_x $probe_y, scale $scale, colours $learned; $colours"
}

wine_dpi=96
read_colours=()
for colour in "${colours_to_read[@]}"; do
  browser_colour=${colour#exact}
  browser_colour_setting
  cases=("${exact_cases[@]}")
  [[ -z "$browser_colour" ]] || cases=("${colour_managed_cases[@]}")
  shown_ratio=""
  for entry in "${cases[@]}"; do
    read_case $entry
  done
  read_colours+=("${colour_profile:-exact}")
done
echo "PASS (Wine read Chromium's page in the colours ${read_colours[*]} at every case) in $(ms_since "$started") ms"
