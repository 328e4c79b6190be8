#!/usr/bin/env bash
# What tilvorn's command line answers without a display:
#   command_line_test.sh <tilvorn> <version>
# --help prints the usage on standard output and --version "tilvorn <version>", both with exit
# code 0; an argument it does not know gets the same usage on standard error and exit code 2;
# --start and --stop with no Tilvorn running say so with exit code 1, without a session bus and
# on a bus of their own where nobody holds Tilvorn's name. The first of these arguments decides.
# DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE are unset, so an option read only after the
# display is opened ends with exit code 3 instead. Run by ctest, and by the release test on the
# installed program.
set -euo pipefail

tilvorn=$1
version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
on_bus=""

# run <arguments...>: sets status, and leaves standard output and error in $out.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$out" \
    ${on_bus:+dbus-run-session --} "$tilvorn" "$@" >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
  # The bus's own complaints (a root user's file limit, say) are not tilvorn's.
  if [[ -n "$on_bus" ]]; then
    grep -v '^dbus-daemon\[' "$out/stderr" >"$out/stderr.own" || true
    mv "$out/stderr.own" "$out/stderr"
  fi
}

run --help
usage=$(cat "$out/stdout")
[[ "$usage" == "usage: tilvorn "* && "$usage" == *--help* && "$usage" == *--version* ]] || {
  echo "FAIL: --help printed no usage that names --help and --version: '$usage'" >&2
  exit 1
}

# arguments | exit code | standard output | standard error, where "usage" stands for the usage
# that --help printed, "version" for "tilvorn <version>" and "not running" for the two lines
# that say no Tilvorn runs
cases=(
  "--help|0|usage|"
  "--plan --stats --help|0|usage|"
  "--version|0|version|"
  "--plan --version|0|version|"
  "--version --frames|0|version|"
  "--frames|2||usage"
  "--frames --version|2||usage"
  "-h|2||usage"
  "--VERSION|2||usage"
  "--start|1||not running"
  "--stop|1||not running"
  "--plan --start --help|1||not running"
  "--bogus --start|2||usage"
  "--help --stop|0|usage|"
)
text_of() {
  case "$1" in
    usage) echo "$usage" ;;
    version) echo "tilvorn $version" ;;
    "not running") printf '%s\n' "Tilvorn: 没有正在运行的 Tilvorn。请先启动 Tilvorn。" "Tilvorn is not running. Start Tilvorn first." ;;
  esac
}
# Each case without a session bus, and those of --start and --stop again on a private bus that
# dbus-run-session starts and ends, where no Tilvorn holds its name.
for on_bus in "" yes; do
  for c in "${cases[@]}"; do
    IFS='|' read -r arguments code stdout stderr <<<"$c"
    [[ -n "$on_bus" && "$stderr" != "not running" ]] && continue
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    got="exit $status, stdout '$(cat "$out/stdout")', stderr '$(cat "$out/stderr")'"
    want="exit $code, stdout '$(text_of "$stdout")', stderr '$(text_of "$stderr")'"
    if [[ "$got" == "$want" ]]; then
      echo "ok: tilvorn $arguments${on_bus:+ (on a session bus)}: exit $status"
    else
      echo "FAIL: tilvorn $arguments${on_bus:+ (on a session bus)}: expected $want"$'\n'"  got $got" >&2
      failures=$((failures + 1))
    fi
  done
done
((failures == 0)) || exit 1
echo "passed: --help, --version, --start and --stop without a display"
