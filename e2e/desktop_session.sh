# The inner half of the private desktop sessions (wayland_session.sh, kde_session.sh), sourced
# by them once their private session bus runs: a log of the session's steps, the processes it
# starts, and an end that takes every process of the session with it, the bus's own helpers too.
# Before sourcing, set logs (the session's log folder) and session_name (the log's word for it).
desk_peers=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wayland/desk.py" peers)
started=()
began=$(date +%s%N)
say() { echo "[$session_name session +$((($(date +%s%N) - began) / 1000000)) ms] $*" >>"$logs/session.log"; }

start() {
  local name=$1
  shift
  "$@" >"$logs/$name.log" 2>&1 &
  started+=($!)
  say "started $name, pid $!"
}

# descendants <pid>...: every process below them, from one list of the machine's processes (a
# pgrep for each would take a second on a busy machine).
descendants() {
  ps -e -o pid=,ppid= | awk -v roots="$*" '
    BEGIN { split(roots, list, " "); for (i in list) wanted[list[i]] = 1 }
    { parent[$1] = $2 }
    END {
      do {
        more = 0
        for (pid in parent) if (!(pid in wanted) && (parent[pid] in wanted)) { wanted[pid] = 1; found[pid] = 1; more = 1 }
      } while (more)
      for (pid in found) print pid
    }'
}

# Every peer of the private bus (D-Bus starts helpers of its own: the permission store, the
# document portal, the GTK portal, the accessibility bus, dconf) and what this script started, with
# their children; gently first.
end_session() {
  local pids=() pid deadline
  pids=($("${desk_peers[@]}" 2>/dev/null) "${started[@]}")
  pids+=($(descendants "${pids[@]}"))
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  deadline=$((SECONDS + 3))
  for pid in "${pids[@]}"; do
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && say "killing $pid ($(ps -o comm= -p "$pid"))"
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  say "ended ${#pids[@]} processes"
}
trap end_session EXIT

wait_socket() {
  local i
  for ((i = 0; i < 100; ++i)); do
    [[ -S "$1" ]] && return 0
    sleep 0.05
  done
  return 1
}

# run_session_command <command> [<argument>...]: runs it with the session's caller's standard
# error (descriptor 3) as its own, and exits with its exit code.
run_session_command() {
  local status=0
  "$@" 2>&3 || status=$?
  say "the command exited $status"
  exit "$status"
}
