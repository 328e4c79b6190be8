#!/usr/bin/env bash
# End-to-end checks of the whole program under Wine, against real windows: Tilvorn.exe, a test board
# that plays by the game's rule, and a desk tool that acts as the user or another program would.
#   program_test.sh <scenario> <Tilvorn.exe> <desk tool> <test board> <fatal start probe>
# Runs inside scripts/with-wine-display.sh on a 1024 x 768 display (DISPLAY and WINEPREFIX set).
# Leaves its logs and a screenshot in program-test-output/<scenario>. Ends only the processes it
# started, by pid.
set -euo pipefail

scenario=$1
tilvorn=$2
desk_tool=$3
test_board=$4
fatal_probe=$5

out="$PWD/program-test-output/$scenario"
rm -rf "$out"
mkdir -p "$out"

# Whatever this script started and has not seen end yet.
cleanup() {
  local pid
  for pid in $(jobs -p); do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

fail() {
  echo "FAIL ($scenario): $*" >&2
  for log in "$out"/*.out; do
    [[ -e "$log" ]] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
  done
  exit 1
}

# start <name> <program> [args...]: runs a Wine program in the background, its output in
# $out/<name>.out, and keeps its pid in <name>_pid.
start() {
  local name=$1
  shift
  wine "$@" >"$out/$name.out" 2>"$out/$name.err" </dev/null &
  printf -v "${name}_pid" '%s' "$!"
}

desk() { wine "$desk_tool" "$@" </dev/null 2>>"$out/desk.err" | tr -d '\r'; }

# wait_exit <pid> <seconds>: waits for a process this script started and sets exit_code; fails
# when it is still running then. Not in a subshell: only this shell can wait for its children.
wait_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "process $pid still running after $2 s"
    sleep 0.05
  done
  exit_code=0
  wait "$pid" || exit_code=$?
}

# wait_for <file> <pattern> <seconds>: waits until a line of the file matches the pattern.
wait_for() {
  local deadline=$((SECONDS + $3))
  until tr -d '\r' <"$1" | grep -qE "$2"; do
    ((SECONDS < deadline)) || fail "no line matching '$2' in $(basename "$1") after $3 s"
    sleep 0.05
  done
}

clicks() { tr -d '\r' <"$out/board.out" | grep -c '^click' || true; }
button_events() { tr -d '\r' <"$out/watcher.out" | grep -cE '^(left|right) ' || true; }
key_presses() { tr -d '\r' <"$out/watcher.out" | grep -c "^key down $1\$" || true; }

# settled_clicks <quiet seconds> <limit seconds>: waits until the board has had no click for the
# quiet time and prints the count.
settled_clicks() {
  local count last=-1 quiet_since=$SECONDS deadline=$((SECONDS + $2))
  while :; do
    count=$(clicks)
    if ((count != last)); then
      last=$count
      quiet_since=$SECONDS
    elif ((SECONDS - quiet_since >= $1)); then
      echo "$count"
      return
    fi
    ((SECONDS < deadline)) || fail "the clicks did not stop within $2 s"
    sleep 0.1
  done
}

expect() {
  [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
}

start_tilvorn() {
  start tilvorn "$tilvorn"
  read -r tilvorn_window tilvorn_x_window < <(desk wait-window Tilvorn 30) ||
    fail "Tilvorn's window was not shown"
}

# The board's origin: its window then lies left of where Tilvorn moves to (origin x + 625).
ORIGIN_X=60
ORIGIN_Y=120

start_board() {
  start board "$test_board" 7 "$ORIGIN_X" "$ORIGIN_Y" "$@"
  wait_for "$out/board.out" '^marked ' 30
  read -r _ marked_x marked_y < <(tr -d '\r' <"$out/board.out" | grep '^marked ')
  read -r _ board_x_window < <(desk wait-window "Tilvorn test board" 10) || fail "the board was not shown"
}

start_watcher() {
  start watcher "$desk_tool" watch-input
  wait_for "$out/watcher.out" '^watching' 20
}

VK_Z=90
VK_X=88

# press <X window> <keys>: a key press by the user while that window has the focus.
press() {
  timeout 5 xdotool windowfocus --sync "$1" || fail "could not focus X window $1"
  xdotool key "$2"
}

# press_stop <X window>: Ctrl+X during a run; the run stops at its next column, so at most the rest of
# the column (15 cells) is clicked after the press, where a lost press would let it run on.
press_stop() {
  local before
  before=$(clicks)
  press "$1" ctrl+x
  stopped_at=$(settled_clicks 2 30) || exit 1
  ((stopped_at - before <= 15)) || fail "$((stopped_at - before)) clicks after the stop"
}

case "$scenario" in
  starts-registers-and-closes)
    start_tilvorn
    expect "hotkeys while Tilvorn runs" "$(desk hotkeys)" $'Ctrl+Z held\nCtrl+X held'
    import -window root "$out/started.png"
    desk close Tilvorn
    wait_exit "$tilvorn_pid" 20
    expect "exit code after a close" "$exit_code" 0
    expect "hotkeys after the end" "$(desk hotkeys)" $'Ctrl+Z free\nCtrl+X free'
    ;;

  start-over-no-board-then-close-mid-run)
    start_tilvorn
    start_watcher
    before=$(desk rect Tilvorn)
    desk pointer 100 100  # the top row of the screen holds no board
    press "$tilvorn_x_window" ctrl+z
    wait_for "$out/watcher.out" "^key down $VK_Z\$" 10
    sleep 2
    expect "button events after a start over no board" "$(button_events)" 0
    expect "Tilvorn's place after a start over no board" "$(desk rect Tilvorn)" "$before"

    # The run has ended, so the next start runs. The board closes Tilvorn at its third click, which
    # reaches Tilvorn during the pause after that click.
    start_board Tilvorn 3
    desk set-edit-text Tilvorn 1000
    desk pointer "$marked_x" "$marked_y"
    press "$board_x_window" ctrl+z
    wait_exit "$tilvorn_pid" 30
    expect "exit code after a close during a run" "$exit_code" 0
    sleep 1
    expect "clicks up to the close" "$(clicks)" 3
    expect "button events up to the close" "$(button_events)" 6
    tr -d '\r' <"$out/watcher.out" | grep -E '^(left|right) ' >"$out/buttons.txt"
    expect "each click is one left down and one left up" "$(uniq -c <(cut -d' ' -f1-2 "$out/buttons.txt") | wc -l)" 6
    expect "the first button event" "$(head -n1 "$out/buttons.txt" | cut -d' ' -f1-2)" "left down"
    ;;

  runs-and-stops-on-the-hotkeys)
    start_board
    start_tilvorn
    read -r _ top_before _ _ < <(desk rect Tilvorn)
    desk set-edit-text Tilvorn 100
    desk pointer "$marked_x" "$marked_y"
    press "$board_x_window" ctrl+z
    wait_for "$out/board.out" '^click 3 ' 30
    read -r left top _ _ < <(desk rect Tilvorn)
    expect "Tilvorn's left edge during a run" "$left" $((ORIGIN_X + 625))
    expect "Tilvorn's top edge during a run" "$top" "$top_before"
    import -window root "$out/running.png"

    press_stop "$board_x_window"
    sleep 1
    expect "clicks after the stop has settled" "$(clicks)" "$stopped_at"
    desk close Tilvorn
    wait_exit "$tilvorn_pid" 20
    expect "exit code after a close" "$exit_code" 0
    expect "clicks after the end" "$(clicks)" "$stopped_at"
    ;;

  stops-on-ctrl-x-while-ctrl-z-is-held-elsewhere)
    start holder "$desk_tool" hold-ctrl-z
    wait_for "$out/holder.out" '^holding' 20
    start_board
    start_tilvorn
    expect "hotkeys while both run" "$(desk hotkeys)" $'Ctrl+Z held\nCtrl+X held'
    desk set-edit-text Tilvorn 100
    desk pointer "$marked_x" "$marked_y"
    # Ctrl+Z belongs to the holder, so the start arrives as the system would deliver it: 33001.
    desk post-hotkey Tilvorn 33001
    wait_for "$out/board.out" '^click 2 ' 30
    # Ctrl+X was registered as 33002 although Ctrl+Z's registration was refused, so it stops.
    press_stop "$board_x_window"
    desk close Tilvorn
    wait_exit "$tilvorn_pid" 20
    expect "exit code after a close" "$exit_code" 0
    expect "clicks after the end" "$(clicks)" "$stopped_at"
    desk close "Tilvorn test: Ctrl+Z holder"
    ;;

  fatal-error-window | fatal-error-function)
    what=${scenario#fatal-error-}
    start probe "$fatal_probe" "$what"
    desk describe-box Tilvorn 30 >"$out/box.txt" || fail "no error box appeared"
    import -window root "$out/box.png"
    expect "hotkeys while the box is shown" "$(desk hotkeys)" $'Ctrl+Z free\nCtrl+X free'
    expect "the box's owner" "$(grep '^owner' "$out/box.txt")" "owner none"
    expect "the box's buttons" "$(grep '^buttons' "$out/box.txt")" "buttons 1:OK"
    red=$(sed -n 's/^icon red pixels //p' "$out/box.txt")
    ((red >= 20)) || fail "the box shows no error icon ($red red pixels)"
    if [[ "$what" == window ]]; then
      grep -q '^refused window "Tilvorn"' "$out/probe.out" || fail "the main window was not the one refused"
      expect "the box's text" "$(grep '^text' "$out/box.txt")" "text 无法创建主窗口。"
    else
      expect "the box's text" "$(grep '^text' "$out/box.txt")" "text 无法在系统库中找到函数 TilvornNoSuchScreenFunction。"
    fi
    kill -0 "$probe_pid" 2>/dev/null || fail "the program ended before its box was closed"
    desk press-ok Tilvorn
    # ExitProcess(-1): Wine reports the low byte of the exit code.
    wait_exit "$probe_pid" 20
    expect "exit code after a fatal error" "$exit_code" 255
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "passed: $scenario"
