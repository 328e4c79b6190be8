#!/usr/bin/env python3
"""Writes the whole-run fuzzer's named seed inputs, one for each path a run can take, into
corpus/whole_run/ beside this file. The layout of an input is that of ScriptedScreen's constructor
(scripted_screen.cpp: the screen's form and look time, its size or margins, then the rest of the
screen, the colour transform and the page's events where the layout byte's high bits ask for them) followed by the pointer and hotkeys of LLVMFuzzerTestOneInput
(whole_run_fuzzer.cpp); change the three together. Each seed's screen is as large as its page
needs, since a search captures most of the screen.

    python3 automation/fuzz/whole_run_seeds.py
"""
import math
import os
import struct

SCALES = [1.0, 1.25, 1.5, 2.0, 1.0, 0.5, 0.75, 1.1, 1.75, 2.5, 3.0, 0.9, 1.2, 4 / 3, 0.8, 2 / 3, 1.7, 2.4, 1.875, 2.25]
DISPLAYS = {1.0: 0, 1.25: 2, 1.5: 3, 1.75: 4, 2.0: 5, 2.5: 6, 3.0: 7, 'failed': 10}
LAGS = {0: 0, 10: 8, 16: 9, 35: 11, 100: 12, 390: 13, 400: 14, 990: 15, 1000: 16, 1010: 17, 1500: 18, 20000: 19}
INTERVALS = {'400': 0, '0': 1, '-5': 2, '': 3, '1e9': 4, '25': 5}
# A plan's budget, tries and tries between two pumps, by the twelfth of the byte that BudgetFrom
# (whole_run_fuzzer.cpp) reads; byte 251, a planned start with the interval '25', plans with the
# program's own budget.
FEW_TRIES = [(1, 1), (2, 1), (1, 1), (3, 1), (1, 1), (2, 10), (1, 1), (4, 2)]
PROGRAMS_BUDGET = 251
WHITE = 232  # the page kind of 0xFFFFFF
EMPTY = 0  # the cell kind of the checker's shade
BRICK = 80  # the cell kinds of the ten bricks, BRICK + 0 to BRICK + 9


def word(value):
    return struct.pack('<H', value & 0xFFFF)


def byte(value):
    return bytes([value & 0xFF])


def in_range(value, low, high):
    """The word that FuzzInput::InRange(low, high) reads as `value`."""
    return word((value - low) % (high - low + 1))


def offsets(red, green, blue):
    """A transform of the page's colours: so many units up or down in each channel, -8 to 8."""
    return byte(0) + bytes((value + 8) % 17 for value in (red, green, blue))


def curve(knots):
    """The bytes of one channel's curve: knots (x, offset from the diagonal), one to four."""
    return byte(len(knots) - 1) + b''.join(byte(x) + byte(offset & 0xFF) for x, offset in knots)


def shared_curve(knots):
    """A transform of the page's colours: one curve for every channel."""
    return byte(1) + curve(knots)


def curves(red, green, blue):
    """A transform of the page's colours: a curve of each channel's own."""
    return byte(2) + curve(red) + curve(green) + curve(blue)


def clipped(gain):
    """A transform of the page's colours: every channel times (32 + gain) / 32, clipped at white."""
    return byte(3) + byte(gain - 1)


def wide(red, green, blue, prophoto=False):
    """A transform of the page's colours: a display whose primaries lie between sRGB's and Wide Gamut
    RGB's (or ProPhoto RGB's), each moved from sRGB's by its share out of 255."""
    return byte(4 | (8 if prophoto else 0)) + byte(red) + byte(green) + byte(blue)


def events(move=None, cover=None, remove=None, cover_takes_click=False):
    """The page's events: a move (after click, dx, dy), a cover (after click, ms, first column,
    first row, columns, rows, kind), which with `cover_takes_click` comes instead just before that
    click and takes it, and the board's removal (after click)."""
    data = byte((1 if move else 0) | (2 if cover else 0) | (4 if remove else 0) | (8 if cover_takes_click else 0))
    if move:
        after, dx, dy = move
        data += byte(after - 1) + in_range(dx, -320, 320) + in_range(dy, -320, 320)
    if cover:
        after, ms, column, row, columns, rows, kind = cover
        data += byte(after - 1) + word(ms) + byte(column - 1) + byte(row - 1) + byte(columns - 1) + byte(rows - 1)
        data += byte(kind)
    if remove:
        data += byte(remove - 1)
    return data


def snap(page_pixels, scale):
    """game::Snap: page pixels at `scale`, rounded half up."""
    return math.floor(page_pixels * scale + 0.5)


def fitted(origin=(40, 90), scale=1.0):
    """A screen as large as the page needs: its board, the window's place beside it and a margin.
    A search captures most of the screen, so a larger one only costs time."""
    return dict(width=origin[0] + math.ceil(625 * scale) + 40, height=origin[1] + math.ceil(400 * scale) + 40)


def scale_bytes(scale):
    return byte(SCALES.index(scale)) if scale in SCALES else byte(200) + word(round((scale - 0.45) * 1000))


def screen(width=None, height=None, framed=True, raised=False, origin=(40, 90), scale=1.0, pattern=None,
           dealt=None, rects=(), display=1.0, window=None, lag=0, lost=0, repaints=(), colours=None,
           page=None, look=16, margins=None):
    """A page at `scale`, its grid at `origin` holding a repeating `pattern` of cell kinds or the
    first columns of a dealt board (seed, columns kept); rectangles (left, top, width, height, kind)
    over it; a main window (drawn, left, top, width, height); the lag of the page; a byte of lost
    clicks (0xC0 and a mask of the clicks numbered modulo 6); repaints (pump, column, row, kind);
    the transform of the page's colours (offsets, shared_curve, curves or clipped) and the page's
    events (events). A look takes `look` ms, 1 to 17. The screen is `width` x `height` (by default as
    fitted() makes it), or with `margins` (left, top, right, bottom, each -16 to 47) just the page's
    size and those margins, its grid where they put it."""
    assert 1 <= look <= 17
    features = (0x40 | (0x10 if colours else 0) | (0x20 if page else 0)) if colours or page else 0
    layout = byte((1 if framed else 0) | (4 if raised else 0) | (8 if dealt else 0) | features)
    if margins:
        assert width is None and height is None and all(-16 <= margin <= 47 for margin in margins)
        frame, pink = snap(8, scale), snap(12, scale)
        width = margins[0] + snap(23 * 25, scale) + 2 * frame + margins[2]
        height = margins[1] + snap(15 * 25, scale) + 2 * frame + pink + margins[3]
        data = byte((look - 1) << 3 | 1) + byte(WHITE) + layout + bytes(margin + 16 for margin in margins)
        data += scale_bytes(scale)
    else:
        width = width or fitted(origin, scale)['width']
        height = height or fitted(origin, scale)['height']
        data = byte((look - 1) << 3) + word(width - 1) + word(height - 1) + byte(WHITE) + layout
        data += in_range(origin[0], -100, width) + in_range(origin[1], -100, height) + scale_bytes(scale)
    if dealt:
        data += word(dealt[0]) + byte(dealt[1])
    else:
        data += byte(len(pattern) - 1) + bytes(pattern)
    data += byte(len(rects))
    for left, top, w, h, kind in rects:
        data += in_range(left, -50, width) + in_range(top, -50, height) + word(w - 1) + word(h - 1) + byte(kind)
    data += byte(DISPLAYS[display])
    if window:
        drawn, left, top, w, h = window
        data += byte(1 if drawn else 2) + in_range(left, -400, width) + in_range(top, -300, height)
        data += word(w - 1) + word(h - 1)
    else:
        data += byte(0)
    data += byte(LAGS[lag]) + byte(lost) + byte(len(repaints))
    for pump, column, row, kind in repaints:
        data += word(pump) + byte(column - 1) + byte(row - 1) + byte(kind)
    return data + (colours or b'') + (page or b'')


# Where ScriptedScreen::Pointer puts the pointer near the board but off the red dot, by the kind's low
# four bits; the two bytes after the kind place it there (see scripted_screen.cpp).
NEAR_BOARD = ['beside the dot', 'pink strip', 'frame top', 'frame left', 'frame right', 'frame bottom', 'brick',
              'empty cell', 'top-left corner', 'top-right corner', 'bottom-left corner', 'bottom-right corner',
              'pitch left', 'pitch right', 'pitch above', 'pitch below']


def pointer(where='dot', at=(0, 0), width=1280, height=800):
    """The pointer kept, on the red dot, up to 31 pixels above and left of the grid, anywhere, or
    one of NEAR_BOARD with its two bytes `at`."""
    if where == 'kept':
        return byte(0)
    if where == 'dot':
        return byte(1)
    if where == 'near':
        return byte(2) + byte(at[0]) + byte(at[1])
    if where in NEAR_BOARD:
        return byte(0xA0 + NEAR_BOARD.index(where)) + byte(at[0]) + byte(at[1])
    return byte(3) + in_range(at[0], -64, width + 64) + in_range(at[1], -64, height + 64)


def boxes(interval='0', planned=False, budget=(1, 1)):
    """The interval text, the planned mode and the plan's budget: (tries, tries between two pumps), or
    'program' for the program's own (planned, at the interval '25')."""
    if budget == 'program':
        assert planned and interval == '25'
        return byte(PROGRAMS_BUDGET)
    return byte(INTERVALS[interval] + (6 if planned else 0) + 12 * FEW_TRIES.index(budget))


def pumps_word(pumps):
    """The word that PumpsFrom reads as `pumps`, 0 to 4095: the count itself, its high bits clear."""
    assert 0 <= pumps <= 4095
    return word(pumps)


def start(pumps, where='dot', at=(0, 0), interval='0', planned=False, budget=(1, 1), width=1280, height=800):
    return pumps_word(pumps) + byte(0) + pointer(where, at, width, height) + boxes(interval, planned, budget)


def stop(pumps):
    return pumps_word(pumps) + byte(2)


# Empty cells on the checker among bricks of seven colours, as a game in progress shows.
GAME = [EMPTY, BRICK, BRICK + 1, EMPTY, BRICK + 2, EMPTY, BRICK, BRICK + 1, EMPTY, EMPTY, BRICK + 3, BRICK + 4,
        EMPTY, BRICK + 2, BRICK + 5, EMPTY, EMPTY, BRICK + 6, BRICK]
# Four bricks alike around cell (12, 8) of an empty board, painted during the scans.
FOUR_ALIKE = tuple((pump, column, row, BRICK + 4) for pump, (column, row) in
                   enumerate([(12, 7), (12, 9), (13, 8), (11, 8)], start=1))

SEEDS = {
    # Scales: the display's own, a browser zoom step, a failed display query, none that verifies.
    'sweep_scale_1': screen(pattern=GAME) + pointer() + boxes() + stop(3000),
    'sweep_display_125': screen(pattern=GAME, scale=1.25, display=1.25) + pointer() + boxes('25') + stop(3000),
    'sweep_zoom_150_raised': screen(pattern=GAME, scale=1.5, raised=True) + pointer() + boxes() + stop(3000),
    'sweep_display_2_raised': screen(pattern=GAME, scale=2.0, display=2.0, raised=True)
    + pointer() + boxes() + stop(2000),
    'sweep_scale_3': screen(pattern=GAME, scale=3.0, display=1.5, origin=(100, 90))
    + pointer() + boxes() + stop(2000),
    'display_query_failed': screen(pattern=GAME, display='failed') + pointer() + boxes() + stop(2000),
    'display_not_followed': screen(pattern=GAME, scale=1.25, display=1.5) + pointer() + boxes() + stop(2000),
    'off_candidate_scale': screen(pattern=GAME, scale=1.618, raised=True) + pointer() + boxes() + stop(3000),
    'no_scale_verifies': screen(pattern=[240]) + pointer() + boxes() + stop(100),
    # Bricks on the checker but for one cell in sixteen: too few shades for any scale to verify.
    'too_few_shades': screen(width=1280, height=800, pattern=[EMPTY] + [BRICK + i % 10 for i in range(15)])
    + pointer() + boxes()
    + stop(100),
    'window_over_board': screen(pattern=GAME, window=(True, 500, 60, 371, 242)) + pointer() + boxes() + stop(3000),
    # The window over the board, where the page repaints only after its lag once the window moves.
    'window_over_board_lag': screen(pattern=GAME, window=(True, 300, 150, 371, 242), lag=100)
    + pointer() + boxes() + stop(500),
    'planned_window_over_board_lag': screen(dealt=(5, 9), window=(True, 100, 150, 371, 242), lag=100)
    + pointer() + boxes(planned=True, budget=(2, 1)) + stop(300),
    # Clicks shown late, beyond the wait's bound, or lost; someone else repainting cells.
    'lag_100': screen(pattern=GAME, lag=100) + pointer() + boxes('25') + stop(3000),
    'lag_beyond_bound': screen(pattern=GAME, lag=1500, scale=1.25, display=1.25) + pointer() + boxes() + stop(1200),
    'lost_clicks': screen(pattern=GAME, lost=0xDA) + pointer() + boxes() + stop(2000),
    # Two clicks of every three lost (those numbered 0, 1, 3 and 4 modulo 6), never three in a row,
    # so that the sweep counts its clicks up to the budget, which stops it; and every click lost,
    # so that the third in a row ends the run with its note.
    'sweep_budget': screen(pattern=GAME, lost=0xDB) + pointer() + boxes() + stop(4095),
    'sweep_unanswered': screen(pattern=GAME, lost=0xFF) + pointer() + boxes() + stop(4095),
    'someone_else_plays': screen(pattern=GAME, repaints=((40, 1, 2, EMPTY), (300, 5, 5, BRICK + 1),
                                                         (900, 12, 7, EMPTY)))
    + pointer() + boxes() + stop(3000),
    # Planned runs: to the end (with the program's own budget of tries, and with fewer), at a scale,
    # shown late, lost clicks, repaints, to the budget, and ended by clicks that never show.
    'planned_deal': screen(dealt=(7, 6)) + pointer() + boxes('25', True, 'program') + stop(4000),
    'planned_deal_few_tries': screen(dealt=(7, 6)) + pointer() + boxes(planned=True, budget=(3, 1)) + stop(4000),
    'planned_deal_scale_2': screen(dealt=(3, 5), scale=2.0, display=2.0, raised=True)
    + pointer() + boxes(planned=True, budget=(4, 2)) + stop(4000),
    'planned_deal_lag': screen(dealt=(8, 4), lag=1010) + pointer() + boxes(planned=True) + stop(4000),
    'planned_lost_clicks': screen(dealt=(9, 8), lost=0xD1) + pointer() + boxes('25', True, (2, 1)) + stop(4000),
    'planned_someone_else': screen(dealt=(5, 10), repaints=((5, 3, 3, EMPTY), (9, 4, 4, 90)))
    + pointer() + boxes(planned=True, budget=(2, 10)) + stop(4000),
    'planned_budget': screen(pattern=[EMPTY], lost=0xDB, repaints=FOUR_ALIKE)
    + pointer() + boxes('-5', True) + stop(4095) + stop(4095),
    'planned_unanswered': screen(pattern=[EMPTY], lost=0xFF, repaints=FOUR_ALIKE)
    + pointer() + boxes('-5', True) + stop(4095) + stop(4095),
    # Runs nested in the scans, so that the nested run chooses its scale inside the earlier run's
    # pump and the earlier one chooses its own afterwards; in a plan's slices and after its clicks.
    'nested_in_scan': screen(pattern=GAME, scale=1.5) + pointer('near', (3, 3)) + boxes()
    + stop(2) + start(0) + stop(500),
    'nested_planned_in_scan': screen(dealt=(2, 6), scale=1.25, display=1.25) + pointer('near', (4, 2))
    + boxes(planned=True, budget=(2, 1)) + stop(2) + start(0, planned=True, budget=(2, 1)) + stop(300),
    'nested_in_plan': screen(dealt=(4, 12)) + pointer() + boxes(planned=True, budget=(4, 2))
    + stop(9) + start(0, planned=True, budget=(4, 2)) + stop(30) + start(0),
    'nested_sweep_after_planned_clicks': screen(dealt=(6, 5)) + pointer() + boxes(planned=True)
    + stop(10) + start(0, interval='25') + stop(700),
    # A start nested in a sweep whose pointer lies inside what the sweep looked at.
    'start_inside_looked_at_board': screen(pattern=GAME) + pointer() + boxes()
    + stop(50) + start(0, 'anywhere', (200, 150), **fitted()) + stop(100),
}

# What came later: the page's colours through a display's transform, the pointer near the board but
# off the dot, and the page moved, covered and taken away mid-run.
SMALL = fitted()
# Curves that name the bricks as before: shades up to three units darker, bricks up to sixty off. A
# transformed board is dealt: a pattern repeats a brick on more cells than a game deals of one colour,
# which no colours learned from a board take for a brick.
PROFILE = curves([(64, 40), (247, -2)], [(100, -30), (247, 0)], [(200, 10), (247, -1)])
# The teal and the yellow bricks shown as one colour, the shades as they were.
COLLIDING = curves([(0x66, 51), (0xCC, -51), (0xED, 0)], [(0xED, 0)], [(0x66, 51), (0xCC, -51), (0xED, 0)])
SEEDS.update({
    # Colours: a vendor profile's few units, a tone curve, a wide-gamut display, planned at 150 %, and
    # the two a board cannot be read through: a clipped HDR capture, and two bricks shown as one.
    'colours_offsets': screen(dealt=(7, 23), colours=offsets(-2, -1, -3), **SMALL) + pointer() + boxes() + stop(3000),
    'colours_tone_curve': screen(dealt=(3, 23), colours=shared_curve([(128, 10), (247, -3)]), raised=True, **SMALL)
    + pointer() + boxes() + stop(3000),
    'colours_profile': screen(dealt=(11, 23), colours=PROFILE, **SMALL) + pointer() + boxes('25') + stop(3000),
    'colours_profile_planned_150': screen(dealt=(9, 23), scale=1.5, display=1.5,
                                          colours=PROFILE) + pointer() + boxes(planned=True, budget=(2, 1)) + stop(3000),
    'colours_hdr_clipped': screen(dealt=(7, 23), colours=clipped(12), **SMALL) + pointer() + boxes() + stop(100),
    'colours_two_bricks_as_one': screen(dealt=(7, 23), colours=COLLIDING, **SMALL) + pointer() + boxes() + stop(100),
    # Displays that mix the channels: Wide Gamut RGB's primaries, where the green brick moves by 136
    # in red, ProPhoto RGB's planned at 150 %, and primaries a part of the way, where every brick
    # stays nearest its own colour and the names are judged.
    'colours_wide_gamut': screen(dealt=(7, 23), colours=wide(255, 255, 255), **SMALL) + pointer() + boxes('25')
    + stop(3000),
    'colours_prophoto_planned_150': screen(dealt=(9, 23), scale=1.5, display=1.5, colours=wide(255, 255, 255, True))
    + pointer() + boxes(planned=True, budget=(2, 1)) + stop(3000),
    'colours_wide_gamut_part_way': screen(dealt=(11, 23), colours=wide(90, 60, 120), **SMALL) + pointer() + boxes()
    + stop(3000),
    # The pointer near the board but off the dot, at 100 % and at 150 %, and a cell pitch and more away.
    'pointer_beside_dot': screen(pattern=GAME, **SMALL) + pointer('beside the dot', (0, 2)) + boxes() + stop(2000),
    'pointer_pink_strip': screen(pattern=GAME, **SMALL) + pointer('pink strip', (90, 5)) + boxes() + stop(2000),
    'pointer_frame_left_150': screen(pattern=GAME, scale=1.5, display=1.5)
    + pointer('frame left', (3, 140)) + boxes() + stop(2000),
    'pointer_frame_bottom': screen(pattern=GAME, **SMALL) + pointer('frame bottom', (200, 2)) + boxes() + stop(2000),
    'pointer_on_brick': screen(dealt=(7, 23), **SMALL) + pointer('brick', (11, 7)) + boxes() + stop(2000),
    'pointer_on_empty_cell_planned': screen(dealt=(7, 23), **SMALL) + pointer('empty cell', (0, 0))
    + boxes(planned=True) + stop(2000),
    'pointer_near_bottom_right': screen(pattern=GAME, **SMALL) + pointer('bottom-right corner', (30, 25))
    + boxes() + stop(2000),
    'pointer_pitch_outside_left': screen(pattern=GAME, origin=(60, 90), **SMALL) + pointer('pitch left', (20, 100))
    + boxes() + stop(2000),
    'pointer_pitch_outside_above_150': screen(pattern=GAME, scale=1.5, display=1.5,
                                              origin=(40, 120)) + pointer('pitch above', (128, 30)) + boxes() + stop(2000),
    'pointer_far_from_board': screen(pattern=GAME, **SMALL) + pointer('anywhere', (690, 500), **SMALL) + boxes()
    + stop(100),
    # The page moved by half a cell, up and right, beyond the follow's reach, in a plan and with
    # colours learned; covered for a while, and for longer than the run waits; the board taken away.
    'moved_half_a_cell_down': screen(dealt=(7, 23), page=events(move=(3, 0, 13)), **SMALL) + pointer() + boxes()
    + stop(3000),
    'moved_right_and_up': screen(pattern=GAME, origin=(40, 120), page=events(move=(8, 40, -20)), **SMALL)
    + pointer() + boxes() + stop(3000),
    'moved_beyond_reach': screen(width=330, height=235, dealt=(7, 23), scale=0.5, origin=(20, 30),
                                 page=events(move=(2, 300, 260))) + pointer() + boxes() + stop(3000),
    'moved_planned': screen(dealt=(5, 23), page=events(move=(6, -20, 19)), origin=(60, 90), **SMALL)
    + pointer() + boxes(planned=True, budget=(2, 1)) + stop(3000),
    'moved_with_learned_colours': screen(dealt=(3, 23), colours=offsets(-2, -1, -3), page=events(move=(5, 25, 50)),
                                         **SMALL) + pointer() + boxes() + stop(3000),
    'covered_for_a_while': screen(dealt=(7, 23), page=events(cover=(4, 1000, 9, 6, 8, 5, 232)), **SMALL)
    + pointer() + boxes() + stop(3000),
    'covered_too_long': screen(width=330, height=235, dealt=(7, 23), scale=0.5, origin=(20, 30),
                               page=events(cover=(2, 7000, 1, 1, 23, 6, 232))) + pointer() + boxes() + stop(3000),
    # A cover over the whole grid that comes just before a click and takes it, hiding its bricks
    # through the confirmation: once it has gone the cell is clicked again; in a plan too.
    'covered_taking_a_click': screen(dealt=(7, 23), page=events(cover=(4, 150, 1, 1, 23, 15, 232),
                                                                cover_takes_click=True), **SMALL)
    + pointer() + boxes() + stop(3000),
    'covered_taking_a_planned_click': screen(width=330, height=235, dealt=(5, 23), scale=0.5, origin=(20, 30),
                                             page=events(cover=(2, 150, 1, 1, 23, 15, 232), cover_takes_click=True))
    + pointer() + boxes(planned=True) + stop(3000),
    'covered_planned': screen(dealt=(5, 23), page=events(cover=(3, 800, 5, 3, 10, 6, 100)), **SMALL)
    + pointer() + boxes(planned=True, budget=(2, 1)) + stop(3000),
    'board_taken_away': screen(width=330, height=235, dealt=(7, 23), scale=0.5, origin=(20, 30),
                               page=events(remove=5)) + pointer() + boxes() + stop(3000),
})

if __name__ == '__main__':
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'whole_run')
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), 'wb') as seed:
            seed.write(data)
    print(f'{len(SEEDS)} seeds in {folder}')
