#!/usr/bin/env bash
# What a command leaves in the source tree, as git status shows it:
#   scripts/tree-left-behind.sh --record <file>   before the command: writes the tree's status
#   scripts/tree-left-behind.sh <file>            after it: fails, naming them, when git status
#                                                 shows entries that the recorded status did not
# Edits made before the command are in the record, so only what the command left counts. Outside
# a git checkout (a source archive) there is nothing to compare, and it says so.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: what the tests leave in the tree is not checked"
  exit 0
fi
if [[ "${1:-}" == --record && $# -eq 2 ]]; then
  mkdir -p "$(dirname "$2")"
  git status --porcelain >"$2"
  exit 0
fi
[[ $# -eq 1 && -f "$1" ]] || { echo "usage: $0 [--record] <status file>" >&2; exit 2; }

left=$(comm -13 <(LC_ALL=C sort "$1") <(git status --porcelain | LC_ALL=C sort))
if [[ -n "$left" ]]; then
  echo "FAIL: the tests left these in the source tree (git status --porcelain); they belong under build/:" >&2
  echo "$left" >&2
  exit 1
fi
echo "the tree is as it was before the tests"
