#!/usr/bin/env bash
# The practice page in real browsers, on the X display in $DISPLAY (scripts/with-display.sh
# 1920x1200 gives one of its own):
#   e2e/practice_page_test.sh <scenario> <tilvorn_deal> <tilvorn_page_pixels> [<x11_desk_tool>]
# Scenarios:
#   cells-<browser>[-<colour>][-<ratio>][-zoom-<percent>]   the page as it opens
#   clicks-<browser>-<ratio>          clicks at cells' centres play by the game's rule
#   lag-<browser>-<ratio>             with lag=MS the log has a click at once, the screen later
#   move-<browser>-<ratio>            with move=K,DY a banner pushes the board DY down after K clicks
#   freeze-<browser>-<ratio>          with freeze=K the page takes no click after its K-th
# <browser> is chromium or firefox; <ratio> the device pixel ratio the browser is started with (1
# when left out); <colour> a colour-managed display (e2e/browser.sh: p3, generic-rgb, icc, wide-gamut
# or prophoto; the desk tool gives Chromium's screen its ICC profile).
# Every scenario first opens the page and checks it as it opens: its deal is game/'s, the screen
# shows it at the scale asked for, every cell's centre pixel has the exact colour of its brick or
# shade, the cells span whole pixels evenly, and at a scale of 1 the whole page is the Windows
# board's pixel for pixel. On a colour-managed display each colour is instead the one the game's
# display profile predicts, within the tolerance measured for the browser, and every cell whose
# colour the profile moves shows another colour than the exact one.
set -euo pipefail

scenario=$1
deal_tool=$2
page_pixels=$3
desk_tool=${4:-}
out=$(mktemp -d "${TMPDIR:-/tmp}/tilvorn-page.XXXXXX")

source "$(dirname "$0")/browser.sh"
source "$(dirname "$0")/steps.sh"

fail() {
  echo "FAIL ($scenario): $*" >&2
  [[ -e "$out/browser.log" ]] && { echo "--- page log"; page_lines | tail -n 20; } >&2
  exit 1
}

cleanup() {
  browser_stop
  rm -rf "$out"
}
trap cleanup EXIT

# The board as game/ has it: the deal of a seed after some clicks ("--click C,R" each).
game_board() { "$deal_tool" --seed "$@"; }

# The page's own deal, as the 15 rows that tilvorn_deal prints.
page_deal() { page_lines deal | cut -d' ' -f3-; }

# check_scale <expected>: the scale seen on the screen and the page's own ratio are that scale.
check_scale() {
  awk -v seen="$screen_scale" -v want="$1" 'BEGIN { exit !(seen > want - 0.01 && seen < want + 0.01) }' ||
    fail "the frame's width gives a scale of $screen_scale, not $1"
  page_lines scale | tail -n1 | awk -v want="$1" '{ exit !($2 > want - 0.001 && $2 < want + 0.001) }' ||
    fail "the page's device pixel ratio is '$(page_lines scale | tail -n1)', not $1"
}

# check_cells <name> <board file>: the centre pixel of every cell in screenshot <name> shows the
# board in the file; prints the helper's verdict.
check_cells() {
  "$page_pixels" "${colour_args[@]}" cells "$origin_x" "$origin_y" "$scale" "$2" <"$out/$1.ppm" >"$out/cells.txt" ||
    fail "cells differ from the board:$(printf '\n'; head -n 20 "$out/cells.txt")"
  tail -n1 "$out/cells.txt"
}

# centre <column> <row>: the screen pixel of a cell's centre, "x y", as game::CellCentre has it.
centre() {
  awk -v ox="$origin_x" -v oy="$origin_y" -v s="$scale" -v c="$1" -v r="$2" \
    'BEGIN { printf "%d %d\n", ox + int((c - 0.5) * 25 * s), oy + int((r - 0.5) * 25 * s) }'
}

# first_cell <brick|pair|more>: the first cell, row by row, of tilvorn_deal's grid on standard input
# that holds a brick, or whose click removes two bricks, or more than two; "column row value".
first_cell() {
  awk -v want="$1" '{ for (c = 1; c <= NF; ++c) if ((want == "brick" && $c > 0) || (want == "pair" && $c == 2) ||
                                                   (want == "more" && $c > 2)) { print c, NR, $c; exit } }'
}

# wait_lines <word> <count> <seconds>: waits until the page has logged that many lines of a kind.
wait_lines() {
  local deadline=$((SECONDS + $3))
  until (($(page_lines "$1" | wc -l) >= $2)); do
    ((SECONDS < deadline)) || fail "fewer than $2 '$1' lines after $3 s"
    sleep 0.02
  done
}

clicks_sent=0

# click_at <x> <y> <column> <row> <removed>: a left click on the screen, and the page's log of it.
click_at() {
  xdotool mousemove "$1" "$2" click 1
  clicks_sent=$((clicks_sent + 1))
  wait_lines click "$clicks_sent" 10
  wait_lines summary "$clicks_sent" 10
  expect "click $clicks_sent at $1,$2" "$(page_lines click | tail -n1 | cut -d' ' -f3-)" "$3 $4 removed $5"
}

parse_page_scenario "$scenario"

# The board each scenario deals. Both ends of the seed's range, where a port that lost the
# unsigned arithmetic would differ, and the default of an address without a seed; the others a
# board of their own, the same on every run.
case "$scenario" in
  cells-firefox-1) seed=0 ;;
  lag-*) seed=4294967295 ;;
  clicks-chromium-*) seed="" ;;
  *) seed=$(cksum <<<"$scenario" | cut -d' ' -f1) ;;
esac
query=${seed:+seed=$seed}
[[ "$scenario" == lag-* ]] && lag=3000 && query+="&lag=$lag"
# Two clicks, then a push of 40 CSS px: a whole number of screen pixels at 1.25 as at 1 and 1.5.
[[ "$scenario" == move-* ]] && move_after=2 && push=40 && query+="&move=$move_after,$push"
[[ "$scenario" == freeze-* ]] && freeze=1 && query+="&freeze=$freeze"
seed=${seed:-1}

browser_start "$browser" "$ratio" "$query"
browser_wait_board 60
echo "$browser at $ratio${colour_profile:+ through the $colour_profile profile}: board line $browser_startup_ms ms after the start"
expect "the board line's seed" "$(page_lines board | awk '{ print $NF }')" "$seed"
game_board "$seed" >"$out/dealt.txt"
cmp -s "$out/dealt.txt" <(page_deal) || fail "the page dealt$(printf '\n'; diff "$out/dealt.txt" <(page_deal))"
((zoom == 100)) || browser_zoom minus 1 "$scale"
locate_board 20
echo "scale $scale origin $origin_x $origin_y marked $marked_x $marked_y"
check_scale "$scale"
check_cells located "$out/dealt.txt"
if [[ "$scale" == 1 ]]; then
  "$page_pixels" "${colour_args[@]}" page "$origin_x" "$origin_y" 1 "$out/dealt.txt" <"$out/located.ppm" >"$out/page.txt" ||
    fail "the page is not the Windows board's:$(printf '\n'; cat "$out/page.txt")"
  tail -n1 "$out/page.txt"
fi
# Each cell spans one of the two whole numbers of pixels nearest its scaled width. The edges are
# read off the bricks' 1-px insets, which below a scale of 1 may round away to nothing.
if awk -v s="$scale" 'BEGIN { exit !(s >= 1) }'; then
  widths=$("$page_pixels" "${colour_args[@]}" widths "$origin_x" "$origin_y" <"$out/located.ppm") ||
    fail "cell edges not found: $widths"
  echo "$widths"
  awk -v s="$scale" '{ for (i = 2; i <= NF; ++i) if ($i != "heights" && ($i < int(25 * s) || $i > int(25 * s) + 1))
                         { print "a cell spans " $i " pixels"; exit 1 } }' <<<"$widths" || fail "uneven cells: $widths"
fi

case "$scenario" in
  cells-*) ;;

  clicks-*)
    # A pair, then a click that removes more (three alike, two pairs or four alike), then a miss
    # on a brick and a click on the red dot, off the grid.
    read -r pair_c pair_r _ < <(game_board "$seed" --removals | first_cell pair) || fail "no pair on the board"
    click_at $(centre "$pair_c" "$pair_r") "$pair_c" "$pair_r" 2
    read -r more_c more_r more < <(game_board "$seed" --click "$pair_c,$pair_r" --removals | first_cell more) ||
      fail "no click that removes more than a pair"
    click_at $(centre "$more_c" "$more_r") "$more_c" "$more_r" "$more"
    read -r brick_c brick_r _ < <(game_board "$seed" | first_cell brick)
    click_at $(centre "$brick_c" "$brick_r") "$brick_c" "$brick_r" 0
    click_at "$marked_x" "$marked_y" 0 0 0
    expect "summaries" "$(page_lines summary | wc -l)" 4
    expect "the last summary" "$(page_lines summary | tail -n1)" "summary left $((198 - more)) removed $((2 + more)) misses 2"
    game_board "$seed" --click "$pair_c,$pair_r" --click "$more_c,$more_r" >"$out/expected.txt"
    screenshot played
    check_cells played "$out/expected.txt"
    ;;

  lag-*)
    read -r pair_c pair_r _ < <(game_board "$seed" --removals | first_cell pair) || fail "no pair on the board"
    game_board "$seed" --click "$pair_c,$pair_r" >"$out/after.txt"
    # The log has the click at once; the screen, taken as soon as the log has it, does not yet.
    sent=$(date +%s%N)
    xdotool mousemove $(centre "$pair_c" "$pair_r") click 1
    wait_lines click 1 10
    screenshot logged
    shown=$((($(date +%s%N) - sent) / 1000000))
    ((shown < lag)) || fail "the screenshot came $shown ms after the click, too late to see the lag"
    check_cells logged "$out/dealt.txt"
    wait_lines summary 1 10
    expect "the click" "$(page_lines click | cut -d' ' -f3-)" "$pair_c $pair_r removed 2"
    expect "the summary" "$(page_lines summary)" "summary left 198 removed 2 misses 0"
    while screenshot repainted &&
      ! "$page_pixels" "${colour_args[@]}" cells "$origin_x" "$origin_y" "$scale" "$out/after.txt" <"$out/repainted.ppm" >/dev/null; do
      (($(date +%s%N) - sent < (lag + 10000) * 1000000)) || fail "the click was never shown"
    done
    repainted=$((($(date +%s%N) - sent) / 1000000))
    ((repainted >= lag)) || fail "the click was shown after $repainted ms, before the lag of $lag ms"
    echo "lag $lag ms: logged at once, shown after $repainted ms"
    ;;

  move-*)
    # The clicks scenario's first two clicks, at the cells' centres; the banner comes right after
    # the second and pushes the board down by its height times the scale, where it plays on.
    read -r pair_c pair_r _ < <(game_board "$seed" --removals | first_cell pair) || fail "no pair on the board"
    click_at $(centre "$pair_c" "$pair_r") "$pair_c" "$pair_r" 2
    expect "moved lines after the first click" "$(page_lines moved | wc -l)" 0
    read -r more_c more_r more < <(game_board "$seed" --click "$pair_c,$pair_r" --removals | first_cell more) ||
      fail "no click that removes more than a pair"
    click_at $(centre "$more_c" "$more_r") "$more_c" "$more_r" "$more"
    wait_lines moved 1 10
    expect "the moved line" "$(page_lines moved)" \
      "moved 0 $push origin 32 $((64 + push)) marked 28 $((60 + push))"
    before_x=$origin_x
    before_y=$origin_y
    pushed=$(awk -v d="$push" -v s="$scale" 'BEGIN { print d * s }')
    locate_board 20
    expect "the origin after $move_after clicks" "$origin_x $origin_y" "$before_x $((before_y + pushed))"
    check_scale "$scale"
    clicked=(--click "$pair_c,$pair_r" --click "$more_c,$more_r")
    game_board "$seed" "${clicked[@]}" >"$out/expected.txt"
    check_cells located "$out/expected.txt"
    # A click at a cell's centre at the new place is that cell's.
    read -r next_c next_r next < <(game_board "$seed" "${clicked[@]}" --removals | first_cell pair) ||
      fail "no pair left after two clicks"
    click_at $(centre "$next_c" "$next_r") "$next_c" "$next_r" "$next"
    expect "moved lines after the third click" "$(page_lines moved | wc -l)" 1
    game_board "$seed" "${clicked[@]}" --click "$next_c,$next_r" >"$out/expected.txt"
    screenshot played
    check_cells played "$out/expected.txt"
    echo "pushed $push CSS px down after $move_after clicks: the board $pushed pixels lower, played there"
    ;;

  freeze-*)
    # The first click plays; the next, at a cell that would remove a pair, is only logged as frozen:
    # no brick goes, the counter stays, and the screen shows the board as the first click left it.
    read -r pair_c pair_r _ < <(game_board "$seed" --removals | first_cell pair) || fail "no pair on the board"
    click_at $(centre "$pair_c" "$pair_r") "$pair_c" "$pair_r" 2
    clicked=(--click "$pair_c,$pair_r")
    read -r next_c next_r _ < <(game_board "$seed" "${clicked[@]}" --removals | first_cell pair) ||
      fail "no pair left after a click"
    xdotool mousemove $(centre "$next_c" "$next_r") click 1
    wait_lines frozen 1 10
    expect "the frozen line" "$(page_lines frozen | cut -d' ' -f3-)" "$next_c $next_r"
    expect "clicks taken" "$(page_lines click | wc -l)" 1
    expect "summaries" "$(page_lines summary | wc -l)" 1
    sleep 0.5  # a repaint, had there been one, would have come by now
    game_board "$seed" "${clicked[@]}" >"$out/expected.txt"
    screenshot played
    check_cells played "$out/expected.txt"
    echo "frozen after $freeze click: the next click at $next_c,$next_r logged and not taken"
    ;;

  *)
    fail "no such scenario"
    ;;
esac
echo "PASS ($scenario)"
