# Shared steps of the browser tests, sourced by them: the practice page in a real Chromium or
# Firefox window on the X display in $DISPLAY (a 1920 x 1200 screen, so that a page at 150 % and the
# browser's own bars fit), the page's console log, and the board found on the screen from pixels
# alone, as Tilvorn finds the game's board.
# Before sourcing, set:
#   out          a folder of the caller's own for the profile, the logs and the screenshots
#   page_pixels  the tilvorn_page_pixels helper
# and define fail <message>, which reports and exits. The caller's EXIT trap should call
# browser_stop. The page opened is practice/index.html, or the file in $PRACTICE_PAGE (the
# release's practice.html, say). A colour-managed Chromium (browser_colour, below) that takes the
# display's profile from the screen also needs
#   desk_tool    the x11_desk_tool helper

browser_page="${PRACTICE_PAGE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../practice" && pwd)/index.html}"
browser_pid=""
browser_name=""
chromium_extra_flags=()

# Where the browser window goes, in its own units (device independent pixels in Chromium).
browser_window_x=0
browser_window_y=0
browser_window_width=720
browser_window_height=640

# The flags that keep Chromium off the network and quiet on a fresh profile: no background
# requests, updates, sync, first-run pages, metrics or safe browsing lists, and no host name that
# resolves, so that anything left over fails at once instead of reaching out. --test-type keeps
# away the bar that warns of --no-sandbox, whose shadow would fall across the page's header.
chromium_quiet_flags=(
  --disable-background-networking --disable-component-update --disable-sync --no-first-run
  --disable-quic --no-default-browser-check --disable-default-apps --disable-extensions
  --disable-domain-reliability --disable-client-side-phishing-detection --no-pings
  --disable-breakpad --metrics-recording-only --password-store=basic --disable-crash-reporter
  --disable-features=Translate,OptimizationHints,MediaRouter,DialMediaRouteProvider,AutofillServerCommunication
  '--host-resolver-rules=MAP * ~NOTFOUND' --test-type
)

# Firefox's equivalents, and the console on standard output.
firefox_preferences() {
  cat <<PREFS
user_pref("layout.css.devPixelsPerPx", "$1");
user_pref("devtools.console.stdout.content", true);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.page", 0);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.newtabpage.activity-stream.feeds.system.topstories", false);
user_pref("browser.newtabpage.activity-stream.feeds.telemetry", false);
user_pref("browser.newtabpage.activity-stream.telemetry", false);
user_pref("browser.topsites.contile.enabled", false);
user_pref("browser.discovery.enabled", false);
user_pref("browser.uitour.enabled", false);
user_pref("browser.translations.enable", false);
user_pref("browser.region.network.url", "");
user_pref("browser.region.update.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("browser.safebrowsing.downloads.enabled", false);
user_pref("browser.safebrowsing.downloads.remote.enabled", false);
user_pref("browser.safebrowsing.blockedURIs.enabled", false);
user_pref("browser.safebrowsing.update.enabled", false);
user_pref("browser.urlbar.suggest.quicksuggest.sponsored", false);
user_pref("browser.urlbar.suggest.quicksuggest.nonsponsored", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.healthreport.uploadEnabled", false);
user_pref("toolkit.telemetry.enabled", false);
user_pref("toolkit.telemetry.unified", false);
user_pref("toolkit.telemetry.archive.enabled", false);
user_pref("toolkit.telemetry.server", "");
user_pref("app.update.auto", false);
user_pref("app.update.checkInstallTime", false);
user_pref("app.normandy.enabled", false);
user_pref("app.shield.optoutstudies.enabled", false);
user_pref("messaging-system.rsexperimentloader.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("extensions.getAddons.cache.enabled", false);
user_pref("extensions.systemAddon.update.enabled", false);
user_pref("extensions.blocklist.enabled", false);
user_pref("services.settings.server", "");
user_pref("identity.fxaccounts.enabled", false);
user_pref("media.gmp-manager.url", "");
user_pref("media.gmp-provider.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("network.dns.disablePrefetch", true);
user_pref("network.prefetch-next", false);
user_pref("network.predictor.enabled", false);
user_pref("network.trr.mode", 5);
user_pref("dom.push.enabled", false);
user_pref("geo.provider.network.url", "");
PREFS
}

# The window's place and size on a fresh profile, in the browser's own CSS pixels; taller than
# Chromium's app window by Firefox's tab bar and toolbar, so that both show the same viewport.
firefox_window_state() {
  printf '{"chrome://browser/content/browser.xhtml":{"main-window":{"screenX":"%d","screenY":"%d","width":"%d","height":"%d","sizemode":"normal"}}}\n' \
    "$browser_window_x" "$browser_window_y" "$browser_window_width" "$((browser_window_height + 90))"
}

# The colour management a scenario asks for, in browser_colour: none (the exact colours), or
#   p3            Chromium told --force-color-profile=display-p3-d65
#   generic-rgb   Chromium told --force-color-profile=generic-rgb
#   icc           an ICC display profile: Apple RGB in Chromium, as the root window's _ICC_PROFILE
#                 that it reads at its start; Adobe RGB in Firefox, as its
#                 gfx.color_management.display_profile with gfx.color_management.mode 1 (which
#                 manages every colour, not only tagged images)
#   wide-gamut    Chromium with Wide Gamut RGB as the root window's _ICC_PROFILE
#   prophoto      Chromium with ProPhoto RGB as the root window's _ICC_PROFILE
# Chromium shows a display profile only with GPU compositing (SwiftShader here): with software
# compositing it draws the exact colours whatever the profile. browser_colour_setting sets
# colour_profile, the game's display profile that predicts what the screen shows, colour_within,
# how far a channel of the screen may be off from it, and colour_args, the tilvorn_page_pixels
# options that expect the colours so (none for the exact colours). Measured here: Chromium
# showed every colour of the page within 1 of the prediction; Firefox the cells' colours within 1
# and the darkest bevels within 3, its output tables being coarse near black (0x8F4800 showed as
# 7F490E where Little CMS gives 7F4911).
browser_colour=""
colour_icc_chromium=/usr/share/color/icc/colord/AppleRGB.icc
colour_icc_firefox=/usr/share/color/icc/colord/AdobeRGB1998.icc
colour_icc_wide_gamut=/usr/share/color/icc/colord/WideGamutRGB.icc
colour_icc_prophoto=/usr/share/color/icc/colord/ProPhotoRGB.icc
chromium_gpu_flags=(--use-gl=angle --use-angle=swiftshader --enable-unsafe-swiftshader --ignore-gpu-blocklist)

colour_args=()

browser_colour_setting() {
  colour_profile=""
  colour_within=0
  case "$browser:$browser_colour" in
    *:) ;;
    chromium:p3) colour_profile=p3 colour_within=1 ;;
    chromium:generic-rgb) colour_profile=generic-rgb colour_within=1 ;;
    chromium:icc) colour_profile=apple-rgb colour_within=1 ;;
    firefox:icc) colour_profile=adobe-rgb colour_within=3 ;;
    chromium:wide-gamut) colour_profile=wide-gamut colour_within=1 ;;
    chromium:prophoto) colour_profile=prophoto colour_within=1 ;;
    *) fail "no colour setting '$browser_colour' for $browser" ;;
  esac
  colour_args=()
  [[ -z "$colour_profile" ]] || colour_args=(--profile "$colour_profile" --within "$colour_within")
}

# parse_page_scenario <name>: a scenario's name,
# "<what>-<browser>[-<colour>][-<ratio>][-zoom-<percent>]"; sets browser, browser_colour (see
# above), ratio (1 without one) and zoom (100 without one), and scale, the page's screen pixels
# per page pixel that they make; then the colour setting.
parse_page_scenario() {
  local name=${1#*-} colour
  browser=${name%%-*}
  name=${name#"$browser"}
  name=${name#-}
  browser_colour=""
  for colour in p3 generic-rgb icc wide-gamut prophoto; do
    if [[ "$name" == "$colour" || "$name" == "$colour"-* ]]; then
      browser_colour=$colour
      name=${name#"$colour"}
      name=${name#-}
    fi
  done
  ratio=${name%%-*}
  [[ -z "$ratio" || "$ratio" == zoom ]] && ratio=1
  zoom=100
  [[ "$name" == *zoom-* ]] && zoom=${name##*zoom-}
  scale=$(awk -v r="$ratio" -v z="$zoom" 'BEGIN { print r * z / 100 }')
  browser_colour_setting
}

# browser_start <chromium|firefox> <device pixel ratio> <query>: opens the practice page with that
# query (for example "seed=3&lag=0", or none) in a window of its own, with a fresh profile in
# $out, in a session of its own so that browser_stop can find every process it forked. Console
# lines go to $out/browser.log. Chromium also gets the flags in the array chromium_extra_flags,
# which a caller may set after sourcing (the speed benchmark's GPU compositing).
browser_start() {
  browser_name=$1
  local ratio=$2 url="file://$browser_page${3:+?$3}" profile="$out/profile"
  rm -rf "$profile"
  mkdir -p "$profile"
  local colour_flags=()
  case "$browser_name:$browser_colour" in
    chromium:p3) colour_flags=("${chromium_gpu_flags[@]}" --force-color-profile=display-p3-d65) ;;
    chromium:generic-rgb) colour_flags=("${chromium_gpu_flags[@]}" --force-color-profile=generic-rgb) ;;
    chromium:icc)
      "$desk_tool" display-profile "$colour_icc_chromium" || fail "could not give the screen $colour_icc_chromium"
      colour_flags=("${chromium_gpu_flags[@]}")
      ;;
    chromium:wide-gamut | chromium:prophoto)
      local icc=$colour_icc_wide_gamut
      [[ "$browser_colour" == prophoto ]] && icc=$colour_icc_prophoto
      "$desk_tool" display-profile "$icc" || fail "could not give the screen $icc"
      colour_flags=("${chromium_gpu_flags[@]}")
      ;;
  esac
  browser_started_at=$(date +%s%N)
  case "$browser_name" in
    chromium)
      setsid chromium --no-sandbox --app="$url" --user-data-dir="$profile" \
        --enable-logging=stderr --v=0 --force-device-scale-factor="$ratio" \
        --window-position="$browser_window_x,$browser_window_y" \
        --window-size="$browser_window_width,$browser_window_height" \
        "${chromium_quiet_flags[@]}" "${colour_flags[@]}" "${chromium_extra_flags[@]}" </dev/null >"$out/browser.out" 2>"$out/browser.log" &
      ;;
    firefox)
      firefox_preferences "$ratio" >"$profile/user.js"
      if [[ "$browser_colour" == icc ]]; then
        printf 'user_pref("gfx.color_management.mode", 1);\nuser_pref("gfx.color_management.display_profile", "%s");\n' \
          "$colour_icc_firefox" >>"$profile/user.js"
      fi
      firefox_window_state >"$profile/xulstore.json"
      setsid firefox-esr -profile "$profile" -no-remote "$url" \
        </dev/null >"$out/browser.log" 2>"$out/browser.out" &
      ;;
    *)
      fail "no browser called $browser_name"
      ;;
  esac
  browser_pid=$!
}

# The page's console lines, without the browser's decoration; with a word, only the lines that
# begin with it.
page_lines() {
  sed -n -e 's/^.*:CONSOLE[^]]*\] "\(.*\)", source: .*$/\1/p' -e 's/^console\.log: "\(.*\)"$/\1/p' \
    "$out/browser.log" | { if [[ -n "${1:-}" ]]; then grep "^$1 " || true; else cat; fi; }
}

# browser_wait_board <seconds>: waits for the page's board line; sets browser_startup_ms, the
# time from the start to it.
browser_wait_board() {
  local deadline=$((SECONDS + $1))
  until [[ -n "$(page_lines board)" ]]; do
    kill -0 "$browser_pid" 2>/dev/null || fail "$browser_name ended before the page was shown"
    ((SECONDS < deadline)) || fail "$browser_name logged no board line in $1 s"
    sleep 0.05
  done
  browser_startup_ms=$((($(date +%s%N) - browser_started_at) / 1000000))
}

# The browser's window on the screen: the visible one that shows the page's title.
browser_window() {
  xdotool search --onlyvisible --pid "$browser_pid" --name 'Tilvorn practice board' 2>/dev/null | head -n1
}

# browser_zoom <key> <times> <ratio>: presses Ctrl and the key (minus, plus or 0) that many times
# in the browser's window, as a user zooms, and waits until the page reports that device pixel
# ratio.
browser_zoom() {
  local window i deadline=$((SECONDS + 10))
  window=$(browser_window)
  [[ -n "$window" ]] || fail "no $browser_name window to zoom"
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not focus $browser_name's window"
  for ((i = 0; i < $2; ++i)); do
    xdotool key "ctrl+$1"
    sleep 0.2
  done
  until page_lines scale | tail -n1 | awk -v want="$3" '{ exit !($2 > want - 0.001 && $2 < want + 0.001) }'; do
    ((SECONDS < deadline)) || fail "the page's ratio is $(page_lines scale | tail -n1), not $3"
    sleep 0.05
  done
}

# screenshot <name>: the whole screen as $out/<name>.ppm, 8 bits a channel.
screenshot() {
  import -window root -depth 8 "ppm:$out/$1.ppm" || fail "no screenshot"
}

# locate_board <seconds>: finds the board from pixels alone, once two screenshots in a row agree
# (the browser may still be laying out its bars); sets marked_x, marked_y, origin_x, origin_y and
# screen_scale, in screen pixels.
locate_board() {
  local deadline=$((SECONDS + $1)) found previous=""
  while :; do
    screenshot located
    found=$("$page_pixels" "${colour_args[@]}" locate <"$out/located.ppm" 2>/dev/null) || found=""
    [[ -n "$found" && "$found" == "$previous" ]] && break
    previous=$found
    ((SECONDS < deadline)) || fail "no steady board on the screen after $1 s (last: ${found:-none})"
    sleep 0.2
  done
  read -r _ marked_x marked_y _ origin_x origin_y _ screen_scale <<<"$found"
}

# Ends the browser this script started, by pid, then whatever of its session is left, and removes
# its profile.
browser_stop() {
  [[ -n "$browser_pid" ]] || return 0
  local pid deadline=$((SECONDS + 10))
  kill "$browser_pid" 2>/dev/null || true
  wait "$browser_pid" 2>/dev/null || true
  while pid=$(pgrep -s "$browser_pid" | head -n1) && [[ -n "$pid" ]]; do
    if ((SECONDS >= deadline)); then
      for pid in $(pgrep -s "$browser_pid"); do kill -KILL "$pid" 2>/dev/null || true; done
      break
    fi
    sleep 0.05
  done
  browser_pid=""
  rm -rf "$out/profile"
}
