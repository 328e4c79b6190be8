#!/usr/bin/env bash
# Tilvorn for Linux end to end, on the X display in $DISPLAY (scripts/with-display.sh 1920x1200
# gives one of its own), against the practice page in real Chromium and Firefox windows:
#   linux_play_test.sh <scenario> <tilvorn> <tilvorn_core_play> <tilvorn_deal> <tilvorn_page_pixels>
#                      <x11_desk_tool>
# Scenarios:
#   play-<browser>[-<colour>][-<ratio>][-zoom-<percent>][-dpi-<dpi>]
#                                            a seeded board played as the core predicts at that
#                                            scale; with -dpi-, the desktop's Xft.dpi set to it;
#                                            with a colour (e2e/browser.sh: p3, generic-rgb, icc),
#                                            on a colour-managed display, every click still the one
#                                            the core predicts from the exact colours
#   near-<browser>[-<ratio>]                 the same with the pointer 5 px above and left of the
#                                            red dot at Ctrl+Z
#   pushed-<browser>[-<ratio>]               the same while the page pushes the board 37 CSS px
#                                            down after its 25th click (?move=25,37): every click
#                                            still the predicted one, and Tilvorn's window beside
#                                            the board's new place
#   stops-at-the-next-column                 with Num Lock lit: Ctrl+Z starts, Ctrl+X stops a column later
#   closed-during-a-run                      a close mid-run ends the program with exit code 0 at once
#   ctrl-z-held-elsewhere                    the message names the key; Ctrl+X still reaches Tilvorn
#   refused-without-x11                      a Wayland session with no portal, and no session at
#                                            all, each with no X display: the message, exit 3
#   no-board-note[-dpi-<dpi>]                Ctrl+Z over a plain window: the note shows beside the
#                                            pointer and goes by itself, the focus stays, no click;
#                                            with -dpi-, the desktop's Xft.dpi set to it
# The play scenarios type a pause of 20 ms, or of $INTERVAL ms when it is set (50 for the figure of
# a game's time in the README). Leaves its logs and screenshots in linux-test-output/<scenario>.
# Ends only what it started, by pid.
set -euo pipefail

scenario=$1
tilvorn=$2
core_player=$3
deal_tool=$4
page_pixels=$5
desk_tool=$6

out="$PWD/linux-test-output/$scenario"
rm -rf "$out"
mkdir -p "$out/runtime"
chmod 700 "$out/runtime"
source "$(dirname "$0")/browser.sh"
source "$(dirname "$0")/steps.sh"

tilvorn_pid=""
holder_pid=""
plain_pid=""
note_pid=""
window_scale=1

fail() {
  echo "FAIL ($scenario): $*" >&2
  [[ -e "$out/tilvorn.err" ]] && { echo "--- tilvorn's standard error"; tail -n 20 "$out/tilvorn.err"; } >&2
  [[ -e "$out/browser.log" ]] && { echo "--- page log"; page_lines | tail -n 10; } >&2
  exit 1
}

cleanup() {
  local pid
  for pid in "$tilvorn_pid" "$holder_pid" "$plain_pid" "$note_pid"; do
    [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  done
  browser_stop
}
trap cleanup EXIT

# start_tilvorn [options]: starts the program with --stats and waits for its window; sets
# tilvorn_window and tilvorn_x, tilvorn_y (its place on the screen).
start_tilvorn() {
  XDG_RUNTIME_DIR="$out/runtime" "$tilvorn" --stats "$@" >"$out/tilvorn.out" 2>"$out/tilvorn.err" &
  tilvorn_pid=$!
  local deadline=$((SECONDS + 20))
  until tilvorn_window=$(xdotool search --onlyvisible --pid "$tilvorn_pid" --name '^Tilvorn$' 2>/dev/null | head -n1) &&
    [[ -n "$tilvorn_window" ]]; do
    kill -0 "$tilvorn_pid" 2>/dev/null || fail "tilvorn ended at start-up"
    ((SECONDS < deadline)) || fail "no Tilvorn window after 20 s"
    sleep 0.05
  done
  read_tilvorn_place
}

read_tilvorn_place() {
  eval "$(xdotool getwindowgeometry --shell "$tilvorn_window")"
  tilvorn_x=$X
  tilvorn_y=$Y
}

# set_interval <text>: clicks into Tilvorn's box, selects what it holds and types the text, as a user.
set_interval() {
  local at
  at=$(awk -v s="$window_scale" -v x="$tilvorn_x" -v y="$tilvorn_y" 'BEGIN { print int(x + 125 * s), int(y + 174 * s) }')
  xdotool mousemove $at click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
}

# start_run: rests the pointer on the red dot, or pointer_off pixels above and left of it, and
# presses Ctrl+Z.
pointer_off=0
start_run() {
  xdotool mousemove "$((marked_x - pointer_off))" "$((marked_y - pointer_off))"
  sleep 0.1
  xdotool key ctrl+z
}

page_clicks() { page_lines click | awk '{ print $3, $4, $6 }'; }
clicks() { page_lines click | wc -l; }

# predict <seed> <interval> <scale>: the core's clicks on the same board at that scale.
predict() {
  "$core_player" --seed "$1" --interval "$2" --scale "$3" --clicks >"$out/core.txt"
  awk '$1 == "click" { print $2, $3, $5 }' "$out/core.txt" >"$out/predicted.txt"
  [[ -s "$out/predicted.txt" ]] || fail "the core player predicted no click"
}

# The scenario's name: its desktop's DPI (none without a -dpi- suffix), then what
# parse_page_scenario reads from the rest.
parse() {
  dpi=""
  local name=$scenario
  if [[ "$name" == *-dpi-* ]]; then
    dpi=${name##*-dpi-}
    name=${name%-dpi-*}
  fi
  parse_page_scenario "$name"
}

# open_board <browser> <ratio> <zoom> <scale> <seed> [<more of the query>]: the practice page at
# that ratio and zoom, which make that scale, found on the screen.
open_board() {
  browser_start "$1" "$2" "seed=$5${6:+&$6}"
  browser_wait_board 60
  if (($3 < 100)); then
    browser_zoom minus 1 "$4"
  fi
  locate_board 20
}

close_tilvorn() {
  "$desk_tool" close "$tilvorn_window"
  wait_exit "$tilvorn_pid" 10
  tilvorn_pid=""
  expect "exit code after a close" "$exit_code" 0
}

png() { import -window root "$out/$1.png"; }

case "$scenario" in
  play-* | near-* | pushed-*)
    parse
    seed=$(($(cksum <<<"$scenario" | cut -d' ' -f1) % 100000))
    interval=${INTERVAL:-20}
    [[ "$scenario" == near-* ]] && pointer_off=5
    # An advertisement that loads above the game: a push that is no whole number of cells.
    push=""
    [[ "$scenario" == pushed-* ]] && push_after=25 push=37
    # A desktop's scaling setting, as the browsers and Tilvorn read it.
    [[ -n "$dpi" ]] && { xrdb -merge <<<"Xft.dpi: $dpi" || fail "xrdb could not set Xft.dpi"; }
    open_board "$browser" "$ratio" "$zoom" "$scale" "$seed" ${push:+"move=$push_after,$push"}
    # What the browser made of the colours at the sample points, before Tilvorn reads them.
    "$deal_tool" --seed "$seed" >"$out/board.txt"
    colours=$("$page_pixels" "${colour_args[@]}" cells "$origin_x" "$origin_y" "$scale" "$out/board.txt" <"$out/located.ppm") ||
      fail "the cells' centres differ from the deal: $(head -n 5 <<<"$colours")"
    predict "$seed" "$interval" "$scale"
    start_tilvorn
    png tilvorn-at-start
    window_scale=$(awk -v d="${dpi:-96}" 'BEGIN { print d / 96 }')
    expect "Tilvorn's size" "$WIDTH x $HEIGHT" \
      "$(awk -v s="$window_scale" 'BEGIN { printf "%d x %d", int(365 * s + 0.5), int(216 * s + 0.5) }')"
    set_interval "$interval"
    start_run
    wait_clicks 1 30
    read_tilvorn_place
    expect "Tilvorn's left edge during the run" "$tilvorn_x" \
      "$(awk -v o="$origin_x" -v s="$scale" 'BEGIN { print int(o + 625 * s) }')"
    settled=$(settled_clicks 2 180)
    played_ms=$(page_lines click | awk 'NR == 1 { first = $2 } { last = $2 } END { print last - first }')
    page_clicks >"$out/clicks.txt"
    png played
    diff -u "$out/predicted.txt" "$out/clicks.txt" >"$out/clicks.diff" ||
      fail "the page saw other clicks than the core predicts: $(head -n 20 "$out/clicks.diff")"
    expect "misses" "$(page_lines summary | tail -n1 | awk '{ print $NF }')" 0
    read_tilvorn_place
    xdotool key ctrl+x
    wait_for "$out/tilvorn.err" "start handled in" 10
    close_tilvorn
    if [[ -n "$push" ]]; then
      # The board, found again on the screen without Tilvorn's window (whose picture shows a red
      # dot too), lies the push lower; the window went beside it.
      expect "clicks before the page moved" "$(page_lines | sed '/^moved /q' | grep -c '^click ')" "$push_after"
      (($(wc -l <"$out/predicted.txt") > push_after)) || fail "the game has no click after the push"
      before_x=$origin_x before_y=$origin_y
      locate_board 20
      expect "the board's place after the push" "$origin_x $origin_y" \
        "$before_x $(awk -v y="$before_y" -v p="$push" -v s="$scale" 'BEGIN { print y + int(p * s) }')"
      expect "Tilvorn's left edge beside the pushed board" "$tilvorn_x" \
        "$(awk -v o="$origin_x" -v s="$scale" 'BEGIN { print int(o + 625 * s) }')"
      echo "pushed $push CSS px down after $push_after clicks: the board from $before_x,$before_y to $origin_x,$origin_y"
    fi
    pointer_place="the pointer on the dot"
    ((pointer_off == 0)) || pointer_place="the pointer $pointer_off px above and left of the dot"
    echo "$browser at $ratio, zoom $zoom %${colour_profile:+, colours through $colour_profile}, $pointer_place," \
      "pause $interval ms:" \
      "seed $seed, $settled clicks as predicted," \
      "$played_ms ms from the first to the last; $(page_lines summary | tail -n1);" \
      "cell centres: $(tail -n1 <<<"$colours")"
    grep "start handled in" "$out/tilvorn.err"
    ;;

  stops-at-the-next-column)
    xdotool key Num_Lock
    xset q | grep -q 'Num Lock: *on' || fail "Num Lock did not light: $(xset q | grep -i 'num lock')"
    expect "grabs before the start" "$("$desk_tool" grabs)" $'Ctrl+Z held in none\nCtrl+X held in none'
    seed=2026
    interval=300
    open_board chromium 1 100 1 "$seed"
    predict "$seed" "$interval" 1
    start_tilvorn
    expect "grabs while Tilvorn runs" "$("$desk_tool" grabs)" $'Ctrl+Z held in all\nCtrl+X held in all'
    set_interval "$interval"
    start_run
    # Ctrl+X right after the eighth click, during the pause that follows it: the sweep finishes
    # that click's column and starts no other.
    wait_clicks 8 60
    xdotool key ctrl+x
    settled=$(settled_clicks 2 60)
    wait_for "$out/tilvorn.err" "start handled in" 10
    page_clicks >"$out/clicks.txt"
    head -n "$settled" "$out/predicted.txt" | diff -u - "$out/clicks.txt" >"$out/clicks.diff" ||
      fail "the clicks are not the core's first $settled: $(head -n 20 "$out/clicks.diff")"
    column=$(sed -n 8p "$out/clicks.txt" | cut -d' ' -f1)
    expect "clicks after the stop outside column $column" "$(tail -n +9 "$out/clicks.txt" | awk -v c="$column" '$1 != c' | wc -l)" 0
    next=$(sed -n "$((settled + 1))p" "$out/predicted.txt" | cut -d' ' -f1)
    [[ -n "$next" && "$next" != "$column" ]] ||
      fail "the core's next click is in column '${next}', so the stop's column boundary is not shown"
    xset q | grep -q 'Num Lock: *on' || fail "Num Lock went out during the run"
    close_tilvorn
    expect "grabs after the close" "$("$desk_tool" grabs)" $'Ctrl+Z held in none\nCtrl+X held in none'
    echo "with Num Lock on: stopped after $settled clicks, the last $((settled - 8)) in column $column"
    ;;

  closed-during-a-run)
    seed=11
    open_board chromium 1 100 1 "$seed"
    start_tilvorn
    set_interval 50
    start_run
    wait_clicks 5 30
    closed_at=$(date +%s%N)
    "$desk_tool" close "$tilvorn_window"
    wait_exit "$tilvorn_pid" 10
    tilvorn_pid=""
    gone_ms=$((($(date +%s%N) - closed_at) / 1000000))
    expect "exit code after a close during the run" "$exit_code" 0
    ((gone_ms < 1000)) || fail "the program took $gone_ms ms to end"
    count=$(clicks)
    sleep 1
    expect "clicks a second after the end" "$(clicks)" "$count"
    grep -q "start handled in" "$out/tilvorn.err" && fail "the run resumed after the close"
    expect "grabs after the close" "$("$desk_tool" grabs)" $'Ctrl+Z held in none\nCtrl+X held in none'
    echo "closed after $count clicks; gone $gone_ms ms after the close"
    ;;

  ctrl-z-held-elsewhere)
    "$desk_tool" hold-ctrl-z >"$out/holder.out" 2>&1 &
    holder_pid=$!
    wait_for "$out/holder.out" '^holding' 10
    start_tilvorn
    wait_for "$out/tilvorn.err" 'Ctrl\+Z 已被其他程序占用，无法用它开始。' 10
    deadline=$((SECONDS + 10))
    until (($(xdotool search --onlyvisible --pid "$tilvorn_pid" --name '^Tilvorn$' | wc -l) >= 2)); do
      ((SECONDS < deadline)) || fail "no message box beside the main window"
      sleep 0.05
    done
    png message
    # Tilvorn holds Ctrl+X in every lock state and Ctrl+Z in none: the holder's one grab is all.
    grabs=$("$desk_tool" grabs)
    [[ "$grabs" =~ ^"Ctrl+Z held in 1 of "[0-9]+$'\n'"Ctrl+X held in all"$ ]] || fail "grabs: $grabs"
    xdotool key ctrl+x
    wait_for "$out/tilvorn.err" 'Ctrl\+X pressed' 10
    xdotool key ctrl+z
    wait_for "$out/holder.out" '^pressed' 10
    grep -q "Ctrl+Z pressed" "$out/tilvorn.err" && fail "Ctrl+Z reached Tilvorn"
    close_tilvorn
    grep "已被其他程序占用" "$out/tilvorn.err"
    ;;

  no-board-note | no-board-note-dpi-*)
    [[ "$scenario" == *-dpi-* ]] && { xrdb -merge <<<"Xft.dpi: ${scenario##*-dpi-}" || fail "xrdb could not set Xft.dpi"; }
    "$desk_tool" plain-window >"$out/plain.out" 2>&1 &
    plain_pid=$!
    wait_for "$out/plain.out" '^shown' 10
    plain_window=$(sed -n 's/^shown //p' "$out/plain.out")
    start_tilvorn
    # Far from Tilvorn's window, in the middle of the screen; the plain window has the focus.
    xdotool mousemove 400 300
    timeout 5 xdotool windowfocus --sync "$plain_window" || fail "could not focus the plain window"
    focus_before=$(xdotool getwindowfocus)
    note_text=$'没有在指针附近找到棋盘。\n请把指针放在棋盘左上方的红点上，再按 Ctrl+Z。'
    "$desk_tool" follow-window "$note_text" 30 >"$out/note.out" 2>&1 &
    note_pid=$!
    wait_for "$out/note.out" '^watching' 10
    xdotool key ctrl+z
    wait_for "$out/note.out" '^(shown|none)' 40
    grep -q '^shown' "$out/note.out" ||
      fail "no window named as the note: $(xdotool search --onlyvisible --pid "$tilvorn_pid" --name . getwindowname %@ 2>&1)"
    focus_shown=$(xdotool getwindowfocus)
    png note
    wait_exit "$note_pid" 40
    note_pid=""
    expect "the note went by itself" "$exit_code $(grep -c '^gone after' "$out/note.out")" "0 1"
    expect "the focus while the note showed" "$focus_shown" "$focus_before"
    expect "the focus after the note" "$(xdotool getwindowfocus)" "$focus_before"
    read -r _ note_x note_y note_width note_height < <(grep '^rect' "$out/note.out")
    # Clear of the pointer's row and column, which the scans from it read, and on the screen.
    ((note_y + note_height <= 300 || note_y > 300)) || fail "the note lies across the pointer's row"
    ((note_x + note_width <= 400 || note_x > 400)) || fail "the note lies across the pointer's column"
    ((note_x >= 0 && note_y >= 0 && note_x + note_width <= 1920 && note_y + note_height <= 1200)) ||
      fail "the note is off the screen: $note_x $note_y $note_width x $note_height"
    wait_for "$out/tilvorn.err" "start handled in" 10
    expect "presses on the plain window" "$(grep -c '^button' "$out/plain.out")" 0
    expect "the pointer after the start" "$(xdotool getmouselocation | cut -d' ' -f1-2)" "x:400 y:300"
    placed="$tilvorn_x $tilvorn_y $WIDTH x $HEIGHT"
    read_tilvorn_place
    expect "Tilvorn's place and size" "$tilvorn_x $tilvorn_y $WIDTH x $HEIGHT" "$placed"
    close_tilvorn
    echo "the note at $note_x,$note_y, $note_width x $note_height, $(grep '^gone' "$out/note.out")"
    ;;

  refused-without-x11)
    # A Wayland session takes the portals, whatever DISPLAY says; with no portal to answer (a bus
    # of its own that holds none), the share is refused. Without any session, the program says so.
    for display in "" ":$((60000 + RANDOM % 5000))"; do
      [[ -n "$display" && -e "/tmp/.X11-unix/X${display#:}" ]] && continue
      status=0
      env -u DISPLAY ${display:+DISPLAY=$display} WAYLAND_DISPLAY=wayland-tilvorn-test XDG_RUNTIME_DIR="$out/runtime" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$out/runtime/no-bus" \
        "$tilvorn" >"$out/refused.out" 2>"$out/refused.err" </dev/null || status=$?
      expect "exit code with a Wayland session and DISPLAY '${display}'" "$status" 3
      grep -q "Tilvorn 没有得到共享屏幕和远程操作的许可" "$out/refused.err" || fail "no message: $(cat "$out/refused.err")"
      grep -q "Tilvorn was not allowed to share the screen" "$out/refused.err" || fail "no message: $(cat "$out/refused.err")"
      head -n1 "$out/refused.err"
      status=0
      env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE ${display:+DISPLAY=$display} XDG_RUNTIME_DIR="$out/runtime" \
        "$tilvorn" >"$out/refused.out" 2>"$out/refused.err" </dev/null || status=$?
      expect "exit code without a session, DISPLAY '${display}'" "$status" 3
      grep -q "Tilvorn 需要桌面会话" "$out/refused.err" || fail "no message: $(cat "$out/refused.err")"
      grep -q "Tilvorn needs a desktop session" "$out/refused.err" || fail "no message: $(cat "$out/refused.err")"
      head -n1 "$out/refused.err"
    done
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "PASS ($scenario)"
