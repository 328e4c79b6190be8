# Steps that every end-to-end script shares, sourced by them (session.sh for the Wine scenarios,
# linux_play_test.sh for the Linux program's, practice_page_test.sh for the page's). The caller
# defines fail <message>, and for the clicks, clicks: the count of clicks the board or page has
# logged so far.

expect() {
  [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
}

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

# settle_at <count>: waits until the board has seen <count> clicks and then 4 s (a pass or more)
# without another, or until it has had none for 15 s, which is several passes; prints the count.
# On a busy machine the last clicks of a game can come a pass and more apart, over 3 s, so a
# quiet time alone would end the wait early.
settle_at() {
  local count last=-1 quiet_since=$SECONDS deadline=$((SECONDS + 150))
  while :; do
    count=$(clicks)
    if ((count != last)); then
      last=$count
      quiet_since=$SECONDS
    fi
    if ((count >= $1 && SECONDS - quiet_since >= 4 || SECONDS - quiet_since >= 15)); then
      echo "$count"
      return
    fi
    ((SECONDS < deadline)) || fail "the clicks did not settle within 150 s"
    sleep 0.1
  done
}
