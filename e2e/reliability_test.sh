#!/usr/bin/env bash
# Reliability under Wine: a long sweep over a board with no move left, a board that vanishes in the
# middle of a run, and a game that stops answering clicks.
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

  game-stops-answering-sweep | game-stops-answering-planned)
    # The board takes no click after its 20th, as a game whose time ran out or a page under a
    # dialog of the browser: it goes on showing the board and only logs the clicks ("frozen").
    # Tilvorn awaits each a second, and after three in a row that no look shows it ends the run:
    # no further click, its note, and its window where it was.
    freeze=20
    mode=${scenario##*-}
    switches=()
    [[ "$mode" == planned ]] && switches=(--plan)
    predict predicted.txt --seed 7 --interval 0 "${switches[@]}"
    (($(wc -l <"$out/predicted.txt") > freeze)) || fail "the game has too few clicks to freeze after $freeze"
    frozen_clicks() { tr -d '\r' <"$out/board.log" | grep -c '^frozen' || true; }
    start_board 7 "$PAGE_X" "$PAGE_Y" --freeze-after "$freeze"
    start_tilvorn "${switches[@]}"
    start watcher "$desk_tool" watch-input
    wait_for "$out/watcher.out" '^watching' 20
    start note "$desk_tool" follow-window "Tilvorn note" 40
    wait_for "$out/note.out" '^watching' 20
    start_run 0
    wait_for "$out/note.out" '^(visible|none)' 40
    noted_frozen=$(frozen_clicks)
    buttons=$(button_events)
    import -window root "$out/note.png"
    read -r left _ _ _ < <(desk rect Tilvorn)
    sleep 2  # a click still to come would come by now
    board_clicks >"$out/clicks.txt"
    head -n "$freeze" "$out/predicted.txt" | diff -u - "$out/clicks.txt" >"$out/clicks.diff" ||
      fail "the clicks are not the core's first $freeze: $(head -n 20 "$out/clicks.diff")"
    expect "clicks the board took" "$(clicks)" "$freeze"
    expect "clicks it did not take, at the note" "$noted_frozen" 3
    expect "clicks it did not take, 2 s later" "$(frozen_clicks)" 3
    expect "button events after the note" "$(button_events)" "$buttons"
    expect "the note's text" "$(tr -d '\r' <"$out/note.out" | sed -n 's/^line //p')" \
      $'游戏不响应点击，Tilvorn 已停止。\n游戏时间可能已到，或浏览器弹出了对话框：请关闭对话框或开始新的一局，再按 Ctrl+Z。'
    expect "Tilvorn's left edge after the run" "$left" $((origin_x + 625))
    expect "Tilvorn's left edge 2 s later" "$(desk rect Tilvorn | cut -d' ' -f1)" $((origin_x + 625))
    # The run has ended: Tilvorn is idle.
    idle=$(busy_percent "$tilvorn_pid" 2)
    ((idle <= 5)) || fail "Tilvorn used $idle% of a core after the run ended"
    echo "$mode: $freeze clicks taken, then 3 not taken and the note; then idle at $idle% of a core"
    close_both
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "passed: $scenario"
