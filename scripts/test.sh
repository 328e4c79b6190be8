#!/usr/bin/env bash
# The project's test command: installs what the tests need on a fresh Debian 12 machine, builds,
# and runs every test. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests write under build/ or in folders of their own that they remove; at the end, whatever
# they left in the tree fails the command (scripts/tree-left-behind.sh).
scripts/tree-left-behind.sh --record build/tree-before-tests.txt

scripts/install-deps.sh --wine --release --wayland --kde

cmake --preset native
cmake --build --preset native -j"$(nproc)"

# The Windows program and its tests, built for Wine.
cmake --preset windows
cmake --build --preset windows -j"$(nproc)"

# The release files, as scripts/release.sh builds them from the two trees above; the lanes below
# check them as players get them and build them again in another folder.
scripts/release.sh

# Most tests wait on real screens far longer than they compute, so three lanes run side by side,
# each writing its log to build/test-lanes/<lane>.log, printed when the lane ends:
# - native: the automation's unit tests, against AddressSanitizer and UBSan twins (they keep no
#   clock of their own, so they yield to the lanes that do), then the tests in real browsers, on
#   virtual X displays and in headless GNOME sessions, each on a display or in a session of its own;
# - windows: the Windows tests under Wine on a private 1024 x 768 virtual display, one at a time
#   since they share its display and pointer; then the release files checked as players get them
#   (the zip's .exe under Wine, the package installed by apt-get and removed, and both played);
# - builds: at the lowest priority, so that it takes only what the other two leave idle, the tree
#   built without a preset as IDEs and packagers configure it (it only has to build: its tests are
#   the native preset's), the fuzzers (each for a fixed number of executions from its seed corpus,
#   and every input of the whole-run corpus once), and the release built again from a copy of the
#   checkout in another folder, to the same bytes.
native_lane() {
  nice -n 5 ctest --preset native -LE 'browser|linux|wayland' -j"$(nproc)" &&
    ctest --preset native -L 'browser|linux|wayland'
}
windows_lane() {
  scripts/with-wine-display.sh 1024x768 -- ctest --preset windows &&
    scripts/with-wine-display.sh 1024x768 -- bash e2e/release_test.sh build/windows/tilvorn_desk_tool.exe \
      build/native/e2e/x11_desk_tool build/native/tools/tilvorn_deal build/native/e2e/tilvorn_page_pixels
}
builds_lane() {
  cmake -S . -B build/plain &&
    nice -n 19 cmake --build build/plain -j"$(nproc)" &&
    cmake --preset fuzz &&
    nice -n 19 cmake --build --preset fuzz -j"$(nproc)" &&
    nice -n 19 ctest --preset fuzz &&
    nice -n 19 bash e2e/release_rebuild_test.sh
}

lanes=build/test-lanes
rm -rf "$lanes"
mkdir -p "$lanes"
declare -A lane_pid
for lane in native windows builds; do
  "${lane}_lane" >"$lanes/$lane.log" 2>&1 &
  lane_pid[$lane]=$!
  echo "lane $lane started: $lanes/$lane.log"
done
failed=()
for lane in native windows builds; do
  status=0
  wait "${lane_pid[$lane]}" || status=$?
  echo "=== lane $lane ended with status $status ($SECONDS s since the start)"
  cat "$lanes/$lane.log"
  ((status == 0)) || failed+=("$lane")
done
if ((${#failed[@]} > 0)); then
  echo "FAIL: the lanes that failed: ${failed[*]} (their logs are above and in $lanes/)" >&2
  exit 1
fi

scripts/tree-left-behind.sh build/tree-before-tests.txt
