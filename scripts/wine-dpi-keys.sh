#!/usr/bin/env bash
# The registry keys that give a Wine prefix a screen of N dots per inch, in regedit's format for
# a .reg file that begins with REGEDIT4:
#   scripts/wine-dpi-keys.sh <N>
# Wine reads the DPI from both keys: the user's for the desktop, the machine's for the fonts.
set -euo pipefail

[[ $# -eq 1 && "$1" =~ ^[0-9]+$ ]] || { echo "usage: $0 <dpi>" >&2; exit 2; }
printf -v logpixels '"LogPixels"=dword:%08x' "$1"
cat <<REG
[HKEY_CURRENT_USER\Control Panel\Desktop]
$logpixels

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]
$logpixels
REG
