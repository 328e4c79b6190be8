#!/usr/bin/env bash
# End-to-end checks of the whole program under Wine, against real windows: Tilvorn.exe, the
# practice board, and a desk tool that acts as the user or another program would.
#   program_test.sh <scenario> <Tilvorn.exe> <desk tool> <TilvornBoard.exe> <fatal start probe>
# Runs inside scripts/with-wine-display.sh on a 1024 x 768 display (DISPLAY and WINEPREFIX set).
# Leaves its logs and screenshots in program-test-output/<scenario>. Ends only the processes it
# started, by pid.
set -euo pipefail

scenario=$1
fatal_probe=$5
source "$(dirname "$0")/session.sh"
session_begin "$(output_folder "program-test-output/$scenario")" "${@:2:3}"

button_events() { tr -d '\r' <"$out/watcher.out" | grep -cE '^(left|right) ' || true; }

# The board's page sits left of where Tilvorn moves to (origin x + 625).
PAGE_X=28
PAGE_Y=56

start_watcher() {
  start watcher "$desk_tool" watch-input
  wait_for "$out/watcher.out" '^watching' 20
}

VK_Z=90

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
    close_tilvorn
    expect "hotkeys after the end" "$(desk hotkeys)" $'Ctrl+Z free\nCtrl+X free'
    ;;

  start-over-no-board-then-close-mid-run)
    start_tilvorn
    start_watcher
    before=$(desk rect Tilvorn)
    desk pointer 100 100  # the top row of the screen holds no board
    # The note that says so, followed from before the press.
    start note "$desk_tool" follow-window "Tilvorn note" 30
    wait_for "$out/note.out" '^watching' 20
    timeout 5 xdotool windowfocus --sync "$tilvorn_x_window" || fail "could not focus Tilvorn"
    focus_before=$(xdotool getwindowfocus)
    press "$tilvorn_x_window" ctrl+z
    wait_for "$out/watcher.out" "^key down $VK_Z\$" 10
    wait_for "$out/note.out" '^(visible|none)' 40
    focus_shown=$(xdotool getwindowfocus)
    import -window root "$out/note.png"
    sleep 2
    expect "button events after a start over no board" "$(button_events)" 0
    expect "Tilvorn's place after a start over no board" "$(desk rect Tilvorn)" "$before"
    expect "the note's text" "$(tr -d '\r' <"$out/note.out" | sed -n 's/^line //p')" \
      $'没有在指针附近找到棋盘。\n请把指针放在棋盘左上方的红点上，再按 Ctrl+Z。'
    read -r _ note_left note_top note_right note_bottom < <(tr -d '\r' <"$out/note.out" | grep '^rect')
    # Clear of the pointer's row and column, which the scans from it read, and on the screen.
    ((note_bottom <= 100 || note_top > 100)) || fail "the note lies across the pointer's row"
    ((note_right <= 100 || note_left > 100)) || fail "the note lies across the pointer's column"
    ((note_left >= 0 && note_top >= 0 && note_right <= 1024 && note_bottom <= 768)) ||
      fail "the note is off the screen: $note_left $note_top $note_right $note_bottom"
    wait_exit "$note_pid" 40
    expect "the note went by itself" "$exit_code $(tr -d '\r' <"$out/note.out" | grep -c '^gone after')" "0 1"
    expect "the focus while the note showed" "$focus_shown" "$focus_before"
    expect "the focus after the note" "$(xdotool getwindowfocus)" "$focus_before"

    # The run has ended, so the next start runs. Tilvorn is closed at its third click, during the
    # second-long pause that follows it.
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_run 1000
    wait_clicks 3 30
    desk close Tilvorn
    # No message is handled during the pause, so the close waits for its end and the next pump.
    sleep 0.4
    kill -0 "$tilvorn_pid" 2>/dev/null || fail "Tilvorn ended during the pause after its click"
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
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    read -r _ top_before _ _ < <(desk rect Tilvorn)
    start_run 100
    wait_clicks 3 30
    read -r left top _ _ < <(desk rect Tilvorn)
    expect "Tilvorn's left edge during a run" "$left" $((origin_x + 625))
    expect "Tilvorn's top edge during a run" "$top" "$top_before"
    import -window root "$out/running.png"

    press_stop "$board_x_window"
    sleep 1
    expect "clicks after the stop has settled" "$(clicks)" "$stopped_at"
    close_tilvorn
    expect "clicks after the end" "$(clicks)" "$stopped_at"
    ;;

  stops-on-ctrl-x-while-ctrl-z-is-held-elsewhere)
    start holder "$desk_tool" hold-ctrl-z
    wait_for "$out/holder.out" '^holding' 20
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    expect "hotkeys while both run" "$(desk hotkeys)" $'Ctrl+Z held\nCtrl+X held'
    desk set-edit-text Tilvorn 100
    desk pointer "$marked_x" "$marked_y"
    # Ctrl+Z belongs to the holder, so the start arrives as the system would deliver it: 33001.
    desk post-hotkey Tilvorn 33001
    wait_clicks 2 30
    # Ctrl+X was registered as 33002 although Ctrl+Z's registration was refused, so it stops.
    press_stop "$board_x_window"
    close_tilvorn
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
