#!/usr/bin/env bash
# Builds every release file into build/dist/, on a fresh Debian 12 machine as on this one:
#   Tilvorn-<version>-win64.zip     Tilvorn.exe without its debug information, practice.html (the
#                                   practice page in one file) and 使用说明.txt (the player's guide)
#   Tilvorn-<version>-win64.debug   Tilvorn.exe's debug information, which the .exe's debuglink
#                                   names: beside the .exe, gdb and addr2line find it
#   tilvorn_<version>_amd64.deb     the Linux edition
#   SHA256SUMS                      the checksums of the three
# <version> is major.minor.patch of CMake's project version (packaging/version.sh); CHANGELOG.md's
# entry for it dates every file in the zip and the package, and the package's changelog and the
# release in its AppStream metadata are made from it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --release
cmake --preset native >/dev/null
cmake --build --preset native -j"$(nproc)" --target desktop_icons
# The program the package ships is built for size (the package preset): it throws no exception and
# needs no unwind tables, and the linker leaves out what it never calls.
cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)" --target tilvorn
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target Tilvorn

version=$(packaging/version.sh)
SOURCE_DATE_EPOCH=$(python3 packaging/changelog_entry.py --epoch CHANGELOG.md "$version")
export SOURCE_DATE_EPOCH

dist=build/dist
work=build/release
rm -rf "$dist" "$work"
mkdir -p "$dist" "$work/win64"
python3 packaging/inline_page.py practice/index.html "$work/practice.html"

# The Windows zip.
windows_name="Tilvorn-$version-win64"
x86_64-w64-mingw32-objcopy --only-keep-debug build/windows/Tilvorn.exe "$dist/$windows_name.debug"
chmod 644 "$dist/$windows_name.debug"
x86_64-w64-mingw32-objcopy --strip-debug --add-gnu-debuglink="$dist/$windows_name.debug" \
  build/windows/Tilvorn.exe "$work/win64/Tilvorn.exe"
python3 packaging/player_guide.py README.md "$version" "$work/win64/使用说明.txt"
python3 packaging/write_zip.py "$dist/$windows_name.zip" "Tilvorn.exe=$work/win64/Tilvorn.exe" \
  "practice.html=$work/practice.html" "使用说明.txt=$work/win64/使用说明.txt"

# The Linux package, from a staged tree. The binary is stripped as Debian's own packages are; its
# dependencies come from the libraries it links (dpkg-shlibdeps), its version from the changelog.
# The staged tree is where debhelper would put it, debian/tilvorn beside the package's
# debian/control, which dpkg-shlibdeps and dpkg-gencontrol read.
package_source="$work/source"
stage="$package_source/debian/tilvorn"
install -D -m755 build/package/tilvorn "$stage/usr/bin/tilvorn"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/bin/tilvorn"
# The desktop entry and the AppStream metadata are named by the same reverse-DNS identifier.
app_id=example.tilvorn.tilvorn
install -D -m644 "packaging/$app_id.desktop" "$stage/usr/share/applications/$app_id.desktop"
for icon in build/native/desktop-icons/*/apps/tilvorn.png; do
  install -D -m644 "$icon" "$stage/usr/share/icons/hicolor/${icon#build/native/desktop-icons/}"
done
install -D -m644 "$work/practice.html" "$stage/usr/share/tilvorn/practice.html"
install -D -m644 packaging/lintian/tilvorn "$stage/usr/share/lintian/overrides/tilvorn"
mkdir -p "$stage/usr/share/man/man1" "$stage/usr/share/doc/tilvorn"
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$(date -u -d "@$SOURCE_DATE_EPOCH" +%F)/" packaging/tilvorn.1 |
  gzip -9n >"$stage/usr/share/man/man1/tilvorn.1.gz"
install -m644 packaging/debian/copyright "$stage/usr/share/doc/tilvorn/copyright"

cp packaging/debian/control "$package_source/debian/control"
python3 packaging/changelog_entry.py --debian CHANGELOG.md "$version" packaging/debian/control \
  >"$package_source/debian/changelog"
gzip -9n <"$package_source/debian/changelog" >"$stage/usr/share/doc/tilvorn/changelog.gz"
home_page=$(sed -n 's/^HOME_PAGE_ADDRESS:STRING=//p' build/native/CMakeCache.txt)
mkdir -p "$stage/usr/share/metainfo"
python3 packaging/metainfo.py "packaging/$app_id.metainfo.xml.in" CHANGELOG.md "$version" "$home_page" \
  packaging/debian/copyright >"$stage/usr/share/metainfo/$app_id.metainfo.xml"
mkdir -p "$stage/DEBIAN"
(
  cd "$package_source"
  dpkg-shlibdeps -Tdebian/substvars debian/tilvorn/usr/bin/tilvorn
  dpkg-gencontrol -ptilvorn -Tdebian/substvars -Pdebian/tilvorn "-Vtilvorn:Homepage=$home_page"
)
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod -R u=rwX,go=rX "$stage"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$dist/tilvorn_${version}_amd64.deb"

(cd "$dist" && sha256sum -- *.zip *.debug *.deb >SHA256SUMS)
ls -l "$dist"
