#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the Wine runs need.
# Safe to run again: apt-get skips what is already there.
#   scripts/install-deps.sh          native build and tests only, the browser tests and the Linux
#                                    program (Qt 6, Xlib with MIT-SHM and XTest) included; zlib
#                                    compresses the desktop icons, and their tests decode them;
#                                    Little CMS and the ICC profiles of colord-data and argyll-ref
#                                    give the display profiles' transforms and their check;
#                                    libpipewire and Qt's Wayland platform for the Wayland path
#   scripts/install-deps.sh --wine   also the Windows cross build and Wine
#   scripts/install-deps.sh --release  also what scripts/release.sh and the tests of its files use
#   scripts/install-deps.sh --wayland  also the headless GNOME session of the Wayland tests: mutter,
#                                    PipeWire with WirePlumber, the desktop portals with their GNOME
#                                    backend, GStreamer's PipeWire source for the screenshots, and
#                                    Debian's python3 with GObject introspection and D-Bus for
#                                    e2e/wayland/desk.py
#   scripts/install-deps.sh --kde    also a headless KDE Plasma session for the GlobalShortcuts
#                                    test: kwin_wayland (which hosts the shortcuts daemon), the
#                                    portals' KDE backend and Qt 5's Wayland platform, which that
#                                    backend draws its dialogs with; with --wayland's session tools
# The options may be given together.
set -euo pipefail

native=(cmake g++ make googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
        chromium firefox-esr xvfb xdotool imagemagick procps fonts-wqy-microhei
        qt6-base-dev libx11-dev libxext-dev libxtst-dev x11-xserver-utils zlib1g-dev
        liblcms2-dev colord-data argyll-ref libpipewire-0.3-dev pkg-config qt6-wayland)
wine=(wine wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 xvfb xdotool imagemagick xauth
      fonts-wqy-microhei)
# The release: the cross build and its binutils, python3 for the zip and the inlined page,
# dpkg-dev for the package's dependencies, and lintian, unzip, appstream (appstreamcli),
# desktop-file-utils (desktop-file-validate) and locales (the zh_CN locale's source, for what the
# AppStream metadata shows in Chinese) to check the files.
release=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 python3 dpkg-dev lintian unzip appstream
         desktop-file-utils locales)

wayland=(mutter xdg-desktop-portal xdg-desktop-portal-gnome pipewire pipewire-bin wireplumber
         gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
         python3-gi python3-dbus gir1.2-glib-2.0 gir1.2-gstreamer-1.0 gir1.2-gst-plugins-base-1.0 dbus
         dbus-bin libglib2.0-bin gsettings-desktop-schemas
         imagemagick chromium)
kde=(kwin-wayland xdg-desktop-portal-kde qtwayland5 xdg-desktop-portal pipewire pipewire-bin wireplumber
     python3-gi python3-dbus gir1.2-glib-2.0 dbus dbus-bin libglib2.0-bin)

packages=("${native[@]}")
for option in "$@"; do
  case "$option" in
    --wine) packages+=("${wine[@]}") ;;
    --release) packages+=("${release[@]}") ;;
    --wayland) packages+=("${wayland[@]}") ;;
    --kde) packages+=("${kde[@]}") ;;
    *) echo "usage: $0 [--wine] [--release] [--wayland] [--kde]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
