# The practice page in Chromium running natively on Wayland, or in Firefox, for the Wayland
# scenarios, sourced by them after e2e/browser.sh (whose page log, board wait, colour settings and
# stop they share). Under mutter the window opens at the monitor's top-left corner; its size is in
# the desktop's logical pixels, and Chromium follows the desktop's scale by itself. The screen is
# read through desk.py, not X.
# Before sourcing, set out, page_pixels and desk (the desk.py command as an array), and define fail.

# Chromium's flags beyond the page's own, which a scenario may set: a window that fills the screen
# (--start-maximized, over a window that came before it) instead of one of the page's size.
wayland_browser_flags=(--window-size=760,620)
# Which browser: chromium, or firefox (Firefox ESR on Wayland, always maximised, at the desktop's
# scale 1), which manages the page's colours through e2e/browser.sh's colour setting
# (browser_colour icc: every colour through the Adobe RGB display profile).
wayland_browser=chromium

# wayland_browser_start <query>: opens the practice page with that query in a window of its own.
wayland_browser_start() {
  browser_name=$wayland_browser
  local url="file://$browser_page${1:+?$1}" profile="$out/profile"
  rm -rf "$profile"
  mkdir -p "$profile"
  browser_started_at=$(date +%s%N)
  case "$browser_name" in
    chromium)
      setsid chromium --ozone-platform=wayland --no-sandbox --app="$url" --user-data-dir="$profile" \
        --enable-logging=stderr --v=0 "${wayland_browser_flags[@]}" \
        "${chromium_quiet_flags[@]}" </dev/null >"$out/browser.out" 2>"$out/browser.log" &
      ;;
    firefox)
      firefox_preferences 1 >"$profile/user.js"
      if [[ "$browser_colour" == icc ]]; then
        printf 'user_pref("gfx.color_management.mode", 1);\nuser_pref("gfx.color_management.display_profile", "%s");\n' \
          "$colour_icc_firefox" >>"$profile/user.js"
      fi
      printf '{"chrome://browser/content/browser.xhtml":{"main-window":{"sizemode":"maximized"}}}\n' \
        >"$profile/xulstore.json"
      # Its console lines on standard output, which e2e/browser.sh's page log reads.
      MOZ_ENABLE_WAYLAND=1 setsid firefox-esr -profile "$profile" -no-remote "$url" \
        </dev/null >"$out/browser.log" 2>"$out/browser.out" &
      ;;
    *) fail "no browser called $browser_name" ;;
  esac
  browser_pid=$!
}

# The screen through mutter's own screen cast: e2e/browser.sh's locate_board reads it so.
screenshot() {
  "${desk[@]}" shot:"$out/$1.ppm" >>"$out/desk.log" 2>&1 || fail "no screenshot"
}

png() {
  "${desk[@]}" shot:"$out/$1.png" >>"$out/desk.log" 2>&1 || fail "no screenshot"
}
