#!/usr/bin/env bash
# One game on the practice board, for scripts/play.sh, which runs it inside
# scripts/with-wine-display.sh with PLAY_SEED and PLAY_INTERVAL set.
set -euo pipefail

out=$PWD/build/play
rm -rf "$out"
mkdir -p "$out"
desk_tool=build/windows/tilvorn_desk_tool.exe
board_exe=build/windows/tools/TilvornBoard.exe
tilvorn=build/windows/Tilvorn.exe
source e2e/session.sh

removed() { board_clicks | awk '{ sum += $3 } END { print sum + 0 }'; }

# A click at or before the previous one in the sweep's order (column by column, each top down)
# begins a new pass; passes that click nothing are not seen from outside.
passes_with_clicks() {
  board_clicks | awk '{ at = ($1 - 1) * 15 + $2; if (NR == 1 || at <= last) passes++; last = at }
                      END { print passes + 0 }'
}

start_board "$PLAY_SEED" -8 40
start_tilvorn ${PLAY_PLAN:+--plan}
echo "seed $PLAY_SEED, interval $PLAY_INTERVAL ms${PLAY_PLAN:+, planned mode}: pointer on the red dot at ($marked_x, $marked_y), Ctrl+Z"
began=$(date +%s.%N)
start_run "$PLAY_INTERVAL"

# Progress until three seconds pass without a click; a sweep then only sweeps on, so it is stopped
# (a planned run has ended by itself by then, and the stop changes nothing).
shown=-1
last_change=$SECONDS
deadline=$((SECONDS + 1200))
while ((SECONDS - last_change < 3)); do
  now=$(removed)
  if ((now != shown)); then
    shown=$now
    last_change=$SECONDS
    printf '  removed %3d of 200 bricks, %3d clicks\n' "$now" "$(clicks)"
  fi
  ((SECONDS < deadline)) || fail "the game did not end within 20 minutes"
  sleep 0.2
done
press "$board_x_window" ctrl+x
ended=$(date +%s.%N)

read -r board_left board_top board_right board_bottom < <(desk rect "Tilvorn practice board")
read -r tilvorn_left tilvorn_top tilvorn_right tilvorn_bottom < <(desk rect Tilvorn)
left=$((board_left > 0 ? board_left : 0))
top=$((board_top < tilvorn_top ? board_top : tilvorn_top))
right=$((board_right > tilvorn_right ? board_right : tilvorn_right))
bottom=$((board_bottom > tilvorn_bottom ? board_bottom : tilvorn_bottom))
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out/final-board.png"

desk close Tilvorn
wait_exit "$tilvorn_pid" 20
tilvorn_exit=$exit_code
desk close "Tilvorn practice board"
wait_exit "$board_pid" 20

read -r _ _ left_bricks _ removed_bricks _ misses < <(tr -d '\r' <"$out/board.log" | tail -n1)
first_ms=$(tr -d '\r' <"$out/board.log" | awk '$1 == "click" { print $2; exit }')
last_ms=$(tr -d '\r' <"$out/board.log" | awk '$1 == "click" { ms = $2 } END { print ms }')
echo
echo "bricks removed: $removed_bricks of 200 ($left_bricks left)"
echo "clicks:         $(clicks), misses: $misses"
if [[ -n "$PLAY_PLAN" ]]; then
  echo "plan:           the planned run ended by itself once no click was left"
else
  echo "passes:         $(passes_with_clicks) with clicks, then sweeping on until Ctrl+X"
fi
if [[ -n "$first_ms" ]]; then
  awk -v a="$first_ms" -v b="$last_ms" -v s="$began" -v e="$ended" \
    'BEGIN { printf "time:           %.1f s from the first click to the last, %.1f s from Ctrl+Z to Ctrl+X\n", (b - a) / 1000, e - s }'
fi
echo "Tilvorn exited with code $tilvorn_exit"
echo "screenshot:     build/play/final-board.png"
