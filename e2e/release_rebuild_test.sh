#!/usr/bin/env bash
# The release files built again from another folder, later, are the same bytes as those that
# scripts/release.sh left in build/dist:
#   e2e/release_rebuild_test.sh
# It copies the checkout's files as they are (the tracked ones with any edits, and the untracked
# ones git does not ignore), with the copy's own modification times, into a folder of another
# name and depth that it makes and removes, runs scripts/release.sh there, and compares the two
# SHA256SUMS. When they differ it names each file that differs and by how many bytes, and keeps
# the rebuilt files in build/release-rebuild-output/ for a look with cmp or objdump.
# Runs from the source tree's top, after scripts/release.sh.
set -euo pipefail

dist=build/dist
out="$PWD/build/release-rebuild-output"
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -f "$dist/SHA256SUMS" ]] || fail "no $dist/SHA256SUMS; run scripts/release.sh first"
rm -rf "$out"
mkdir -p "$out"

parent=$(mktemp -d "${TMPDIR:-/tmp}/tilvorn-rebuild.XXXXXX")
trap 'rm -rf "$parent"' EXIT
copy="$parent/another/checkout"
mkdir -p "$copy"
# tar -m gives every file the time it is written, not the checkout's.
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - | tar -xmf - -C "$copy"

echo "--- scripts/release.sh in $copy"
(cd "$copy" && scripts/release.sh) >"$out/release.log" 2>&1 ||
  fail "scripts/release.sh fails in the copy: $(tail -n 5 "$out/release.log")"

if cmp -s "$dist/SHA256SUMS" "$copy/$dist/SHA256SUMS"; then
  cat "$dist/SHA256SUMS"
  echo "PASS (the same release from $copy, $SECONDS s)"
  exit 0
fi
for name in $(awk '{ print $2 }' "$dist/SHA256SUMS"); do
  if ! cmp -s "$dist/$name" "$copy/$dist/$name"; then
    echo "$name differs: $(cmp -l "$dist/$name" "$copy/$dist/$name" 2>/dev/null | wc -l) bytes" \
      "($(stat -c %s "$dist/$name") and $(stat -c %s "$copy/$dist/$name") bytes long)" >&2
    cp "$copy/$dist/$name" "$out/"
  fi
done
fail "the release rebuilt from another folder differs; the rebuilt files are in $out"
