# Shared steps of the end-to-end scripts, sourced by them: programs started under Wine and
# followed by pid, the desk tool, the practice board's log, and the user's key presses.
# Needs DISPLAY and WINEPREFIX (scripts/with-wine-display.sh sets both), and before the first step
# (session_begin sets them all):
#   out         a folder for the programs' output
#   desk_tool   the desk tool's .exe
#   board_exe   TilvornBoard.exe
#   tilvorn     Tilvorn.exe
#   core_player the core player's .exe, for predict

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
source "$(dirname "${BASH_SOURCE[0]}")/output_folder.sh"

# session_begin <output folder> <Tilvorn.exe> <desk tool> <TilvornBoard.exe> [<core player .exe>]:
# how a scenario begins: the programs it acts through, and its output folder in $out, emptied of
# what an earlier run of it left there.
session_begin() {
  out=$1 tilvorn=$2 desk_tool=$3 board_exe=$4 core_player=${5:-}
  rm -rf "$out"
  mkdir -p "$out"
}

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

close_tilvorn() {
  desk close Tilvorn
  wait_exit "$tilvorn_pid" 20
  expect "exit code after a close" "$exit_code" 0
}

close_board() {
  desk close "Tilvorn practice board"
  wait_exit "$board_pid" 20
}

close_both() {
  close_tilvorn
  close_board
}

# predict <file> <core player arguments...>: the core's clicks in $out/<file>, "<column> <row>
# <removed>" per line.
predict() {
  local file=$1
  shift
  wine "$core_player" "$@" --clicks </dev/null 2>/dev/null | tr -d '\r' |
    awk '$1 == "click" { print $2, $3, $5 }' >"$out/$file"
  [[ -s "$out/$file" ]] || fail "the core player predicted no click"
}

# same_clicks <predicted file> <clicks file>: both in $out.
same_clicks() {
  diff -u "$out/$1" "$out/$2" >"$out/clicks.diff" ||
    fail "the board saw other clicks than the core predicts: $(head -n 20 "$out/clicks.diff")"
}

# removed_by <clicks file>: how many bricks those clicks removed.
removed_by() { awk '{ sum += $3 } END { print sum + 0 }' "$out/$1"; }

# played_as_predicted <screenshot name>: waits until the board has seen as many clicks as
# $out/predicted.txt holds and has settled, then checks that they are the predicted ones and that
# none missed; sets settled, and leaves the clicks in $out/clicks.txt and the screen in
# $out/<screenshot name>.png.
played_as_predicted() {
  settled=$(settle_at "$(wc -l <"$out/predicted.txt")") || exit 1
  board_clicks >"$out/clicks.txt"
  import -window root "$out/$1.png"
  same_clicks predicted.txt clicks.txt
  expect "misses" "$(awk '$3 == 0' "$out/clicks.txt" | wc -l)" 0
}

# The board's summary, its last line once it has closed, is that of the clicks it logged.
expect_summary_of_clicks() {
  local removed
  removed=$(removed_by clicks.txt)
  expect "the board's summary" "$(tr -d '\r' <"$out/board.log" | tail -n1)" \
    "summary left $((200 - removed)) removed $removed misses 0"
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
