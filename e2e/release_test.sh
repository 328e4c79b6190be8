#!/usr/bin/env bash
# The release files that scripts/release.sh leaves in build/dist, checked as players get them:
#   e2e/release_test.sh <desk tool .exe> <x11_desk_tool> <tilvorn_deal> <tilvorn_page_pixels>
# - every checksum in SHA256SUMS verifies, and it lists the zip, the debug file and the package;
# - the zip holds Tilvorn.exe, practice.html and 使用说明.txt, the last with the UTF-8 flag, and
#   the guide is UTF-8 with a byte-order mark and CRLF line ends;
# - Tilvorn.exe has no .debug_* section, at most 1 MiB and the release's version in its version
#   resource; its debuglink names the debug file with that file's CRC, and StartProgram's address
#   in the debug file's symbols resolves to its source line, from the debug file and through the
#   link, but not from the .exe alone;
# - Tilvorn.exe from the zip starts under Wine, shows its window, holds its hotkeys, and ends
#   with exit code 0 when closed;
# - practice.html plays in Chromium as practice/index.html does (e2e/practice_page_test.sh);
# - the package takes at most 300 KB installed (200 KB before the Wayland path, whose portal, D-Bus and PipeWire code adds about 85 KB) (its Installed-Size, which dpkg-gencontrol sums);
# - the package passes lintian with no error; apt-get installs it with its dependencies from
#   Debian's packages; its AppStream metadata passes appstreamcli validate, alone and beside the
#   package's other files, and names the desktop entry, which passes desktop-file-validate, the
#   build's home page, the copyright file's licences and the release's version and date, and
#   the system's AppStream library shows its summary in Chinese and in English; the installed
#   tilvorn answers --help and --version without a display, shows its window and ends with exit
#   code 0 when closed, and plays the installed practice page in Chromium as the automation core
#   predicts; and apt-get removes the package again, also when a check fails.
# Runs inside scripts/with-wine-display.sh (DISPLAY and WINEPREFIX set), from the source tree's
# top. Installing needs root, or sudo. Leaves its logs in build/release-test-output.
set -euo pipefail

desk_tool=$1
x11_desk_tool=$2
deal_tool=$3
page_pixels=$4

version=$(packaging/version.sh)
dist=build/dist
zip="$dist/Tilvorn-$version-win64.zip"
debug_name="Tilvorn-$version-win64.debug"
deb="$dist/tilvorn_${version}_amd64.deb"

out="$PWD/build/release-test-output"
rm -rf "$out"
mkdir -p "$out/unzipped" "$out/alone" "$out/linked"
tilvorn="$out/unzipped/Tilvorn.exe"
source "$(dirname "$0")/session.sh"

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
installed=""
cleanup() {
  session_cleanup
  if [[ -n "$installed" ]]; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y tilvorn >"$out/remove.log" 2>&1 ||
      { echo "could not remove the tilvorn package:" >&2; cat "$out/remove.log" >&2; }
  fi
}
trap cleanup EXIT

step() { echo "--- $* ($SECONDS s)"; }

step "checksums"
(cd "$dist" && sha256sum --check --strict SHA256SUMS) || fail "a checksum does not verify"
expect "files in SHA256SUMS" "$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort | tr '\n' ' ')" \
  "$debug_name $(basename "$zip") $(basename "$deb") "

step "the zip's entries"
entries=$(python3 - "$zip" <<'PY'
import sys, zipfile
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    print(entry.filename, "utf-8" if entry.flag_bits & 0x800 else "plain")
PY
)
expect "entries and their name flags" "$entries" $'Tilvorn.exe plain\npractice.html plain\n使用说明.txt utf-8'
# Info-ZIP's unzip, a reader of its own, takes the same names out.
unzip -q "$zip" -d "$out/unzipped" || fail "unzip cannot extract $zip"
expect "files unzipped" "$(cd "$out/unzipped" && ls | LC_ALL=C sort | tr '\n' ' ')" "Tilvorn.exe practice.html 使用说明.txt "
guide="$out/unzipped/使用说明.txt"
expect "the guide's first bytes" "$(head -c 3 "$guide" | od -An -tx1 | tr -d ' ')" "efbbbf"
iconv -f UTF-8 -t UTF-8 "$guide" >/dev/null || fail "the guide is not UTF-8"
expect "guide lines without CRLF" "$(grep -c -v $'\r$' "$guide" || true)" 0
grep -q "全清模式（规划点击顺序）" "$guide" || fail "the guide does not name 全清模式（规划点击顺序）"

step "Tilvorn.exe and its debug information"
sections=$(x86_64-w64-mingw32-objdump -h "$tilvorn" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
echo "sections:" $sections
grep -q '^\.debug_' <<<"$sections" && fail "Tilvorn.exe still has debug sections"
grep -qx '\.gnu_debuglink' <<<"$sections" || fail "Tilvorn.exe has no debuglink"
exe_bytes=$(stat -c %s "$tilvorn")
echo "Tilvorn.exe: $exe_bytes bytes; $debug_name: $(stat -c %s "$dist/$debug_name") bytes"
((exe_bytes <= 1048576)) || fail "Tilvorn.exe has $exe_bytes bytes, more than 1 MiB"
product_version=$(strings -el "$tilvorn" | grep -x -A1 ProductVersion | tail -n 1)
[[ "$product_version" == "$version".* ]] ||
  fail "Tilvorn.exe's version resource says $product_version, the release is $version"
x86_64-w64-mingw32-objcopy --dump-section .gnu_debuglink="$out/debuglink" "$tilvorn" "$out/dumped.exe"
link=$(python3 - "$out/debuglink" "$dist/$debug_name" <<'PY'
import struct, sys, zlib
link = open(sys.argv[1], "rb").read()
name = link[:link.index(b"\0")].decode()
(crc,) = struct.unpack("<I", link[-4:])
print(name, "matching" if crc == zlib.crc32(open(sys.argv[2], "rb").read()) else "not matching")
PY
)
expect "the debuglink" "$link" "$debug_name matching"
read -r address _ < <(x86_64-w64-mingw32-nm -C "$dist/$debug_name" | awk '$3 ~ /^StartProgram\(/ { print $1 }')
[[ -n "${address:-}" ]] || fail "no StartProgram among the debug file's symbols"
# resolves <binary>: where addr2line puts StartProgram's address, "file:line" relative to the tree:
# the debug information names the sources so (./shell/...), and never the folder of the checkout
# that built it.
resolves() { x86_64-w64-mingw32-addr2line -e "$1" "0x$address" | sed "s|^\./||; s| (discriminator.*||"; }
where=$(resolves "$dist/$debug_name")
echo "StartProgram at 0x$address: $where"
[[ "$where" =~ ^(shell/windows/program_lifecycle\.cpp):([0-9]+)$ ]] ||
  fail "StartProgram's address resolves to '$where'"
sed -n "${BASH_REMATCH[2]}p" "${BASH_REMATCH[1]}" | grep -q 'StartProgram(' ||
  fail "line ${BASH_REMATCH[2]} of ${BASH_REMATCH[1]} is not StartProgram's"
cp "$tilvorn" "$out/alone/"
expect "StartProgram from the .exe alone" "$(resolves "$out/alone/Tilvorn.exe")" "??:?"
cp "$tilvorn" "$dist/$debug_name" "$out/linked/"
expect "StartProgram from the .exe beside its debug file" "$(resolves "$out/linked/Tilvorn.exe")" "$where"

step "Tilvorn.exe from the zip under Wine"
start_tilvorn
expect "hotkeys while Tilvorn runs" "$(desk hotkeys)" $'Ctrl+Z held\nCtrl+X held'
import -window root "$out/windows.png"
desk close Tilvorn
wait_exit "$tilvorn_pid" 20
expect "Tilvorn.exe's exit code after a close" "$exit_code" 0

step "practice.html in Chromium"
scripts/with-display.sh 1920x1200 -- env PRACTICE_PAGE="$out/unzipped/practice.html" \
  bash e2e/practice_page_test.sh clicks-chromium-1 "$deal_tool" "$page_pixels" >"$out/practice.log" 2>&1 ||
  fail "practice.html does not play as practice/index.html: $(tail -n 5 "$out/practice.log")"
tail -n 3 "$out/practice.log"

step "the package's installed size"
installed_size=$(dpkg-deb --field "$deb" Installed-Size)
echo "Installed-Size: $installed_size KB; $(basename "$deb"): $(stat -c %s "$deb") bytes"
((installed_size <= 300)) || fail "the package takes $installed_size KB installed, more than 300 KB"

step "lintian"
lintian_status=0
lintian --fail-on error --display-info --pedantic "$deb" >"$out/lintian.txt" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$out/lintian.txt" || true
echo "lintian: $(grep -c '^E:' "$out/lintian.txt" || true) errors, $(grep -c '^W:' "$out/lintian.txt" || true) warnings"
((lintian_status == 0)) || fail "lintian finds an error (exit code $lintian_status)"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt's widgets"

step "the package installed by apt-get"
if dpkg-query -W -f='${Status}' tilvorn 2>/dev/null | grep -q 'install ok installed'; then
  fail "a tilvorn package is installed already; remove it (apt-get remove tilvorn) before this test"
fi
installed=1
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$PWD/$deb" >"$out/install.log" 2>&1 ||
  fail "apt-get cannot install the package: $(tail -n 5 "$out/install.log")"
expect "the installed version" "$(dpkg-query -W -f='${Version}' tilvorn)" "$version"
app_id=example.tilvorn.tilvorn
desktop_entry=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
for file in /usr/bin/tilvorn "$desktop_entry" "$metainfo" /usr/share/tilvorn/practice.html \
  /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/tilvorn.png; do
  [[ -f "$file" ]] || fail "$file is not installed"
done
cmp -s /usr/share/tilvorn/practice.html "$out/unzipped/practice.html" || fail "the two practice pages differ"

step "the desktop entry and the AppStream metadata"
desktop-file-validate "$desktop_entry" >"$out/desktop-file-validate.txt" 2>&1 ||
  fail "desktop-file-validate refuses $desktop_entry: $(cat "$out/desktop-file-validate.txt")"
echo "desktop-file-validate: $(wc -l <"$out/desktop-file-validate.txt") lines of remarks"
cat "$out/desktop-file-validate.txt"
# --no-net: the home page need not be reachable from the machine that checks the release.
appstreamcli validate --no-net --pedantic "$metainfo" >"$out/appstream.txt" 2>&1 ||
  fail "appstreamcli validate refuses $metainfo: $(cat "$out/appstream.txt")"
cat "$out/appstream.txt"
# The package's tree as a whole: the metadata finds the desktop entry it names.
dpkg-deb -x "$deb" "$out/package-tree"
appstreamcli validate-tree --no-net "$out/package-tree" >"$out/appstream-tree.txt" 2>&1 ||
  fail "appstreamcli validate-tree refuses the package's files: $(cat "$out/appstream-tree.txt")"
home_page=$(sed -n 's/^HOME_PAGE_ADDRESS:STRING=//p' build/native/CMakeCache.txt)
release_date=$(date -u -d "@$(python3 packaging/changelog_entry.py --epoch CHANGELOG.md "$version")" +%F)
metadata=$(python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
def text(path):
    return " ".join("".join(e.itertext()).split()) if (e := root.find(path)) is not None else "-"
def languages(path):
    return ",".join(sorted(e.get(LANG, "en") for e in root.findall(path)))
release = root.find("releases/release")
print("id", text("id"))
print("launchable", text("launchable[@type='desktop-id']"))
print("homepage", text("url[@type='homepage']"))
print("licences", text("metadata_license"), text("project_license"))
print("release", release.get("version"), release.get("date"))
print("summaries", languages("summary"))
print("description", languages("description/p"))
PY
)
expect "the AppStream metadata" "$metadata" "id $app_id
launchable $app_id.desktop
homepage $home_page
licences CC0-1.0 LicenseRef-proprietary
release $version $release_date
summaries en,zh_CN
description en,en,en,zh_CN,zh_CN,zh_CN"
# What a software centre shows in a Simplified Chinese session and in an English one, as the
# system's AppStream library finds the installed metadata (with a cache of the test's own).
mkdir -p "$out/locale"
localedef -i zh_CN -f UTF-8 "$out/locale/zh_CN.UTF-8"
for locale in zh_CN C; do
  summary=$(python3 - "$metainfo" "$locale" <<'PY'
import sys
import xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
for summary in ET.parse(sys.argv[1]).getroot().findall("summary"):
    if summary.get(LANG, "C") == sys.argv[2]:
        print(summary.text)
PY
)
  shown=$(LOCPATH="$out/locale" LC_ALL="$locale.UTF-8" appstreamcli get --no-cache \
    --cachepath "$out/appstream-cache" "$app_id" 2>&1) || fail "appstreamcli get finds no $app_id: $shown"
  grep -qF -- "$summary" <<<"$shown" || fail "in $locale, appstreamcli shows no '$summary': $shown"
  echo "$locale: $(grep -F -- "$summary" <<<"$shown")"
done
grep -qx 'License: CC0-1.0' /usr/share/doc/tilvorn/copyright ||
  fail "the copyright file does not give the metadata's licence"

step "the installed tilvorn's command line"
bash shell/linux/tests/command_line_test.sh /usr/bin/tilvorn "$version" >"$out/command-line.log" 2>&1 ||
  fail "the installed tilvorn's --help or --version: $(cat "$out/command-line.log")"
tail -n 1 "$out/command-line.log"

step "the installed tilvorn on the display"
/usr/bin/tilvorn >"$out/linux.out" 2>"$out/linux.err" </dev/null &
linux_pid=$!
linux_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$linux_pid" --name '^Tilvorn$' | head -n1) ||
  fail "the installed tilvorn showed no window"
import -window root "$out/linux.png"
"$x11_desk_tool" close "$linux_window"
wait_exit "$linux_pid" 20
expect "tilvorn's exit code after a close" "$exit_code" 0

# The packaged program is built for its size (the package preset), apart from the one the other
# tests play with: it plays the package's own practice page as the automation core predicts.
step "the installed tilvorn plays the installed practice page"
scripts/with-display.sh 1920x1200 -- env PRACTICE_PAGE=/usr/share/tilvorn/practice.html \
  bash e2e/linux_play_test.sh play-chromium-1 /usr/bin/tilvorn "$(dirname "$deal_tool")/tilvorn_core_play" \
  "$deal_tool" "$page_pixels" "$x11_desk_tool" >"$out/linux-play.log" 2>&1 ||
  fail "the installed tilvorn does not play as predicted: $(tail -n 5 "$out/linux-play.log")"
tail -n 1 "$out/linux-play.log"

step "the package removed"
installed=""
$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y tilvorn >"$out/remove.log" 2>&1 ||
  fail "apt-get cannot remove the package: $(tail -n 5 "$out/remove.log")"
[[ ! -e /usr/bin/tilvorn ]] || fail "/usr/bin/tilvorn is still there after the removal"
echo "PASS (release files, $SECONDS s)"
