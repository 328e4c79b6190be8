#!/usr/bin/env bash
# End-to-end checks under Wine of what the player can choose: how Tilvorn.exe reads the screen
# (--reads), on a practice board that shows its clicks late; arguments it does not understand;
# --version; and the planned mode (--plan, or the system menu's item).
#   switches_test.sh <scenario> <Tilvorn.exe> <desk tool> <TilvornBoard.exe> <core player .exe> [args]
#     lagging-board <frame|pixel|auto> <interval> [<lag ms>, 40 when left out]
#     refuses-unknown-arguments
#     shows-the-version <major.minor.patch>
#     plans-seed-7
#     stops-mid-plan
#     closes-mid-plan
# Runs inside scripts/with-wine-display.sh on a 1024 x 768 display. Leaves its logs and
# screenshots in switches-test-output/<scenario>. Ends only the processes it started, by pid.
set -euo pipefail

scenario=$1
programs=("${@:2:4}")
shift 5

name=$scenario${1:+-$1}${2:+-$2ms}${3:+-$3ms-late}
source "$(dirname "$0")/session.sh"
session_begin "$(output_folder "switches-test-output/$name")" "${programs[@]}"

# As in play_test.sh: Tilvorn's window, moved to the origin's x + 625, fits on the screen.
PAGE_X=-8
PAGE_Y=40
LAG=40
[[ "$scenario" == lagging-board && -n "${3:-}" ]] && LAG=$3

case "$scenario" in
  lagging-board)
    # The board shows each click 40 ms (or the lag asked for) after taking it; whichever way
    # Tilvorn reads, it waits for every click to show before it reads on, and so clicks as the core
    # does on such a board. A board 900 ms late at 0 ms, each click shown just within the second a
    # click is awaited, is merely slow: the game is played on to its end.
    reads=$1
    interval=$2
    predict predicted.txt --seed 7 --interval "$interval" --lag "$LAG"
    start_board 7 "$PAGE_X" "$PAGE_Y" --lag "$LAG"
    start_tilvorn "--reads=$reads"
    if ((LAG < 500)); then
      started=$SECONDS
      start_run "$interval"
      played_as_predicted played
      press "$board_x_window" ctrl+x
      close_both
      expect_summary_of_clicks
      echo "reads=$reads at $interval ms on a board $LAG ms late: $settled clicks as predicted, $((SECONDS - started)) s"
    else
      # So late that a click the machine delivers a little late (the first, in the runs here) shows
      # after the second it is awaited: the sweep then reads the board before it shows and may
      # miss, and the game goes another way than the core's. What holds is that the run plays the
      # game to its end and never takes the slow board for one that does not answer: no note, and
      # once the clicks have settled it is still sweeping, until Ctrl+X.
      start note "$desk_tool" follow-window "Tilvorn note" 300
      wait_for "$out/note.out" '^watching' 20
      started=$SECONDS
      start_run "$interval"
      settled=$(settle_at "$(wc -l <"$out/predicted.txt")") || exit 1
      board_clicks >"$out/clicks.txt"
      import -window root "$out/played.png"
      grep -q '^shown' "$out/note.out" && fail "a note showed: $(tr -d '\r' <"$out/note.out" | sed -n 's/^line //p')"
      misses=$(awk '$3 == 0' "$out/clicks.txt" | wc -l)
      stop_sweeping_run "$board_x_window" "after the game on the slow board"
      close_both
      echo "reads=$reads at $interval ms on a board $LAG ms late: played on, $(removed_by clicks.txt) bricks in" \
        "$settled clicks ($(removed_by predicted.txt) in $(wc -l <"$out/predicted.txt") predicted, $misses missed)," \
        "no note, still sweeping at $sweeping% of a core, $((SECONDS - started)) s"
    fi
    ;;

  refuses-unknown-arguments)
    for argument in --reads=x --frames; do
      start refused "$tilvorn" "$argument"
      desk describe-box Tilvorn 30 >"$out/box.txt" || fail "no box appeared for $argument"
      import -window root "$out/box$argument.png"
      expect "the box's owner for $argument" "$(grep '^owner' "$out/box.txt")" "owner none"
      expect "the box's buttons for $argument" "$(grep '^buttons' "$out/box.txt")" "buttons 1:OK"
      expect "the box's text for $argument" "$(sed -n '/^text /,/^buttons/p' "$out/box.txt" | sed '$d')" \
        "text 无法识别的参数：$argument"$'\n'"可用：--reads=frame|pixel|auto、--plan、--version"
      # Nothing else has started: no main window, no hotkey.
      desk rect Tilvorn >/dev/null && fail "the main window exists beside the box for $argument"
      expect "hotkeys while the box is shown" "$(desk hotkeys)" $'Ctrl+Z free\nCtrl+X free'
      desk press-ok Tilvorn
      wait_exit "$refused_pid" 20
      expect "exit code after $argument" "$exit_code" 2
    done
    ;;

  shows-the-version)
    # Options before --version change nothing, and it comes before anything else starts.
    version=$1
    start version "$tilvorn" --plan --version
    desk describe-box Tilvorn 30 >"$out/box.txt" || fail "no box appeared for --version"
    import -window root "$out/box.png"
    expect "the box's owner" "$(grep '^owner' "$out/box.txt")" "owner none"
    expect "the box's buttons" "$(grep '^buttons' "$out/box.txt")" "buttons 1:OK"
    expect "the box's text" "$(grep '^text' "$out/box.txt")" "text Tilvorn $version"
    blue=$(sed -n 's/^icon blue pixels //p' "$out/box.txt")
    red=$(sed -n 's/^icon red pixels //p' "$out/box.txt")
    ((blue >= 20 && red < 20)) || fail "the box shows no information icon ($blue blue, $red red pixels)"
    desk rect Tilvorn >/dev/null && fail "the main window exists beside the version's box"
    expect "hotkeys while the box is shown" "$(desk hotkeys)" $'Ctrl+Z free\nCtrl+X free'
    kill -0 "$version_pid" 2>/dev/null || fail "the program ended before its box was closed"
    desk press-ok Tilvorn
    wait_exit "$version_pid" 20
    expect "exit code after --version" "$exit_code" 0
    echo "--version: the box says Tilvorn $version, exit code 0"
    ;;

  plans-seed-7)
    # The sweep leaves six bricks on seed 7; the plan clears them all, and the run then ends by itself.
    predict predicted.txt --seed 7 --interval 50 --plan
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn --plan
    start_run 50
    played_as_predicted planned
    expect "bricks removed" "$(removed_by clicks.txt)" 200
    idle=$(busy_percent "$tilvorn_pid" 2)
    ((idle <= 5)) || fail "Tilvorn used $idle% of a core after the plan's last click: the run went on"
    close_both
    expect "the board's summary" "$(tr -d '\r' <"$out/board.log" | tail -n1)" "summary left 0 removed 200 misses 0"
    echo "planned: $settled clicks, 200 of 200 removed; cpu afterwards $idle%"
    ;;

  stops-mid-plan)
    # The mode is turned on as a player does, in the system menu (Alt+Space, the last item). A
    # three-second pause follows each click, and Ctrl+X pressed during the third one stops the run
    # before its next click.
    predict planned.txt --seed 7 --interval 3000 --plan
    predict swept.txt --seed 7 --interval 3000
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    press "$tilvorn_x_window" alt+space
    xdotool key Up Return
    sleep 0.5
    start_run 3000
    wait_clicks 3 30
    press "$board_x_window" ctrl+x
    settled=$(settled_clicks 4 30) || exit 1
    expect "clicks after Ctrl+X during the third click's pause" "$settled" 3
    board_clicks >"$out/clicks.txt"
    head -n 3 "$out/planned.txt" >"$out/planned-prefix.txt"
    same_clicks planned-prefix.txt clicks.txt
    head -n 3 "$out/swept.txt" | cmp -s - "$out/clicks.txt" &&
      fail "the sweep's first clicks are the plan's too, so the mode is not shown"
    close_both
    echo "stopped the plan after $settled clicks, the plan's first"
    ;;

  closes-mid-plan)
    # A close during the second click's three-second pause ends Tilvorn as soon as the pause is
    # over, with exit code 0 and no click after it.
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn --plan
    start_run 3000
    wait_clicks 2 30
    desk close Tilvorn
    wait_exit "$tilvorn_pid" 20
    expect "exit code after a close during a planned run" "$exit_code" 0
    sleep 1
    expect "clicks after the close" "$(clicks)" 2
    close_board
    echo "closed during the plan after 2 clicks, exit code 0"
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "passed: $name"
