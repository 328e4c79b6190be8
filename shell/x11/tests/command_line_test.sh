#!/usr/bin/env bash
# What tilvorn's command line answers without an X display:
#   command_line_test.sh <tilvorn> <version>
# --help prints the usage on standard output and --version "tilvorn <version>", both with exit
# code 0; an argument it does not know gets the same usage on standard error and exit code 2.
# The first of these arguments decides. DISPLAY and WAYLAND_DISPLAY are unset, so an option read
# only after the display is opened ends with exit code 3 instead. Run by ctest, and by the release
# test on the installed program.
set -euo pipefail

tilvorn=$1
version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# run <arguments...>: sets status, and leaves standard output and error in $out.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$tilvorn" "$@" >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
}

run --help
usage=$(cat "$out/stdout")
[[ "$usage" == "usage: tilvorn "* && "$usage" == *--help* && "$usage" == *--version* ]] || {
  echo "FAIL: --help printed no usage that names --help and --version: '$usage'" >&2
  exit 1
}

# arguments | exit code | standard output | standard error, where "usage" stands for the usage
# that --help printed and "version" for "tilvorn <version>"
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
)
text_of() {
  case "$1" in
    usage) echo "$usage" ;;
    version) echo "tilvorn $version" ;;
  esac
}
for c in "${cases[@]}"; do
  IFS='|' read -r arguments code stdout stderr <<<"$c"
  read -r -a words <<<"$arguments"
  run "${words[@]}"
  got="exit $status, stdout '$(cat "$out/stdout")', stderr '$(cat "$out/stderr")'"
  want="exit $code, stdout '$(text_of "$stdout")', stderr '$(text_of "$stderr")'"
  if [[ "$got" == "$want" ]]; then
    echo "ok: tilvorn $arguments: exit $status"
  else
    echo "FAIL: tilvorn $arguments: expected $want"$'\n'"  got $got" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "passed: --help and --version without a display"
