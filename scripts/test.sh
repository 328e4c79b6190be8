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
# The unit tests keep no clock of their own, so they run side by side, as many as there are cores.
# The tests that play on real screens (browsers, virtual X displays, headless GNOME and KDE
# sessions) are timed by the programs they watch, and run one at a time with nothing beside them:
# on two cores, even builds at the lowest priority beside them slowed the browsers until a click
# was lost.
ctest --preset native -LE 'browser|linux|wayland' -j"$(nproc)"
ctest --preset native -L 'browser|linux|wayland'

# The tree as IDEs and packagers configure it, without a preset: no sanitized twins and no build
# type. It has to build; its tests are the ones the native preset ran.
cmake -S . -B build/plain
cmake --build build/plain -j"$(nproc)"

# The Windows program and its tests, run under Wine on a private 1024 x 768 virtual display. The
# tests share one display and one pointer, so they run one at a time.
cmake --preset windows
cmake --build --preset windows -j"$(nproc)"
scripts/with-wine-display.sh 1024x768 -- ctest --preset windows

# The fuzzers, each for a fixed number of executions from its seed corpus, and every input of the
# whole-run corpus once.
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz

# The release files, built as scripts/release.sh builds them and checked as players get them: the
# zip's .exe under Wine, the package installed by apt-get (and removed) and started on the display;
# then built again from a copy of the checkout in another folder, to the same bytes.
scripts/release.sh
scripts/with-wine-display.sh 1024x768 -- bash e2e/release_test.sh build/windows/tilvorn_desk_tool.exe \
  build/native/e2e/x11_desk_tool build/native/tools/tilvorn_deal build/native/e2e/tilvorn_page_pixels
bash e2e/release_rebuild_test.sh

scripts/tree-left-behind.sh build/tree-before-tests.txt
