#!/usr/bin/env bash
# Reliability under Wine: a long sweep over a board with no move left, and a board that vanishes
# in the middle of a run.
#   reliability_test.sh <scenario> <Tilvorn.exe> <desk tool> <TilvornBoard.exe> <core player .exe>
#                       [<soak seconds>]
# Runs inside scripts/with-wine-display.sh on a 1024 x 768 display. Leaves its logs in
# reliability-test-output/<scenario>. Ends only the processes it started, by pid.
set -euo pipefail

scenario=$1
soak_seconds=${6:-60}
source "$(dirname "$0")/session.sh"
session_begin "$(output_folder "reliability-test-output/$scenario")" "${@:2:4}"

PAGE_X=-8
PAGE_Y=40

# memory_kib <pid>: the process's resident and data sizes, "<VmRSS> <VmData>" in KiB.
memory_kib() { awk '/^VmRSS:/ { rss = $2 } /^VmData:/ { data = $2 } END { print rss, data }' "/proc/$1/status"; }
button_events() { tr -d '\r' <"$out/watcher.out" | grep -cE '^(left|right) ' || true; }

case "$scenario" in
  soak-on-a-board-with-no-move-left)
    # Seed 7 leaves six bricks that no move removes. The game is played at 50 ms, which misses
    # nothing; then a run at 0 ms passes over the finished board again and again, while the window
    # is repainted inside its pumps. (At 0 ms from the start some clicks would miss, and their counts
    # could end the run at the budget before the board is finished.)
    predicted=$(wine "$core_player" --seed 7 --interval 50 </dev/null 2>/dev/null | tr -d '\r' |
      awk '{ for (i = 1; i < NF; ++i) if ($(i + 1) == "clicks,") print $i }')
    [[ -n "$predicted" ]] || fail "the core player predicted nothing"
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    start_run 50
    settled=$(settle_at "$predicted") || exit 1
    expect "clicks of the game at 50 ms" "$settled" "$predicted"
    press "$board_x_window" ctrl+x
    start_run 0
    sleep 5  # past the first passes, whatever they allocate once
    read -r rss_start data_start < <(memory_kib "$tilvorn_pid")
    repainted=$(desk repaint Tilvorn "$soak_seconds" 50)
    read -r rss_end data_end < <(memory_kib "$tilvorn_pid")
    sweeping=$(busy_percent "$tilvorn_pid" 2)
    echo "soak: ${soak_seconds} s of sweeping at 0 ms without a click after $settled clicks, $repainted repaints"
    echo "soak: VmRSS $rss_start -> $rss_end KiB, VmData $data_start -> $data_end KiB; cpu $sweeping% of a core"
    ((sweeping >= 20)) || fail "Tilvorn used $sweeping% of a core: not sweeping during the soak"
    expect "clicks during the soak" "$(clicks)" "$settled"
    # Flat: a leak of one allocation per pass or per paint would add hundreds of KiB here.
    ((data_end - data_start <= 256)) || fail "VmData grew by $((data_end - data_start)) KiB"
    ((rss_end - rss_start <= 512)) || fail "VmRSS grew by $((rss_end - rss_start)) KiB"
    press "$board_x_window" ctrl+x
    close_tilvorn
    ;;

  board-closed-mid-run)
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    start watcher "$desk_tool" watch-input
    wait_for "$out/watcher.out" '^watching' 20
    start note "$desk_tool" follow-window "Tilvorn note" 40
    wait_for "$out/note.out" '^watching' 20
    start_run 100
    wait_clicks 5 30
    close_board
    closed=$SECONDS
    # A click already under way may still land; after that the run finds no board to check its looks
    # against, clicks nothing, waits for the board a few seconds and then ends, saying so.
    sleep 0.5
    buttons=$(button_events)
    wait_for "$out/note.out" '^(visible|none)' 30
    noted=$((SECONDS - closed))
    expect "button events after the board vanished" "$(button_events)" "$buttons"
    expect "the note's text" "$(tr -d '\r' <"$out/note.out" | sed -n 's/^line //p')" \
      $'棋盘不见了或被移走了，Tilvorn 已停止。\n请把指针放在红点上，再按 Ctrl+Z。'
    # The run has ended: Tilvorn is idle, and Ctrl+X finds nothing to stop.
    idle=$(busy_percent "$tilvorn_pid" 2)
    ((idle <= 5)) || fail "Tilvorn used $idle% of a core after the run ended"
    press "$tilvorn_x_window" ctrl+x
    expect "button events after the run ended" "$(button_events)" "$buttons"
    echo "after the board vanished: no click, the note after ${noted} s, then idle at $idle% of a core"
    close_tilvorn
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "passed: $scenario"
