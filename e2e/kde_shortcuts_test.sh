#!/usr/bin/env bash
# Tilvorn's Ctrl+Z and Ctrl+X through the GlobalShortcuts portal of KDE Plasma, in a private
# headless Plasma session (e2e/kde_session.sh): tilvorn_global_shortcuts_probe binds them with
# Tilvorn's own code, and e2e/wayland/portal_keys.py presses keys through the desktop's input as a
# keyboard would. Twice in one session, as two starts of Tilvorn:
#   - the first start binds both (KDE's shortcut settings list them, with their Chinese
#     descriptions, under the session's name), without the desktop opening its shortcut settings;
#     Ctrl+Y (not Tilvorn's), Ctrl+Z and Ctrl+X then come as a start and a stop, in that order;
#   - the second start finds the same keys and holds them: Ctrl+Z comes as a start again.
#   kde_shortcuts_test.sh <tilvorn_global_shortcuts_probe>
# Exits 77 (skipped) where the KDE packages are not installed (scripts/install-deps.sh --kde).
# Leaves its logs in kde-shortcuts-output/. Ends only what it started, by pid.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
probe=$1

if [[ -z "${KDE_SESSION_LOGS:-}" ]]; then
  source "$here/output_folder.sh"
  out=$(output_folder kde-shortcuts-output)
  rm -rf "$out"
  mkdir -p "$out"
  KDE_TEST_OUT="$out" exec bash "$here/kde_session.sh" "$out/session" -- bash "$0" "$@"
fi

out=$KDE_TEST_OUT
keys=(/usr/bin/python3 "$here/wayland/portal_keys.py")
# evdev codes: left Ctrl, Y, Z, X
ctrl_y=29+21
ctrl_z=29+44
ctrl_x=29+45
probe_pid=""

fail() {
  echo "FAIL: $*" >&2
  for log in "$out"/probe-*.out "$KDE_SESSION_LOGS/portal-kde.log"; do
    [[ -e "$log" ]] && { echo "--- $log"; tail -n 15 "$log"; } >&2
  done
  exit 1
}

end_probe() {
  [[ -n "$probe_pid" ]] && kill "$probe_pid" 2>/dev/null || true
}
trap end_probe EXIT

# Starts the probe awaiting $2 activations, and waits for its bind's answer.
start_probe() {
  local name=$1 activations=$2 i
  "$probe" "$activations" 20 >"$out/probe-$name.out" 2>"$out/probe-$name.err" &
  probe_pid=$!
  for ((i = 0; i < 200; ++i)); do
    grep -q '^bound ' "$out/probe-$name.out" && break
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.05
  done
  grep -qx 'bound yes' "$out/probe-$name.out" || fail "$name start: $(head -1 "$out/probe-$name.out") (\"bound yes\" expected)"
}

# Waits for the probe to exit with its activations, and holds them to the expected lines.
expect_activations() {
  local name=$1 expected=$2 status=0
  wait "$probe_pid" || status=$?
  probe_pid=""
  [[ $status -eq 0 ]] || fail "$name start: the probe exited $status, activations: $(grep -c '^activated' "$out/probe-$name.out" || true)"
  [[ "$(grep '^activated' "$out/probe-$name.out")" == "$expected" ]] ||
    fail "$name start: activations $(grep '^activated' "$out/probe-$name.out" | tr '\n' ';') ($expected expected)"
}

start_probe first 2
"${keys[@]}" "$ctrl_y" "$ctrl_z" "$ctrl_x" >"$out/keys-first.out" || fail "the keyboard was not granted"
expect_activations first $'activated Ctrl+Z\nactivated Ctrl+X'
[[ ! -s "$KDE_SESSION_LOGS/opened.log" ]] || fail "the desktop opened $(cat "$KDE_SESSION_LOGS/opened.log")"
# kglobalaccel writes its settings a moment after a change, not at once.
shortcuts="$XDG_CONFIG_HOME/kglobalshortcutsrc"
for ((i = 0; i < 100; ++i)); do
  grep -qx 'stop=Ctrl+X,Ctrl+X,Tilvorn：停止点击' "$shortcuts" && break
  sleep 0.05
done
grep -qx 'start=Ctrl+Z,Ctrl+Z,Tilvorn：从指针所在的棋盘开始点击' "$shortcuts" || fail "no Ctrl+Z start in $shortcuts"
grep -qx 'stop=Ctrl+X,Ctrl+X,Tilvorn：停止点击' "$shortcuts" || fail "no Ctrl+X stop in $shortcuts"
cp "$shortcuts" "$out/kglobalshortcutsrc"

start_probe second 1
"${keys[@]}" "$ctrl_z" >"$out/keys-second.out" || fail "the keyboard was not granted"
expect_activations second 'activated Ctrl+Z'
[[ ! -s "$KDE_SESSION_LOGS/opened.log" ]] || fail "the desktop opened $(cat "$KDE_SESSION_LOGS/opened.log")"
echo "PASS: Ctrl+Z and Ctrl+X bound through KDE's GlobalShortcuts portal and taken, at two starts"
