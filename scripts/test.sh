#!/usr/bin/env bash
# The project's test command: installs what the tests need on a fresh Debian 12 machine, builds,
# and runs every test. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --wine

cmake --preset native
cmake --build --preset native -j"$(nproc)"
ctest --preset native
