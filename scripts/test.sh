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

# The release files, as scripts/release.sh builds them from the two trees above; the tests below
# check them as players get them, and build them again in another folder.
scripts/release.sh

# The tests that play on real screens (browsers, virtual X displays, headless GNOME and KDE
# sessions, Wine) wait on those screens far longer than they compute, and they are timed by the
# programs they watch: a browser slowed by another suite beside it shows its clicks late, as a
# loaded machine does. So they run one suite at a time in the foreground, and everything that
# keeps no clock of its own runs beside them at the lowest priority, taking only what they leave
# idle: the automation's unit tests against AddressSanitizer and UBSan twins, the tree built
# without a preset as IDEs and packagers configure it (it only has to build: its tests are the
# native preset's), the fuzzers (each for a fixed number of executions from its seed corpus, and
# every input of the whole-run corpus once), and the release built again from a copy of the
# checkout in another folder, to the same bytes. The background's log is build/test-background.log,
# printed when it ends.
background() {
  ctest --preset native -LE 'browser|linux|wayland' -j"$(nproc)" &&
    cmake -S . -B build/plain &&
    cmake --build build/plain -j"$(nproc)" &&
    cmake --preset fuzz &&
    cmake --build --preset fuzz -j"$(nproc)" &&
    ctest --preset fuzz &&
    bash e2e/release_rebuild_test.sh
}
background_log=build/test-background.log
# A process group of its own, so that a test command that is stopped ends it with everything it
# started; once it has ended, the group is gone and the trap finds nothing to end.
set -m
( renice -n 19 "$BASHPID" >/dev/null && background ) >"$background_log" 2>&1 &
background_pid=$!
set +m
trap 'kill -- "-$background_pid" 2>/dev/null || true' EXIT
echo "the background's tests and builds started (log: $background_log)"

# In the foreground: the tests in real browsers, on virtual X displays and in headless desktop
# sessions, each on a display or in a session of its own; the Windows tests under Wine on a private
# 1024 x 768 virtual display, one at a time since they share its display and pointer; and the
# release files checked as players get them (the zip's .exe under Wine, the package installed by
# apt-get and removed, and both played).
foreground_status=0
{
  ctest --preset native -L 'browser|linux|wayland' &&
    scripts/with-wine-display.sh 1024x768 -- ctest --preset windows &&
    scripts/with-wine-display.sh 1024x768 -- bash e2e/release_test.sh build/windows/tilvorn_desk_tool.exe \
      build/native/e2e/x11_desk_tool build/native/tools/tilvorn_deal build/native/e2e/tilvorn_page_pixels
} || foreground_status=$?

background_status=0
wait "$background_pid" || background_status=$?
echo "=== the background's tests and builds (status $background_status, $SECONDS s since the start)"
cat "$background_log"
((foreground_status == 0)) || { echo "FAIL: the tests on real screens (status $foreground_status)" >&2; exit 1; }
((background_status == 0)) || { echo "FAIL: the background's tests and builds (log: $background_log)" >&2; exit 1; }

scripts/tree-left-behind.sh build/tree-before-tests.txt
