#!/usr/bin/env bash
# Benchmark of Tilvorn's speed at interval 0 against the limit that the screen sets. For each seed,
# in one run and on one screen, the same game is clicked by a reference clicker
# (tools/reference_clicker), which clicks the core's predicted clicks and waits for each to show
# with the tightest poll the platform allows, and then by Tilvorn, as a user starts it: the pointer on
# the red dot, 0 in the box, Ctrl+Z. Reports the time from the first click to the last that the page
# or board logged for each, Tilvorn's divided by the reference's, Tilvorn's looks per click and the
# CPU (user + system) that it and the X server used from Ctrl+Z to its last click.
#   Linux:   Tilvorn for Linux against the practice page in Chromium on a virtual display, with
#            software compositing and with GPU compositing (SwiftShader); the looks are those that
#            --stats counts for the start, which Ctrl+X ends right after the last click.
#   Windows: Tilvorn.exe under Wine against the practice board, showing each click at once, 16 ms
#            late and 40 ms late, reading in frames (--reads=frame: the automatic choice goes by a
#            timing that the machine's load sways); the looks up to the last click come from
#            tools/play_benchmark on a fresh board.
#   scripts/bench-speed.sh [--seeds "7 11 2026"] [--before DIR] [--only linux|windows]
# --before DIR also plays every game with another build's programs, for a before-and-after: DIR
# holds its tilvorn, Tilvorn.exe and, for the looks on Windows, play_benchmark.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# The parts run on virtual displays of their own, through this same script.
if [[ "${1:-}" == --inside ]]; then
  part=$2
  shift 2
else
  seeds="7 11 2026"
  before=""
  only=""
  while (($#)); do
    case "$1" in
      --seeds) seeds=$2; shift 2 ;;
      --before) before=$(cd "$2" && pwd); shift 2 ;;
      --only) only=$2; shift 2 ;;
      *) echo "usage: $0 [--seeds \"N ...\"] [--before DIR] [--only linux|windows]" >&2; exit 2 ;;
    esac
  done
  export SEEDS=$seeds BEFORE=$before
  out=$root/build/bench-speed
  rm -rf "$out"
  mkdir -p "$out"
  if [[ "$only" != windows ]]; then
    scripts/install-deps.sh >/dev/null
    cmake --preset native >/dev/null
    cmake --build --preset native -j4 --target tilvorn tilvorn_core_play tilvorn_page_pixels x11_desk_tool \
      x11_reference_clicker >/dev/null
    scripts/with-display.sh 1920x1200 -- bash "$0" --inside linux
  fi
  if [[ "$only" != linux ]]; then
    scripts/install-deps.sh --wine >/dev/null
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j4 --target Tilvorn TilvornBoard tilvorn_desk_tool tilvorn_core_play \
      reference_clicker play_benchmark >/dev/null
    scripts/with-wine-display.sh 1024x768 -- bash "$0" --inside windows
  fi
  echo
  echo "platform  screen             seed  clicks  reference ms  player ms  ratio  looks/click  cpu ms  X cpu ms  misses  player"
  cat "$out"/table-*.txt
  echo
  echo "over the seeds: the players' time from the first click to the last, summed, divided by the reference's;"
  echo "the looks per click and the CPU per game, averaged"
  cat "$out"/table-*.txt | awk '{
      key = sprintf("%-9s %-18s %-9s", $1, $2, $12)
      if (!(key in games)) order[++keys] = key
      games[key]++; ref[key] += $5; ms[key] += $6; looks[key] += $8; cpu[key] += $9; xcpu[key] += $10
      misses[key] += $11 }
    END { for (i = 1; i <= keys; ++i) { k = order[i]
      printf "%s ratio %.2f  looks/click %.1f  cpu %.0f ms  X cpu %.0f ms  misses %d\n", k, ms[k] / ref[k],
        looks[k] / games[k], cpu[k] / games[k], xcpu[k] / games[k], misses[k] } }'
  exit 0
fi

out=$root/build/bench-speed/$part
mkdir -p "$out"
table=$root/build/bench-speed/table-$part.txt
: >"$table"

# CPU time of a process and its threads so far (user + system), in nanoseconds.
cpu_ns() {
  local task sum=0 ran
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ran _ <"$task" 2>/dev/null || continue
    sum=$((sum + ran))
  done
  echo "$sum"
}

# The X server's CPU so far: where a poll's captures are paid.
xserver_cpu_ns() { if [[ -n "${XVFB_PID:-}" ]]; then cpu_ns "$XVFB_PID"; else echo 0; fi; }

# row <screen> <seed> <clicks> <reference ms> <player ms> <looks> <cpu ns> <X cpu ns> <misses> <player>
row() {
  awk -v platform="$part" -v screen="$1" -v seed="$2" -v clicks="$3" -v ref="$4" -v ms="$5" -v looks="$6" \
    -v cpu="$7" -v xcpu="$8" -v misses="$9" -v build="${10}" 'BEGIN {
      printf "%-9s %-18s %5s %7s %13s %10s %6.2f %12s %7.0f %9.0f %7s  %s\n", platform, screen, seed, clicks, ref, ms,
        ms / ref, looks == "" ? "-" : sprintf("%.1f", looks / clicks), cpu / 1e6, xcpu / 1e6, misses, build }' |
    tee -a "$table"
}

# reference_game <clicker command...>: the reference clicker plays $out/clicks.list, the X server's
# CPU measured meanwhile; the part's own `played` then judges what the page or board logged, and the
# clicker's report in $out/reference.txt gives the rest of its row. Sets reference_ms.
reference_game() {
  local xcpu0 ref_looks ref_cpu
  xcpu0=$(xserver_cpu_ns)
  "$@" >"$out/reference.txt" || echo "note: the reference clicker: $(cat "$out/reference.txt")" >&2
  xcpu=$(($(xserver_cpu_ns) - xcpu0))
  played reference
  reference_ms=$played_ms
  ref_looks=$(sed -n 's/.* clicks, \([0-9]*\) looks.*/\1/p' "$out/reference.txt")
  ref_cpu=$(sed -n 's/.*cpu \([0-9.]*\) ms.*/\1/p' "$out/reference.txt")
  row "$screen_name" "$seed" "$count" "$reference_ms" "$reference_ms" "$ref_looks" \
    "$(awk -v m="$ref_cpu" 'BEGIN { print m * 1e6 }')" "$xcpu" "$misses" reference
}

# judge <player> <clicks file>: sets misses, the player's clicks that removed nothing, and warns
# when they are not the predicted ones.
judge() {
  misses=$(awk '$3 == 0' "$2" | wc -l)
  diff -q "$out/predicted.txt" "$2" >/dev/null ||
    echo "note: $1 on $screen_name, seed $seed, clicked other cells than the core predicts ($misses misses): see $2" >&2
}

# wait_played <clicks>: until the page or board has seen that many clicks, or none for 3 s.
wait_played() {
  local count last=-1 quiet_since=$SECONDS deadline=$((SECONDS + 120))
  while count=$(clicks) && ((count < $1)); do
    if ((count != last)); then
      last=$count
      quiet_since=$SECONDS
    fi
    ((SECONDS - quiet_since < 3)) || return 0
    ((SECONDS < deadline)) || fail "only $count of $1 clicks after 120 s"
    sleep 0.01
  done
}

# span <file of click times, one a line>: the milliseconds from the first click to the last.
span() { awk 'NR == 1 { first = $1 } { last = $1 } END { print last - first }' "$1"; }

if [[ "$part" == linux ]]; then
  tilvorn_after=$root/build/native/tilvorn
  core_player=$root/build/native/tools/tilvorn_core_play
  page_pixels=$root/build/native/e2e/tilvorn_page_pixels
  desk_tool=$root/build/native/e2e/x11_desk_tool
  reference=$root/build/native/tools/x11_reference_clicker
  source e2e/browser.sh
  source e2e/steps.sh
  tilvorn_pid=""
  fail() {
    echo "FAIL (bench-speed, $screen_name, seed $seed): $*" >&2
    exit 1
  }
  cleanup() {
    [[ -n "$tilvorn_pid" ]] && { kill "$tilvorn_pid" 2>/dev/null || true; wait "$tilvorn_pid" 2>/dev/null || true; }
    browser_stop
  }
  trap cleanup EXIT

  # The page's lines since the latest load that begin with a word.
  fresh_lines() {
    tail -n +"$((log_mark + 1))" "$out/browser.log" |
      sed -n 's/^.*:CONSOLE[^]]*\] "\(.*\)", source: .*$/\1/p' | { grep "^$1 " || true; }
  }
  clicks() { fresh_lines click | wc -l; }

  # reload: the page dealt afresh, the board found again.
  reload() {
    log_mark=$(wc -l <"$out/browser.log")
    local window
    window=$(browser_window)
    timeout 5 xdotool windowfocus --sync "$window" || fail "could not focus the browser"
    xdotool key F5
    local deadline=$((SECONDS + 30))
    until [[ -n "$(fresh_lines board)" ]]; do
      ((SECONDS < deadline)) || fail "the page did not load again"
      sleep 0.05
    done
    locate_board 20
  }

  # played <player>: the page's clicks since the latest load, judged against the prediction; sets
  # played_ms and misses.
  played() {
    fresh_lines click | awk '{ print $3, $4, $6 }' >"$out/$screen_name-$seed-clicks-$1.txt"
    judge "$1" "$out/$screen_name-$seed-clicks-$1.txt"
    fresh_lines click | awk '{ print $2 }' >"$out/$screen_name-$seed-times-$1.txt"
    played_ms=$(span "$out/$screen_name-$seed-times-$1.txt")
  }

  # tilvorn_game <program>: one start at interval 0, as a user makes it; sets looks, cpu and xcpu.
  tilvorn_game() {
    XDG_RUNTIME_DIR="$out/runtime" "$1" --stats >"$out/tilvorn.out" 2>"$out/tilvorn.err" &
    tilvorn_pid=$!
    local window deadline=$((SECONDS + 20))
    until window=$(xdotool search --onlyvisible --pid "$tilvorn_pid" --name '^Tilvorn$' 2>/dev/null | head -n1) &&
      [[ -n "$window" ]]; do
      ((SECONDS < deadline)) || fail "no Tilvorn window"
      sleep 0.05
    done
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 125)) $((Y + 174)) click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 30 0
    xdotool mousemove "$marked_x" "$marked_y"
    sleep 0.3
    local cpu0 xcpu0 want
    want=$(wc -l <"$out/predicted.txt")
    cpu0=$(cpu_ns "$tilvorn_pid")
    xcpu0=$(xserver_cpu_ns)
    xdotool key ctrl+z
    wait_played "$want"
    cpu=$(($(cpu_ns "$tilvorn_pid") - cpu0))
    xcpu=$(($(xserver_cpu_ns) - xcpu0))
    xdotool key ctrl+x
    wait_for "$out/tilvorn.err" "start handled in" 20
    looks=$(sed -n 's/.*: \([0-9]*\) looks,.*/\1/p' "$out/tilvorn.err" | tail -n1)
    "$desk_tool" close "$window"
    wait_exit "$tilvorn_pid" 10
    tilvorn_pid=""
  }

  for compositing in software gpu; do
    chromium_extra_flags=()
    [[ "$compositing" == gpu ]] &&
      chromium_extra_flags=(--use-gl=angle --use-angle=swiftshader --enable-unsafe-swiftshader --ignore-gpu-blocklist)
    screen_name="chromium-$compositing"
    for seed in $SEEDS; do
      log_mark=0
      browser_start chromium 1 "seed=$seed"
      browser_wait_board 60
      locate_board 20
      "$core_player" --seed "$seed" --interval 0 --scale "$screen_scale" --clicks |
        awk '$1 == "click" { print $2, $3, $5 }' >"$out/predicted.txt"
      awk '{ print "click", $1, $2 }' "$out/predicted.txt" >"$out/clicks.list"
      count=$(wc -l <"$out/predicted.txt")

      reference_game "$reference" --seed "$seed" --origin "$origin_x,$origin_y" --scale "$screen_scale" \
        --clicks "$out/clicks.list"

      for build in after ${BEFORE:+before}; do
        reload
        program=$tilvorn_after
        [[ "$build" == before ]] && program=$BEFORE/tilvorn
        tilvorn_game "$program"
        played "$build"
        row "$screen_name" "$seed" "$count" "$reference_ms" "$played_ms" "$looks" "$cpu" "$xcpu" "$misses" "$build"
      done
      browser_stop
    done
  done
  exit 0
fi

# Windows, under Wine: the practice board, showing each click at once and 16 and 40 ms late.
desk_tool=$root/build/windows/tilvorn_desk_tool.exe
board_exe=$root/build/windows/tools/TilvornBoard.exe
core_player=$root/build/windows/tools/tilvorn_core_play.exe
reference=$root/build/windows/tools/reference_clicker.exe
source e2e/session.sh

# The page's left margin hangs off the screen, so that Tilvorn's window fits beside the board.
PAGE_X=-8
PAGE_Y=40

# wine_reference <arguments...>: the reference clicker under Wine, its report with Unix line ends.
wine_reference() { wine "$reference" "$@" </dev/null | tr -d '\r'; }

# played <player>: closes the board, so that its log is whole, then judges the clicks it logged
# against the prediction; sets played_ms and misses.
played() {
  close_board
  board_clicks >"$out/$screen_name-$seed-clicks-$1.txt"
  judge "$1" "$out/$screen_name-$seed-clicks-$1.txt"
  tr -d '\r' <"$out/board.log" | awk '$1 == "click" { print $2 }' >"$out/$screen_name-$seed-times-$1.txt"
  played_ms=$(span "$out/$screen_name-$seed-times-$1.txt")
}

# windows_game <build> <Tilvorn.exe> <play_benchmark.exe or nothing>: one start at interval 0 as a
# user makes it, on a fresh board; sets played_ms, cpu and xcpu. With play_benchmark, then one more
# game on a fresh board through the same build's screen services, for the looks up to the last
# click; sets looks.
windows_game() {
  rm -f "$out/board.log"
  start_board "$seed" "$PAGE_X" "$PAGE_Y" --lag "$lag"
  tilvorn=$2
  start_tilvorn --reads=frame
  desk set-edit-text Tilvorn 0
  desk pointer "$marked_x" "$marked_y"
  sleep 0.3
  local cpu0 xcpu0
  cpu0=$(cpu_ns "$tilvorn_pid")
  xcpu0=$(xserver_cpu_ns)
  press "$board_x_window" ctrl+z
  wait_played "$count"
  cpu=$(($(cpu_ns "$tilvorn_pid") - cpu0))
  xcpu=$(($(xserver_cpu_ns) - xcpu0))
  press "$board_x_window" ctrl+x
  close_tilvorn
  played "$1"
  looks=""
  [[ -n "$3" ]] || return 0
  local tilvorn_ms=$played_ms
  rm -f "$out/board.log"
  start_board "$seed" "$PAGE_X" "$PAGE_Y" --lag "$lag"
  wine "$3" "$marked_x" "$marked_y" 0 frame </dev/null | tr -d '\r' >"$out/$screen_name-$seed-play-benchmark-$1.txt"
  close_board
  looks=$(sed -n 's/.*to the last click [0-9]* reads, [0-9]* checks, \([0-9]*\) looks.*/\1/p' \
    "$out/$screen_name-$seed-play-benchmark-$1.txt")
  played_ms=$tilvorn_ms
}

if [[ "$part" == windows ]]; then
  for lag in 0 16 40; do
    screen_name="wine-board-lag-$lag"
    for seed in $SEEDS; do
      predict predicted.txt --seed "$seed" --interval 0 --lag "$lag"
      awk '{ print "click", $1, $2 }' "$out/predicted.txt" >"$out/clicks.list"
      count=$(wc -l <"$out/predicted.txt")

      rm -f "$out/board.log"
      start_board "$seed" "$PAGE_X" "$PAGE_Y" --lag "$lag"
      # A click at once after the board's start has landed off its cell under Wine.
      sleep 1
      reference_game wine_reference --seed "$seed" --origin "$origin_x,$origin_y" \
        --clicks "$(winepath -w "$out/clicks.list")"

      windows_game after "$root/build/windows/Tilvorn.exe" "$root/build/windows/tools/play_benchmark.exe"
      row "$screen_name" "$seed" "$count" "$reference_ms" "$played_ms" "$looks" "$cpu" "$xcpu" "$misses" after
      if [[ -n "$BEFORE" ]]; then
        windows_game before "$BEFORE/Tilvorn.exe" \
          "$([[ -e "$BEFORE/play_benchmark.exe" ]] && echo "$BEFORE/play_benchmark.exe")"
        row "$screen_name" "$seed" "$count" "$reference_ms" "$played_ms" "$looks" "$cpu" "$xcpu" "$misses" before
      fi
    done
  done
fi
