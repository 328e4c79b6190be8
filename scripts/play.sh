#!/usr/bin/env bash
# The tool's main job on this machine: builds the automation core and plays one seeded board
# through it against the live board, printing a summary.
#   scripts/play.sh [--seed N] [--interval TEXT] [--clicks]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >/dev/null
cmake --preset native >/dev/null
cmake --build --preset native -j"$(nproc)" --target tilvorn_core_play >/dev/null
exec build/native/automation/testing/tilvorn_core_play "$@"
