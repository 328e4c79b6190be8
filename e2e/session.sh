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

fail() {
  echo "FAIL${scenario:+ ($scenario)}: $*" >&2
  local log
  for log in "$out"/*.out "$out"/*.log; do
    [[ -e "$log" ]] && { echo "--- $(basename "$log")"; tr -d '\r' <"$log" | tail -n 40; } >&2
  done
  exit 1
}

expect() {
  [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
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

# wait_exit <pid> <seconds>: waits for a process this script started and sets exit_code; fails
# when it is still running then. Not in a subshell: only this shell can wait for its children.
wait_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "process $pid still running after $2 s"
    sleep 0.05
  done
  exit_code=0
  wait "$pid" || exit_code=$?
}

# wait_for <file> <pattern> <seconds>: waits until a line of the file matches the pattern.
wait_for() {
  local deadline=$((SECONDS + $3))
  until tr -d '\r' 2>/dev/null <"$1" | grep -qE "$2"; do
    ((SECONDS < deadline)) || fail "no line matching '$2' in $(basename "$1") after $3 s"
    sleep 0.05
  done
}

# start_tilvorn [switches...]: Tilvorn.exe with those command-line switches.
start_tilvorn() {
  start tilvorn "$tilvorn" "$@"
  read -r tilvorn_window tilvorn_x_window < <(desk wait-window Tilvorn 30) ||
    fail "Tilvorn's window was not shown"
}

# start_board <seed> <page x> <page y> [board options...]: the practice board, logging to
# $out/board.log; sets origin_x, origin_y, marked_x, marked_y and board_x_window.
start_board() {
  start board "$board_exe" --at "$2,$3" --seed "$1" --log "$(winepath -w "$out/board.log")" "${@:4}"
  wait_for "$out/board.log" '^board ' 30
  read -r _ _ _ _ origin_x origin_y _ marked_x marked_y _ < <(head -n1 "$out/board.log")
  read -r _ board_x_window < <(desk wait-window "Tilvorn practice board" 10) || fail "the board was not shown"
}

# The board's clicks so far, one "<column> <row> <removed>" line each.
board_clicks() { tr -d '\r' <"$out/board.log" | awk '$1 == "click" { print $3, $4, $6 }'; }
clicks() { tr -d '\r' <"$out/board.log" | grep -c '^click' || true; }

# wait_clicks <count> <seconds>: waits until the board has seen that many clicks.
wait_clicks() {
  local deadline=$((SECONDS + $2))
  until (($(clicks) >= $1)); do
    ((SECONDS < deadline)) || fail "fewer than $1 clicks after $2 s"
    sleep 0.01
  done
}

# settled_clicks <quiet seconds> <limit seconds>: waits until the board has had no click for the
# quiet time and prints the count.
settled_clicks() {
  local count last=-1 quiet_since=$SECONDS deadline=$((SECONDS + $2))
  while :; do
    count=$(clicks)
    if ((count != last)); then
      last=$count
      quiet_since=$SECONDS
    elif ((SECONDS - quiet_since >= $1)); then
      echo "$count"
      return
    fi
    ((SECONDS < deadline)) || fail "the clicks did not stop within $2 s"
    sleep 0.1
  done
}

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
