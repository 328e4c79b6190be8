#!/usr/bin/env bash
# Tilvorn on Wayland end to end, in a private headless GNOME session of its own (mutter on a
# 1280 x 800 virtual monitor, PipeWire, the desktop portals), against the practice page in Chromium
# running natively on Wayland. The desktop's consent dialog is answered and the pointer is put by
# e2e/wayland/desk.py, through mutter's own remote desktop, as a person at the screen would.
#   wayland_play_test.sh <scenario> <tilvorn> <tilvorn_core_play> <tilvorn_deal> <tilvorn_page_pixels>
# Scenarios (a -1.25 suffix: the desktop's fractional scale 1.25, which the page follows; -zoom-110:
# the page zoomed in one step, Ctrl+plus, at 100 %):
#   play-1, play-1.25          a seeded board played as the core predicts, started by
#                              `tilvorn --start` with the pointer on the red dot, at a pause of
#                              20 ms typed into Tilvorn's box (in play-1 a pause of 0: as fast as
#                              the screen shows the clicks), Tilvorn's window under the browser;
#                              in play-1 first `tilvorn --start` and `--stop` with no Tilvorn
#                              running: exit 1 and the message
#   near-1-zoom-110            the same with the pointer 5 px above and left of the dot
#   play-firefox-icc-1         the same in Firefox on Wayland, maximised, which shows every colour
#                              of the page through the Adobe RGB display profile (colour-managed):
#                              Tilvorn learns the board's colours as the screen shows them
#   pushed-1                   the same while the page pushes the board 37 CSS px down after its
#                              25th click (?move=25,37): every click still the predicted one
#   planned-1.25               the same started with --plan: the planned run clears the board as
#                              the core's plan does, and ends by itself
#   refusals                   the dialog cancelled, then shared with "Allow remote interaction"
#                              off: each time exit 3 and its message, and no stream
#   stops-at-the-next-column   `tilvorn --stop` with no run is taken; then `tilvorn --stop` after
#                              the eighth click: the sweep ends that column
#   share-stopped              the desktop's portal ends mid-run: no click after it, exit 3 and the
#                              message
#   covered-1                  another program's window comes over the board for 2 s after the
#                              20th click (e2e/wayland/cover.py, placed by the desktop in the
#                              screen's middle, as a Wayland window cannot place itself): no click
#                              on the board or the cover later than COVER_GRACE_S after it was
#                              drawn (a click decided before the frames showed it may land on it:
#                              the desktop's opening animation and the frames' delay), then the run
#                              goes on; stopped ten clicks later, every click the core's, and each
#                              of Tilvorn's clicks on the page or the cover
# (these three at Tilvorn's own pause of 400 ms, its window where the desktop put it, above the
# browser that came first: a start waits for it to leave the screen)
# and the session itself, with e2e/wayland/portal_probe.py in Tilvorn's place:
#   portal-1.25                the dialog cancelled (the portal answers 1) and shared with the
#                              switch off (no pointer granted); then the portal grants the pointer
#                              and a stream of the logical size, and motions in frame pixels land
#                              on the cells the core clicks first (mutter 43 takes them so at
#                              fractional scales too) while the portal refuses points past the
#                              logical size (portal-1: the same at 100 %)
# Leaves its logs and screenshots in wayland-test-output/<scenario>. Ends only what it started, by
# pid (the session script ends the session's own processes).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
scenario=$1
tilvorn=$2
core_player=$3
deal_tool=$4
page_pixels=$5

if [[ -z "${WAYLAND_SESSION_LOGS:-}" ]]; then
  out="$PWD/wayland-test-output/$scenario"
  rm -rf "$out"
  mkdir -p "$out"
  desktop_scale=1
  [[ "$scenario" == *-1.25 ]] && desktop_scale=1.25
  WAYLAND_TEST_OUT="$out" exec bash "$here/wayland_session.sh" --scale "$desktop_scale" "$out/session" -- \
    bash "$0" "$@"
fi

out=$WAYLAND_TEST_OUT
desktop_scale=$WAYLAND_SESSION_SCALE
desk=(/usr/bin/python3 "$here/wayland/desk.py")
source "$here/browser.sh"
source "$here/steps.sh"
source "$here/wayland/browser.sh"

tilvorn_pid=""
dialog_pid=""
cover_pid=""

fail() {
  echo "FAIL ($scenario): $*" >&2
  [[ -e "$out/tilvorn.err" ]] && { echo "--- tilvorn's standard error"; tail -n 20 "$out/tilvorn.err"; } >&2
  [[ -e "$out/dialog.log" ]] && { echo "--- the dialog"; cat "$out/dialog.log"; } >&2
  [[ -e "$out/browser.log" ]] && { echo "--- page log"; page_lines | tail -n 10; } >&2
  "${desk[@]}" shot:"$out/failed.png" >/dev/null 2>&1 || true
  exit 1
}

cleanup() {
  local pid
  for pid in "$tilvorn_pid" "$dialog_pid" "$cover_pid"; do
    [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  done
  browser_stop
}
trap cleanup EXIT

# The texts Tilvorn gives on standard error, each line whole.
refused_texts=(
  'Tilvorn: Tilvorn 没有得到共享屏幕和远程操作的许可，已退出。请再次启动 Tilvorn，在桌面的对话框中选择一个显示器，打开“允许远程交互”，然后点“共享”。'
  'Tilvorn was not allowed to share the screen and control the pointer, and has quit. Start it again, choose a monitor in the desktop'"'"'s dialog, switch on "Allow remote interaction" and press Share.'
)
no_interaction_texts=(
  'Tilvorn: 共享屏幕时没有打开“允许远程交互”，Tilvorn 无法点击，已退出。请再次启动 Tilvorn，在对话框中打开“允许远程交互”后再点“共享”。'
  'Tilvorn: "Allow remote interaction" was off, so Tilvorn cannot click, and has quit. Start it again and switch on "Allow remote interaction" before you press Share.'
)
not_running_texts=(
  'Tilvorn: 没有正在运行的 Tilvorn。请先启动 Tilvorn。'
  'Tilvorn is not running. Start Tilvorn first.'
)
share_stopped_texts=(
  'Tilvorn: 屏幕共享已停止，Tilvorn 已退出。'
  'Screen sharing was stopped; Tilvorn has quit.'
)

# expect_lines <file> <line>...: each line is one whole line of the file.
expect_lines() {
  local file=$1 line
  shift
  for line in "$@"; do
    grep -qxF -- "$line" "$file" || fail "no line '$line' in $(basename "$file"): $(head -c 2000 "$file")"
  done
}

# running <pid>: the child runs still (an ended child that nobody waited for yet does not).
running() {
  [[ -e "/proc/$1/status" ]] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"
}

# start_tilvorn <answer> [<option>...]: starts the program with --stats and the options, and answers
# the desktop's dialog so (desk.py's dialog answers); with share, waits for the granted session's
# stream line.
start_tilvorn() {
  "$tilvorn" --stats "${@:2}" >"$out/tilvorn.out" 2>"$out/tilvorn.err" </dev/null &
  tilvorn_pid=$!
  "${desk[@]}" dialog:"$1":30 >"$out/dialog.log" 2>&1 &
  dialog_pid=$!
  while kill -0 "$dialog_pid" 2>/dev/null; do
    if ! running "$tilvorn_pid" && ! grep -q 'dialog seen' "$out/dialog.log"; then
      fail "Tilvorn ended before the desktop's dialog showed"
    fi
    sleep 0.1
  done
  local answered=0
  wait "$dialog_pid" || answered=$?
  dialog_pid=""
  expect "the dialog answered ($1)" "$answered" 0
  [[ "$1" == share ]] || return 0
  wait_for "$out/tilvorn.err" '^tilvorn: wayland stream ' 20
  local logical
  logical=$(awk -v s="$desktop_scale" 'BEGIN { printf "%dx%d", int(1280 / s + 0.5), int(800 / s + 0.5) }')
  expect "the stream" "$(grep -m1 '^tilvorn: wayland stream ' "$out/tilvorn.err")" \
    "tilvorn: wayland stream 1280x800 logical $logical"
  # Its window comes next, and with it its name on the session bus, which the commands reach.
  gdbus wait --session --timeout 10 example.tilvorn.Tilvorn || fail "Tilvorn took no name on the session bus"
}

# wait_quit <seconds>: waits for Tilvorn to end and sets exit_code. Its message may show in a box
# too, which waits for OK: after two seconds, Return is pressed for it every two seconds, as a
# person would (the box has the keyboard as the newest window).
wait_quit() {
  local deadline=$((SECONDS + $1)) next_return=$((SECONDS + 2))
  while running "$tilvorn_pid"; do
    ((SECONDS < deadline)) || fail "Tilvorn still running after $1 s"
    if ((SECONDS >= next_return)); then
      "${desk[@]}" key:return >>"$out/desk.log" 2>&1 || true
      next_return=$((SECONDS + 2))
    fi
    sleep 0.1
  done
  wait_exit "$tilvorn_pid" 1
  tilvorn_pid=""
}

# tilvorn_command <--start|--stop>: tells the running Tilvorn; sets command_status.
tilvorn_command() {
  command_status=0
  "$tilvorn" "$1" >"$out/command.out" 2>"$out/command.err" </dev/null || command_status=$?
}

# The pointer, put by the desk where a person would rest it, in frame pixels.
put_pointer() {
  "${desk[@]}" move:"$1,$2" >>"$out/desk.log" 2>&1 || fail "could not put the pointer at $1,$2"
}

clicks() { page_lines click | wc -l; }
page_clicks() { page_lines click | awk '{ print $3, $4, $6 }'; }
# The time of day, in seconds since the local midnight, at which the browser logged each click.
page_click_times() {
  sed -n 's/^\[[0-9]*:[0-9]*:[0-9]*\/\([0-9][0-9]\)\([0-9][0-9]\)\([0-9][0-9]\.[0-9]*\):INFO:CONSOLE[^]]*\] "click .*$/\1 \2 \3/p' \
    "$out/browser.log" | awk '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'
}
# How long after a window over the board was drawn a click decided from a look taken before it
# reached Tilvorn's frames may still land.
COVER_GRACE_S=0.6

# expect_first_predicted <n>: the page took the core's first n clicks, in its order, and no other.
expect_first_predicted() {
  page_clicks >"$out/clicks.txt"
  head -n "$1" "$out/predicted.txt" | diff -u - "$out/clicks.txt" >"$out/clicks.diff" ||
    fail "the clicks are not the core's first $1: $(head -n 20 "$out/clicks.diff")"
}

# The run's interval: Tilvorn's own at its start (400 ms), or the one typed into its box.
interval=400

# set_interval <text>: types the pause into Tilvorn's box as a person would, replacing what it
# holds, and takes a screenshot of it (tilvorn-typed.png). Tilvorn's window must have the keyboard:
# the only window on the screen, whose box has the focus when it shows.
set_interval() {
  local keys=(key:ctrl+a) digit
  for ((digit = 0; digit < ${#1}; ++digit)); do keys+=("key:${1:digit:1}"); done
  "${desk[@]}" "${keys[@]}" sleep:0.2 shot:"$out/tilvorn-typed.png" >>"$out/desk.log" 2>&1 ||
    fail "could not type $1 into Tilvorn's box"
  interval=$1
}

# predict <seed> <scale> [--plan]: the core's clicks on the same board at that scale.
predict() {
  "$core_player" --seed "$1" --interval "$interval" --scale "$2" ${3:+"$3"} --clicks >"$out/core.txt"
  awk '$1 == "click" { print $2, $3, $5 }' "$out/core.txt" >"$out/predicted.txt"
  [[ -s "$out/predicted.txt" ]] || fail "the core player predicted no click"
}

# The page's zoom in a -zoom-<percent> scenario (110: one step of Ctrl+plus), and the page's screen
# pixels per CSS pixel that it makes with the desktop's scale.
zoom=100
[[ "$scenario" == *-zoom-* ]] && zoom=${scenario##*-zoom-}
page_scale=$(awk -v d="$desktop_scale" -v z="$zoom" 'BEGIN { print d * z / 100 }')

# open_board <seed> [<more of the query>]: the practice page, zoomed as the scenario says and found
# on the screen; its scale must be page_scale, and its cells' centres the deal's exact colours.
open_board() {
  wayland_browser_start "seed=$1${2:+&$2}"
  browser_wait_board 60
  if ((zoom != 100)); then
    ((zoom == 110)) || fail "no zoom step to $zoom %"
    # A click on the window's title bar, 12 px above the page's top (the red dot is 60 CSS px
    # below it), gives the browser the keyboard without a press on the page.
    locate_board 20
    "${desk[@]}" click:"$((marked_x + 200)),$((marked_y - 72))" sleep:0.3 key:ctrl+plus >>"$out/desk.log" 2>&1 ||
      fail "could not zoom"
    wait_for "$out/browser.log" '"scale 1\.1' 10
    expect "the page's ratio after one zoom step" "$(page_lines scale | tail -n1)" "scale 1.100000023841858"
  fi
  locate_board 20
  awk -v s="$screen_scale" -v p="$page_scale" 'BEGIN { exit !(s > p - 0.01 && s < p + 0.01) }' ||
    fail "the page is drawn at $screen_scale, not at $page_scale"
  "$deal_tool" --seed "$1" >"$out/board.txt"
  colours=$("$page_pixels" "${colour_args[@]}" cells "$origin_x" "$origin_y" "$page_scale" "$out/board.txt" <"$out/located.ppm") ||
    fail "the cells' centres differ from the deal: $(head -n 5 <<<"$colours")"
  expect "clicks before the start" "$(clicks)" 0
}

# portal_refusals: the desk's answers as the portal sees them: a cancel answers 1, a Share with the
# switch off grants no device.
portal_refusals() {
  local answer probe_pid probe_status
  for answer in cancel share-without-interaction; do
    /usr/bin/python3 "$here/wayland/portal_probe.py" >"$out/probe-$answer.log" 2>&1 &
    probe_pid=$!
    "${desk[@]}" dialog:"$answer":30 >"$out/dialog-$answer.log" 2>&1 || fail "the dialog was not answered ($answer)"
    probe_status=0
    wait "$probe_pid" || probe_status=$?
    if [[ "$answer" == cancel ]]; then
      expect "the probe after a cancel" "$probe_status $(grep -o 'refused code=[0-9]*' "$out/probe-$answer.log")" \
        "3 refused code=1"
    else
      expect "what the portal granted with the switch off" \
        "$(grep -o 'granted devices=[0-9]*' "$out/probe-$answer.log")" "granted devices=0"
    fi
  done
  echo "cancelled: the portal answered 1; shared with the switch off: no device granted"
}

# commands_without_tilvorn: --start and --stop with no Tilvorn running: exit 1 and the message.
commands_without_tilvorn() {
  local command
  for command in --start --stop; do
    tilvorn_command "$command"
    expect "tilvorn $command's exit code with no Tilvorn running" "$command_status" 1
    expect_lines "$out/command.err" "${not_running_texts[@]}"
  done
}

case "$scenario" in
  play-* | near-* | pushed-* | planned-*)
    seed=$(($(cksum <<<"$scenario" | cut -d' ' -f1) % 100000))
    pointer_off=0
    [[ "$scenario" == near-* ]] && pointer_off=5
    plan=""
    [[ "$scenario" == planned-* ]] && plan=--plan
    # A colour-managed browser: Firefox shows every colour of the page through a display profile.
    if [[ "$scenario" == *-firefox-icc-* ]]; then
      wayland_browser=firefox browser=firefox browser_colour=icc
      browser_colour_setting
    fi
    # An advertisement that loads above the game: a push that is no whole number of cells.
    push=""
    [[ "$scenario" == pushed-* ]] && push_after=25 push=37
    [[ "$scenario" == play-1 ]] && commands_without_tilvorn
    # Tilvorn first, as the only window, so that its box has the keyboard; then the browser over
    # the whole screen, Tilvorn's window under it. A pause of 0 in play-1: as fast as the screen
    # shows the clicks.
    start_tilvorn share $plan
    typed=20
    [[ "$scenario" == play-1 ]] && typed=0
    set_interval "$typed"
    wayland_browser_flags=("${wayland_browser_flags[@]/--window-size=*/--start-maximized}")
    open_board "$seed" ${push:+"move=$push_after,$push"}
    predict "$seed" "$page_scale" $plan
    put_pointer "$((marked_x - pointer_off))" "$((marked_y - pointer_off))"
    sleep 0.2
    tilvorn_command --start
    expect "tilvorn --start's exit code" "$command_status" 0
    # No screenshot during the run: the desk's own mutter session would come and go under it.
    wait_clicks 1 30
    settled=$(settle_at "$(wc -l <"$out/predicted.txt")")
    page_clicks >"$out/clicks.txt"
    png played
    diff -u "$out/predicted.txt" "$out/clicks.txt" >"$out/clicks.diff" ||
      fail "the page saw other clicks than the core predicts: $(head -n 20 "$out/clicks.diff")"
    expect "misses" "$(page_lines summary | tail -n1 | awk '{ print $NF }')" 0
    expect "bricks left" "$(page_lines summary | tail -n1 | awk '{ print $3 }')" \
      "$(awk '$1 == "seed" { print 200 - $4 }' "$out/core.txt")"
    # The typed pause took: at Tilvorn's own 400 ms no two clicks come closer than that.
    median_gap=$(page_lines click | awk 'NR > 1 { print $2 - last } { last = $2 }' | sort -n |
      awk '{ gap[NR] = $1 } END { print gap[int((NR + 1) / 2)] }')
    ((median_gap < 400)) || fail "the clicks came $median_gap ms apart (the median): the typed $typed ms did not take"
    if [[ -n "$plan" ]]; then
      # A planned run ends by itself once its plan is clicked.
      wait_for "$out/tilvorn.err" "start handled in" 20
    else
      # The sweep goes on looking for moves until it is stopped, as with Ctrl+X.
      tilvorn_command --stop
      expect "tilvorn --stop's exit code after the game" "$command_status" 0
      wait_for "$out/tilvorn.err" "start handled in" 20
    fi
    kill -0 "$tilvorn_pid" 2>/dev/null || fail "Tilvorn ended after the run"
    if [[ -n "$push" ]]; then
      # The board, found again on the screen without Tilvorn's window (back after the run, with a
      # red dot in its picture), lies the push lower.
      kill "$tilvorn_pid"
      wait "$tilvorn_pid" 2>/dev/null || true
      tilvorn_pid=""
      expect "clicks before the page moved" "$(page_lines | sed '/^moved /q' | grep -c '^click ')" "$push_after"
      (($(wc -l <"$out/predicted.txt") > push_after)) || fail "the game has no click after the push"
      before_x=$origin_x before_y=$origin_y
      locate_board 20
      expect "the board's place after the push" "$origin_x $origin_y" \
        "$before_x $(awk -v y="$before_y" -v p="$push" -v s="$page_scale" 'BEGIN { print y + int(p * s) }')"
      echo "pushed $push CSS px down after $push_after clicks: the board from $before_x,$before_y to $origin_x,$origin_y"
    fi
    played_ms=$(page_lines click | awk 'NR == 1 { first = $2 } { last = $2 } END { print last - first }')
    echo "desktop scale $desktop_scale, zoom $zoom %," \
      "pointer $pointer_off px above and left of the dot, pause $interval ms${plan:+, planned}: seed $seed," \
      "$settled clicks as predicted, $played_ms ms from the first to the last" \
      "($(awk -v t="$played_ms" -v n="$settled" 'BEGIN { printf "%.1f", t / (n - 1) }') ms a click, the median $median_gap);" \
      "$(page_lines summary | tail -n1); cell centres: $(tail -n1 <<<"$colours")"
    grep -m1 "start handled in" "$out/tilvorn.err"
    ;;

  refusals)
    for answer in cancel share-without-interaction; do
      texts=("${refused_texts[@]}")
      [[ "$answer" == cancel ]] || texts=("${no_interaction_texts[@]}")
      start_tilvorn "$answer"
      wait_quit 20
      expect "exit code after the dialog's $answer" "$exit_code" 3
      expect_lines "$out/tilvorn.err" "${texts[@]}"
      grep -q '^tilvorn: wayland stream' "$out/tilvorn.err" && fail "Tilvorn went on after the $answer"
      cp "$out/tilvorn.err" "$out/tilvorn-after-$answer.err"
      head -n 2 "$out/tilvorn.err"
    done
    ;;

  stops-at-the-next-column)
    seed=2026
    open_board "$seed"
    predict "$seed" 1
    start_tilvorn share
    # With no run, --stop is taken and nothing is clicked.
    tilvorn_command --stop
    expect "tilvorn --stop's exit code with no run" "$command_status" 0
    put_pointer "$marked_x" "$marked_y"
    sleep 1
    expect "clicks after a --stop with no run" "$(clicks)" 0
    tilvorn_command --start
    expect "tilvorn --start's exit code" "$command_status" 0
    # --stop right after the eighth click, during the pause that follows it: the sweep finishes
    # that click's column and starts no other.
    wait_clicks 8 60
    tilvorn_command --stop
    expect "tilvorn --stop's exit code" "$command_status" 0
    settled=$(settled_clicks 3 60)
    wait_for "$out/tilvorn.err" "start handled in" 10
    expect_first_predicted "$settled"
    column=$(sed -n 8p "$out/clicks.txt" | cut -d' ' -f1)
    expect "clicks after the stop outside column $column" \
      "$(tail -n +9 "$out/clicks.txt" | awk -v c="$column" '$1 != c' | wc -l)" 0
    next=$(sed -n "$((settled + 1))p" "$out/predicted.txt" | cut -d' ' -f1)
    [[ -n "$next" && "$next" != "$column" ]] ||
      fail "the core's next click is in column '${next}', so the stop's column boundary is not shown"
    kill -0 "$tilvorn_pid" 2>/dev/null || fail "Tilvorn ended after the stop"
    echo "stopped by tilvorn --stop after $settled clicks, the last $((settled - 8)) in column $column"
    ;;

  covered-1)
    seed=2026
    open_board "$seed"
    predict "$seed" 1
    # Another program's window comes over the board for 2 s once the run has made 20 clicks, where
    # the desktop puts it: in the screen's middle, with GNOME's "center new windows" on.
    gsettings set org.gnome.mutter center-new-windows true
    /usr/bin/python3 "$here/wayland/cover.py" 400 300 2 >"$out/cover.out" 2>"$out/cover.err" &
    cover_pid=$!
    wait_for "$out/cover.out" '^ready' 20
    start_tilvorn share
    put_pointer "$marked_x" "$marked_y"
    tilvorn_command --start
    expect "tilvorn --start's exit code" "$command_status" 0
    wait_clicks 20 60
    kill -USR1 "$cover_pid"
    wait_for "$out/cover.out" '^shown' 10
    png covered
    until grep -q '^gone' "$out/cover.out"; do
      kill -0 "$cover_pid" 2>/dev/null || fail "the cover ended before it went"
      sleep 0.01
    done
    wait_exit "$cover_pid" 10
    cover_pid=""
    shown_at=$(awk '$1 == "shown" { print $2 }' "$out/cover.out")
    gone_at=$(awk '$1 == "gone" { print $2 }' "$out/cover.out")
    # The page's clicks and the cover's presses by the time of day the browser's log and the cover
    # stamp them with, from the cover's first frame drawn on. A click decided from a look taken
    # just before the cover reached Tilvorn's frames may still land after that, on the board or on
    # the cover: the frames come 50 to 100 ms late, and the desktop lets a window take presses while
    # its opening animation still shows it small. None comes later while the cover lies there; one
    # that landed on the cover is made again once it has gone, so the page still takes the core's
    # clicks in their order.
    page_click_times >"$out/click-times.txt"
    # GTK may hand the window one press twice, at the same time.
    awk '$1 == "button" && $4 == "button-press" { print $5 }' "$out/cover.out" | sort -u >"$out/cover-presses.txt"
    awk -v shown="$shown_at" -v gone="$gone_at" \
      '$1 > shown && $1 < gone + 0.5 { printf "%.3f s after the cover was drawn\n", $1 - shown }' \
      "$out/click-times.txt" >"$out/clicks-under-cover.txt"
    on_the_way=$(awk -v shown="$shown_at" -v gone="$gone_at" -v grace="$COVER_GRACE_S" \
      '$1 > shown + grace && $1 < gone' "$out/click-times.txt" | wc -l)
    expect "clicks on the board while the cover lay over it, past ${COVER_GRACE_S} s" "$on_the_way" 0
    presses=$(wc -l <"$out/cover-presses.txt")
    ((presses <= 1)) || fail "$presses clicks on the cover: $(cat "$out/cover.out")"
    late_presses=$(awk -v shown="$shown_at" -v grace="$COVER_GRACE_S" '$1 > shown + grace' "$out/cover-presses.txt" | wc -l)
    expect "clicks on the cover past ${COVER_GRACE_S} s" "$late_presses" 0
    uncovered_at=$(clicks)
    # Ten more after it, then a stop: the clicks are the core's first, as if nothing had come over.
    wait_clicks $((uncovered_at + 10)) 60
    tilvorn_command --stop
    expect "tilvorn --stop's exit code" "$command_status" 0
    settled=$(settled_clicks 3 60)
    wait_for "$out/tilvorn.err" "start handled in" 10
    expect_first_predicted "$settled"
    expect "misses" "$(page_lines summary | tail -n1 | awk '{ print $NF }')" 0
    # Every click Tilvorn made landed on the page or on the cover.
    expect "Tilvorn's clicks" "$(sed -n 's/^Tilvorn: start handled in .* \([0-9]*\) clicks$/\1/p' "$out/tilvorn.err")" \
      $((settled + presses))
    echo "covered for 2 s after the 20th click, drawn at $shown_at: $presses click(s) on the cover, made" \
      "again after it; the page's clicks then: $(paste -sd, "$out/clicks-under-cover.txt");" \
      "$settled clicks as predicted"
    ;;

  share-stopped)
    seed=11
    open_board "$seed"
    start_tilvorn share
    put_pointer "$marked_x" "$marked_y"
    tilvorn_command --start
    expect "tilvorn --start's exit code" "$command_status" 0
    wait_clicks 5 60
    # The desktop's side of the share goes: mutter ends the sessions of the portal's GNOME
    # backend, and with them Tilvorn's stream.
    kill "$WAYLAND_SESSION_PORTAL_GNOME_PID"
    stopped_at=$(clicks)
    wait_quit 20
    expect "exit code after the share stopped" "$exit_code" 3
    expect_lines "$out/tilvorn.err" "${share_stopped_texts[@]}"
    count=$(clicks)
    # A click already sent when the share went may still land; none comes after Tilvorn noticed.
    ((count <= stopped_at + 1)) || fail "$((count - stopped_at)) clicks after the share stopped"
    sleep 1
    expect "clicks a second after the end" "$(clicks)" "$count"
    png after-the-share
    echo "the share stopped after $stopped_at clicks; $count in all"
    ;;

  portal-*)
    portal_refusals
    seed=5
    open_board "$seed"
    predict "$seed" "$desktop_scale"
    # The centres of the core's first three cells, in frame pixels; then one point past the
    # logical size, which the portal refuses at a fractional scale.
    steps=()
    while read -r column row _; do
      steps+=("click:$(awk -v o="$origin_x" -v p="$origin_y" -v c="$column" -v r="$row" -v s="$desktop_scale" \
        'BEGIN { printf "%.1f,%.1f", o + (c - 0.5) * 25 * s, p + (r - 0.5) * 25 * s }')" sleep:0.3)
    done < <(head -n 3 "$out/predicted.txt")
    logical_width=$(awk -v s="$desktop_scale" 'BEGIN { print int(1280 / s + 0.5) }')
    logical_height=$(awk -v s="$desktop_scale" 'BEGIN { print int(800 / s + 0.5) }')
    [[ "$desktop_scale" == 1 ]] || steps+=("move:100,$((logical_height + 10))")
    probe_status=0
    /usr/bin/python3 "$here/wayland/portal_probe.py" "${steps[@]}" >"$out/probe.log" 2>&1 &
    probe_pid=$!
    "${desk[@]}" dialog:share:30 >"$out/dialog.log" 2>&1 || fail "the dialog was not answered"
    wait "$probe_pid" || probe_status=$?
    expect "what the portal granted" "$(grep -o 'granted devices=[0-9]* size=[0-9,]*' "$out/probe.log")" \
      "granted devices=2 size=$logical_width,$logical_height"
    settled=$(settled_clicks 1 20)
    page_clicks >"$out/clicks.txt"
    head -n 3 "$out/predicted.txt" | diff -u - "$out/clicks.txt" >"$out/clicks.diff" ||
      fail "the portal's clicks landed elsewhere: $(cat "$out/clicks.diff")"
    if [[ "$desktop_scale" == 1 ]]; then
      expect "the probe's exit code" "$probe_status" 0
    else
      grep -q 'Invalid position' "$out/probe.log" || fail "a point past the logical size was not refused: $(tail -n 3 "$out/probe.log")"
    fi
    echo "desktop scale $desktop_scale: the stream's logical size ${logical_width}x$logical_height, $settled clicks in frame pixels on the predicted cells"
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "PASS ($scenario)"
