#!/usr/bin/env bash
# The tool's main job: builds Tilvorn.exe and the practice board, and lets Tilvorn play one seeded
# board under Wine, as a user would: the interval typed into its box, the pointer on the red dot,
# Ctrl+Z, and Ctrl+X once the clicks have ended.
#   scripts/play.sh [--seed N] [--interval MS] [--plan] [--watch]
#     --seed N        the board's deal (default 7)
#     --interval MS   what goes into Tilvorn's interval box (default 50)
#     --plan          Tilvorn clears the board in a planned order (its 全清模式) instead of sweeping it
#     --watch         play on your own display ($DISPLAY) instead of a private virtual one
# Shows the bricks removed as it goes and ends with a summary; the screenshot of the final board
# beside Tilvorn's window and the board's log are left in build/play/.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: $0 [--seed N] [--interval MS] [--plan] [--watch]" >&2; exit 2; }
seed=7
interval=50
plan=""
display=1024x768
while (($#)); do
  case "$1" in
    --seed) [[ "${2:-}" =~ ^[0-9]+$ ]] || usage; seed=$2; shift 2 ;;
    --interval) [[ "${2:-}" =~ ^-?[0-9]{1,4}$ ]] || usage; interval=$2; shift 2 ;;
    --plan) plan=1; shift ;;
    --watch) display=own; shift ;;
    *) usage ;;
  esac
done

echo "installing what is missing and building ..."
scripts/install-deps.sh --wine >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target Tilvorn TilvornBoard tilvorn_desk_tool >/dev/null

export PLAY_SEED=$seed PLAY_INTERVAL=$interval PLAY_PLAN=$plan
exec scripts/with-wine-display.sh "$display" -- bash scripts/practice-game.sh
