#!/usr/bin/env bash
# End-to-end play under Wine where Tilvorn has to find or keep the board otherwise than from the
# red dot in the game's exact colours: Tilvorn.exe against the practice board drawn through a
# display's colour profile, started with the pointer off the red dot, moved or covered mid-game. Each game is held
# against what the automation core does on the same seeded board drawn in the game's own colours
# and standing still: the same clicks in the same order, none missed, and Tilvorn's window beside
# the board where it stands.
#   reading_test.sh [--dpi <dpi> <width>x<height>] <scenario>[,<scenario>...] <Tilvorn.exe> <desk tool>
#                   <TilvornBoard.exe> <core player .exe>
# Scenarios:
#   colours-p3                     the board through the Display P3 profile
#   colours-generic-rgb-lagging    through generic RGB (gamma 1.8), showing each click 40 ms late,
#                                  at an interval of 0
#   colours-apple-rgb-planned      through Apple RGB, in the planned mode (--plan)
#   colours-wide-gamut             through Wide Gamut RGB, where the green brick is 136 off in red
#   colours-prophoto-planned       through ProPhoto RGB, in the planned mode
#   colours-hdr-clipped-note       through a clipped HDR capture: no click, no window move, and
#                                  the note that says the board cannot be read
#   pointer-above-left-of-the-dot  Ctrl+Z with the pointer 5 px above and left of the dot
#   pointer-on-a-brick             Ctrl+Z with the pointer on a brick in the middle of the board
#   moved-30-40                    the board moved by (30, 40) right after its 20th click
#   moved-half-a-cell-planned      moved by (0, 13), half a cell, after the 20th click of a plan
#   covered-for-2-s                a window over the grid's middle third for 2 s after the 20th
#                                  click: no click lands on it
# Runs inside scripts/with-wine-display.sh on a 1024 x 768 display at 96 DPI; with --dpi it makes
# a prefix at that DPI on a screen of that size of its own, and draws the page at the display's
# scale (a browser at 100 % zoom there). Leaves its logs and screenshots in
# reading-test-output/<scenario>[-at-<dpi>-dpi]. Ends only the processes it started, by pid.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/output_folder.sh"

dpi=96
if [[ "${1:-}" == --dpi ]]; then
  exec "$here/../scripts/with-wine-display.sh" --dpi "$2" "$3" -- bash "$0" --inside "$2" "${@:4}"
fi
if [[ "${1:-}" == --inside ]]; then
  dpi=$2
  shift 2
fi
[[ $# -eq 5 ]] || { echo "usage: $0 [--dpi <dpi> <width>x<height>] <scenario>[,...] <four programs>" >&2; exit 2; }
IFS=, read -r -a scenarios <<<"$1"
programs=("${@:2:4}")
scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
suffix=""
((dpi == 96)) || suffix=-at-$dpi-dpi

# As in play_test.sh: the page's left margin hangs off the screen, so that Tilvorn's window, moved
# to the origin's x + 625 times the scale, still fits on the screen.
PAGE_X=-8
PAGE_Y=40
SEED=7  # the sweep leaves six bricks of it that no move removes; the plan clears them all

# window_left_for <origin x>: where Tilvorn's window goes beside a board at that origin, truncated
# toward zero as the program does.
window_left_for() { awk -v x="$1" -v s="$scale" 'BEGIN { print int(x + 625 * s) }'; }

# cell_centre <column> <row>: that cell's centre on the screen, "x y", as game::CellCentre has it.
cell_centre() {
  awk -v ox="$origin_x" -v oy="$origin_y" -v s="$scale" -v c="$1" -v r="$2" \
    'BEGIN { printf "%d %d\n", ox + int((c - 0.5) * 25 * s), oy + int((r - 0.5) * 25 * s) }'
}

# point_at_a_brick_near_the_middle: the pointer's place (pointer_x, pointer_y) at the centre of the
# brick nearest the grid's middle cell (12, 8), read off the screen: the first cell around the
# middle whose centre shows neither shade; brick_cell says which.
point_at_a_brick_near_the_middle() {
  local cell x y colour
  import -window root -depth 8 "$out/dealt.png"
  for cell in "12 8" "11 8" "13 8" "12 7" "12 9" "11 7" "13 9" "11 9" "13 7"; do
    read -r x y < <(cell_centre $cell)
    colour=$(convert "$out/dealt.png" -format "%[hex:p{$x,$y}]" info: | cut -c1-6)
    if [[ "$colour" != F7F7F7 && "$colour" != EDEDED ]]; then
      pointer_x=$x pointer_y=$y brick_cell="cell $cell, $colour"
      return
    fi
  done
  fail "no brick around the middle of the board"
}

# note_after_ctrl_z <X window to press in>: follows the note from before Ctrl+Z until it shows;
# sets note_lines (its text, a line each) and note_rect. That it goes by itself, and leaves the
# focus where it was, program_test.sh's start over no board shows.
note_after_ctrl_z() {
  start note "$desk_tool" follow-window "Tilvorn note" 30
  wait_for "$out/note.out" '^watching' 20
  press "$1" ctrl+z
  wait_for "$out/note.out" '^(visible|none)' 40
  grep -q '^visible 1' <(tr -d '\r' <"$out/note.out") || fail "no note after Ctrl+Z"
  import -window root "$out/note.png"
  note_lines=$(tr -d '\r' <"$out/note.out" | sed -n 's/^line //p')
  note_rect=$(tr -d '\r' <"$out/note.out" | sed -n 's/^rect //p')
}

# The note of a board whose colours the screen shows as one (shell/common/note_texts.cpp).
UNREADABLE_NOTE=$'找到了棋盘，但屏幕上棋盘的颜色分辨不清。\n请为游戏关闭 HDR，或在浏览器中强制使用 sRGB 颜色配置（chrome://flags 里的 Force color profile）。'

run_scenario() {
  scenario=$1
  session_begin "$(output_folder "reading-test-output/$scenario$suffix")" "${programs[@]}"

  # The table of games: the board's colour profile, its lag, the mode, where the pointer rests at
  # Ctrl+Z, and the board's move or cover.
  local profile="" lag="" plan="" pointer=dot brick_cell="" interval=0
  local move_after="" move_by="" cover_after="" cover_ms=""
  case "$scenario" in
    colours-p3) profile=p3 ;;
    colours-generic-rgb-lagging) profile=generic-rgb lag=40 ;;
    colours-apple-rgb-planned) profile=apple-rgb plan=1 ;;
    colours-wide-gamut) profile=wide-gamut ;;
    colours-prophoto-planned) profile=prophoto plan=1 ;;
    colours-hdr-clipped-note) profile=hdr-clipped ;;
    pointer-above-left-of-the-dot) pointer=above-left ;;
    pointer-on-a-brick) pointer=brick ;;
    moved-30-40) move_after=20 move_by=30,40 ;;
    moved-half-a-cell-planned) move_after=20 move_by=0,13 plan=1 ;;
    covered-for-2-s) cover_after=20 cover_ms=2000 ;;
    *)
      echo "unknown scenario: $scenario" >&2
      exit 2
      ;;
  esac
  local board_options=(--scale "$scale")
  [[ -n "$profile" ]] && board_options+=(--profile "$profile")
  [[ -n "$lag" ]] && board_options+=(--lag "$lag")
  [[ -n "$move_after" ]] && board_options+=(--move-after "$move_after" --move "$move_by")
  [[ -n "$cover_after" ]] && board_options+=(--cover-after "$cover_after" --cover-ms "$cover_ms")

  if [[ "$profile" == hdr-clipped ]]; then
    # Light colours clip to white: the shades and some bricks read as one. Nothing is clicked and
    # nothing moves, and the note says why and what to do.
    start_board "$SEED" "$PAGE_X" "$PAGE_Y" "${board_options[@]}"
    start_tilvorn
    before=$(desk rect Tilvorn)
    desk pointer "$marked_x" "$marked_y"
    note_after_ctrl_z "$board_x_window"
    expect "the note's text" "$note_lines" "$UNREADABLE_NOTE"
    read -r note_left note_top note_right note_bottom <<<"$note_rect"
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    ((note_left >= 0 && note_top >= 0 && note_right <= screen_width && note_bottom <= screen_height)) ||
      fail "the note is off the screen: $note_rect"
    expect "Tilvorn's place after the start" "$(desk rect Tilvorn)" "$before"
    close_both
    expect "clicks on a board the screen shows clipped" "$(clicks)" 0
    wait_exit "$note_pid" 20
    echo "passed: $scenario$suffix: no click, no move, the note at $note_rect"
    return
  fi

  local core_options=(--seed "$SEED" --scale "$scale" --display-scale "$scale" --interval "$interval")
  [[ -n "$lag" ]] && core_options+=(--lag "$lag")
  [[ -n "$plan" ]] && core_options+=(--plan)
  # The game as the game draws it, standing still; through a profile the core clicks it alike.
  predict predicted.txt "${core_options[@]}"
  if [[ -n "$profile" ]]; then
    predict through-profile.txt "${core_options[@]}" --profile "$profile"
    same_clicks predicted.txt through-profile.txt
  fi

  start_board "$SEED" "$PAGE_X" "$PAGE_Y" "${board_options[@]}"
  start_tilvorn ${plan:+--plan}
  case "$pointer" in
    dot) read -r pointer_x pointer_y <<<"$marked_x $marked_y" ;;
    above-left) read -r pointer_x pointer_y <<<"$((marked_x - 5)) $((marked_y - 5))" ;;
    brick) point_at_a_brick_near_the_middle ;;
  esac
  desk set-edit-text Tilvorn "$interval"
  desk pointer "$pointer_x" "$pointer_y"
  started=$SECONDS
  press "$board_x_window" ctrl+z
  wait_clicks 1 30
  read -r left _ _ _ < <(desk rect Tilvorn)
  expect "Tilvorn's left edge at the first click" "$left" "$(window_left_for "$origin_x")"

  played_as_predicted played
  local seconds=$((SECONDS - started)) where="where it started"
  if [[ -n "$move_after" ]]; then
    moved=$(tr -d '\r' <"$out/board.log" | grep '^moved ') || fail "the board never moved"
    read -r _ _ _ _ moved_x moved_y _ <<<"$moved"
    expect "clicks before the move" "$(tr -d '\r' <"$out/board.log" | sed '/^moved /q' | grep -c '^click')" "$move_after"
    (($(wc -l <"$out/predicted.txt") > move_after)) || fail "the game has no click after the move"
    read -r left _ _ _ < <(desk rect Tilvorn)
    expect "Tilvorn's left edge beside the moved board" "$left" "$(window_left_for "$moved_x")"
    where="moved to $moved_x,$moved_y from $origin_x,$origin_y"
  fi
  if [[ -n "$cover_after" ]]; then
    tr -d '\r' <"$out/board.log" | grep -q '^cover-shown ' || fail "the cover was never shown"
    tr -d '\r' <"$out/board.log" | grep -q '^cover-gone ' || fail "the cover never went"
    expect "clicks on the cover" "$(tr -d '\r' <"$out/board.log" | grep -c '^cover-click' || true)" 0
    # Nor anywhere else while it lay over the board: no look showed the board then.
    expect "clicks while the board was covered" \
      "$(tr -d '\r' <"$out/board.log" | sed -n '/^cover-shown /,/^cover-gone /p' | grep -c '^click' || true)" 0
    where="covered from $(tr -d '\r' <"$out/board.log" | awk '$1 == "cover-shown" { print $2 }') to"
    where+=" $(tr -d '\r' <"$out/board.log" | awk '$1 == "cover-gone" { print $2 }') ms"
  fi
  [[ -n "$plan" ]] || press "$board_x_window" ctrl+x
  close_both
  expect_summary_of_clicks
  echo "passed: $scenario$suffix: $settled clicks as predicted${profile:+ through $profile}," \
    "the pointer at $pointer${brick_cell:+ ($brick_cell)}, board $where, window at $left; $seconds s from Ctrl+Z"
}

source "$here/session.sh"
for name in "${scenarios[@]}"; do
  run_scenario "$name"
done
