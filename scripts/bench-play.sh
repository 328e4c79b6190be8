#!/usr/bin/env bash
# Benchmark of one whole game under Wine, at 50 ms and at 0 ms: plays a fresh practice board each
# time through the program's own screen services and reports the wall time, the reads and pumps,
# and the ratio of the sweep's time less its pauses to what its reads and pumps alone cost.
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
  board_exe=build/windows/TilvornBoard.exe
  tilvorn=build/windows/Tilvorn.exe
  source e2e/session.sh
  for interval in 50 0; do
    rm -f "$out/board.log"
    start_board "$SEED" -8 40
    wine build/windows/shell/windows/bench/play_benchmark.exe "$marked_x" "$marked_y" "$interval" </dev/null | tr -d "\r"
    desk close "Tilvorn practice board"
    wait_exit "$board_pid" 20
    echo "  the board: $(tr -d "\r" <"$out/board.log" | tail -n1)"
  done
'
