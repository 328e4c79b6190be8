# Shared steps of the end-to-end scripts, sourced by them: programs started under Wine and
# followed by pid, the desk tool, the practice board's log, and the user's key presses.
# Needs DISPLAY and WINEPREFIX (scripts/with-wine-display.sh sets both), and before sourcing:
#   out         a folder for the programs' output
#   desk_tool   the desk tool's .exe
#   board_exe   TilvornBoard.exe
#   tilvorn     Tilvorn.exe

# Whatever the script started and has not seen end yet.
session_cleanup() {
  local pid
  for pid in $(jobs -p); do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap session_cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh"

fail() {
  echo "FAIL${scenario:+ ($scenario)}: $*" >&2
  local log
  for log in "$out"/*.out "$out"/*.log; do
    [[ -e "$log" ]] && { echo "--- $(basename "$log")"; tr -d '\r' <"$log" | tail -n 40; } >&2
  done
  exit 1
}

# start <name> <program> [args...]: runs a Wine program in the background, its output in
# $out/<name>.out, and keeps its pid in <name>_pid.
start() {
  local name=$1
  shift
  wine "$@" >"$out/$name.out" 2>"$out/$name.err" </dev/null &
  printf -v "${name}_pid" '%s' "$!"
}

desk() { wine "$desk_tool" "$@" </dev/null 2>>"$out/desk.err" | tr -d '\r'; }

# start_tilvorn [switches...]: Tilvorn.exe with those command-line switches.
start_tilvorn() {
  start tilvorn "$tilvorn" "$@"
  read -r tilvorn_window tilvorn_x_window < <(desk wait-window Tilvorn 30) ||
    fail "Tilvorn's window was not shown"
}

# start_board <seed> <page x> <page y> [board options...]: the practice board, logging to
# $out/board.log; sets origin_x, origin_y, marked_x, marked_y and board_x_window.
start_board() {
  start board "$board_exe" --at "$2,$3" --seed "$1" "${@:4}" --log "$(winepath -w "$out/board.log")"
  wait_for "$out/board.log" '^board ' 30
  read -r _ _ _ _ origin_x origin_y _ marked_x marked_y _ < <(head -n1 "$out/board.log")
  read -r _ board_x_window < <(desk wait-window "Tilvorn practice board" 10) || fail "the board was not shown"
}

# The board's clicks so far, one "<column> <row> <removed>" line each.
board_clicks() { tr -d '\r' <"$out/board.log" | awk '$1 == "click" { print $3, $4, $6 }'; }
clicks() { tr -d '\r' <"$out/board.log" | grep -c '^click' || true; }

# press <X window> <keys>: a key press by the user while that window has the focus.
press() {
  timeout 5 xdotool windowfocus --sync "$1" || fail "could not focus X window $1"
  xdotool key "$2"
}

# start_run <interval text>: types the interval into Tilvorn's box, rests the pointer on the red
# dot and presses Ctrl+Z over the board.
start_run() {
  desk set-edit-text Tilvorn "$1"
  desk pointer "$marked_x" "$marked_y"
  press "$board_x_window" ctrl+z
}

# cpu_ticks <pid>: the process's user and system time so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# busy_percent <pid> <seconds>: how much of one core the process used over that time; a run that
# sweeps keeps its process busy, a stopped one leaves it idle.
busy_percent() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$2"
  after=$(cpu_ticks "$1")
  echo $(((after - before) * 100 / ($2 * $(getconf CLK_TCK))))
}

# stop_sweeping_run <X window> <what the run is doing>: checks that Tilvorn is busy sweeping, presses
# Ctrl+X while that window has the focus, and checks that it is idle afterwards; sets sweeping and
# idle to the shares of a core it used before and after.
stop_sweeping_run() {
  sweeping=$(busy_percent "$tilvorn_pid" 2)
  ((sweeping >= 20)) || fail "Tilvorn used $sweeping% of a core $2: not sweeping"
  press "$1" ctrl+x
  sleep 1
  idle=$(busy_percent "$tilvorn_pid" 2)
  ((idle <= 5)) || fail "Tilvorn used $idle% of a core after Ctrl+X: still sweeping"
}
