#!/usr/bin/env bash
# Prints the release's version, major.minor.patch of CMake's project version, as the configured
# native build has it (cmake --preset native). The fourth number stays in the Windows version
# resource only.
set -euo pipefail
cache="$(dirname "$0")/../build/native/CMakeCache.txt"
[[ -f "$cache" ]] || { echo "$0: no $cache; run cmake --preset native first" >&2; exit 1; }
part() { sed -n "s/^CMAKE_PROJECT_VERSION_$1:STATIC=//p" "$cache"; }
echo "$(part MAJOR).$(part MINOR).$(part PATCH)"
