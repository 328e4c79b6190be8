#!/usr/bin/env bash
# End-to-end play under Wine: Tilvorn.exe against the practice board, compared with what the
# automation core does on the same seeded board with the live-board double.
#   play_test.sh <scenario> <Tilvorn.exe> <desk tool> <TilvornBoard.exe> <core player .exe>
#   play_test.sh plays-at-scale <the same four> <page scale> <display scale>
# Runs inside scripts/with-wine-display.sh, on a 1024 x 768 display at 96 DPI but for
# plays-at-scale, which needs a display of that scale (e2e/scaled_test.sh makes one). Leaves its
# logs and screenshots in play-test-output/<scenario>[-<page scale>-on-<display scale>]. Ends only
# the processes it started, by pid.
set -euo pipefail

scenario=$1
page_scale=${6:-1}
display_scale=${7:-1}
source "$(dirname "$0")/session.sh"
session_begin "$(output_folder "play-test-output/$scenario${6:+-$6-on-$display_scale}")" "${@:2:4}"

# The page's left margin hangs 8 pixels off the screen, so that Tilvorn's window, moved to the
# origin's x + 625, still fits on a 1024-pixel-wide screen.
PAGE_X=-8
PAGE_Y=40

case "$scenario" in
  plays-a-seeded-board-as-the-core-predicts)
    # Seed 7 leaves six bricks that no move removes, so the run sweeps on once the clicks end.
    predict predicted.txt --seed 7 --interval 0
    start_board 7 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    start_run 50
    wait_clicks 1 30
    read -r left _ _ _ < <(desk rect Tilvorn)
    expect "Tilvorn's left edge during the run" "$left" $((origin_x + 625))

    played_as_predicted played

    # No click is left, yet the run goes on sweeping, until Ctrl+X.
    stop_sweeping_run "$board_x_window" "after its last click"
    expect "clicks after Ctrl+X" "$(clicks)" "$settled"
    echo "cpu while sweeping without a click: $sweeping%, after Ctrl+X: $idle%"

    close_both
    expect_summary_of_clicks
    ;;

  stops-at-the-next-column)
    predict predicted.txt --seed 2026 --interval 0
    start_board 2026 "$PAGE_X" "$PAGE_Y"
    start_tilvorn
    # Ctrl+X right after the tenth click, during the pause that follows it: the sweep finishes that
    # click's column and starts no other.
    start_run 400
    wait_clicks 10 60
    press "$board_x_window" ctrl+x
    settled=$(settled_clicks 3 60) || exit 1
    sleep 2
    expect "clicks two seconds after the run settled" "$(clicks)" "$settled"
    board_clicks >"$out/clicks.txt"
    head -n "$settled" "$out/predicted.txt" >"$out/predicted-prefix.txt"
    diff -u "$out/predicted-prefix.txt" "$out/clicks.txt" >"$out/clicks.diff" ||
      fail "the clicks are not the core's first $settled: $(head -n 20 "$out/clicks.diff")"
    column=$(sed -n 10p "$out/clicks.txt" | cut -d' ' -f1)
    after=$(tail -n +11 "$out/clicks.txt" | awk -v c="$column" '$1 != c' | wc -l)
    expect "clicks after the stop outside column $column" "$after" 0
    more=$(sed -n "$((settled + 1))p" "$out/predicted.txt" | cut -d' ' -f1)
    [[ -z "$more" || "$more" != "$column" ]] ||
      fail "the core clicks column $column again next, so the stop's column boundary is not shown"
    echo "stopped after $settled clicks, the last $((settled - 10)) in column $column"
    close_tilvorn
    ;;

  plays-at-scale)
    # The page as a browser draws it at the display scale times its zoom, on a display of that
    # display scale: Tilvorn finds the board at the page's scale, moves its window beside it and
    # clicks what the core clicks at that scale. Seed 7 leaves bricks that no move removes.
    predict predicted.txt --seed 7 --scale "$page_scale" --display-scale "$display_scale" --interval 0
    start_board 7 "$PAGE_X" "$PAGE_Y" --scale "$page_scale"
    start_tilvorn
    # The display is at that scale: Tilvorn's window is 371 x 242 pixels times it, within a pixel.
    read -r left top right bottom < <(desk rect Tilvorn)
    awk -v w=$((right - left)) -v h=$((bottom - top)) -v s="$display_scale" \
      'BEGIN { d = w - 371 * s; e = h - 242 * s; exit !(d * d <= 1 && e * e <= 1) }' ||
      fail "Tilvorn's window is $((right - left)) x $((bottom - top)) on a display of scale $display_scale"
    sleep 0.5  # the first paint
    import -window "$tilvorn_x_window" "$out/main-window.png"
    start_run 0
    wait_clicks 1 30
    read -r left _ _ _ < <(desk rect Tilvorn)
    # Truncated toward zero, as awk's int() does.
    expect "Tilvorn's left edge during the run" "$left" \
      "$(awk -v x="$origin_x" -v s="$page_scale" 'BEGIN { print int(x + 625 * s) }')"

    played_as_predicted played
    echo "page scale $page_scale on display scale $display_scale: $settled clicks as predicted, window at $left"
    close_both
    ;;

  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "passed: $scenario"
