#!/usr/bin/env bash
# Benchmark of whole games under Wine: at 50 ms and at 0 ms, the screen read in frames, pixel by
# pixel and by the automatic choice, each on a fresh practice board through the program's own screen
# services; then at 0 ms on a board that shows every click 40 ms late. Reports for each game the wall
# time, the automation's reads and the trips to the display they cost, in all and to the last click,
# the cost of one capture of the board region and of one GetPixel, and a projection onto a
# composited Windows display; for the late board also the misses and the time from the first click
# to the last. Ends with a table of the games.
#   scripts/bench-play.sh [--seed N]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=7
[[ "${1:-}" == "--seed" && -n "${2:-}" ]] && seed=$2

scripts/install-deps.sh --wine >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target play_benchmark TilvornBoard tilvorn_desk_tool >/dev/null

export SEED=$seed
scripts/with-wine-display.sh 1024x768 -- bash -c '
  set -euo pipefail
  out=$PWD/build/bench-play
  rm -rf "$out"; mkdir -p "$out"
  desk_tool=build/windows/tilvorn_desk_tool.exe
  board_exe=build/windows/tools/TilvornBoard.exe
  tilvorn=build/windows/Tilvorn.exe
  source e2e/session.sh

  # game <reads> <interval> <lag>: one game; its report is kept in $out/games.txt as well.
  game() {
    rm -f "$out/board.log"
    start_board "$SEED" -8 40 --lag "$3"
    wine build/windows/tools/play_benchmark.exe "$marked_x" "$marked_y" "$2" "$1" </dev/null |
      tr -d "\r" >"$out/game.txt"
    desk close "Tilvorn practice board"
    wait_exit "$board_pid" 20
    read -r _ _ left _ removed _ misses < <(tr -d "\r" <"$out/board.log" | tail -n1)
    span=$(tr -d "\r" <"$out/board.log" | awk "\$1 == \"click\" { if (!n++) first = \$2; last = \$2 }
      END { printf \"%.2f\", (last - first) / 1000 }")
    echo "lag $3 ms: the board: $removed removed, $left left, $misses misses, $span s from the first click to the last" \
      >>"$out/game.txt"
    cat "$out/game.txt"
    echo
    sed -n "s/^summary //p" "$out/game.txt" | sed "s/\$/ lag $3 misses $misses span $span/" >>"$out/games.txt"
  }

  for interval in 50 0; do
    for reads in frame pixel auto; do game "$reads" "$interval" 0; done
  done
  for reads in frame pixel auto; do game "$reads" 0 40; done

  echo "reads  interval  lag  clicks  misses  wall s  to last click s  first to last click s  round trips  to last click  projected s (8-16 ms a trip)"
  awk "{ printf \"%-6s %8s %4s %7s %7s %7s %16s %22s %12s %14s %10s\n\",
         \$1, \$2, \$20, \$4, \$22, \$6, \$8, \$24, \$10, \$12, \$18 }" "$out/games.txt"
'
