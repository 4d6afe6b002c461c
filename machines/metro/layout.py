"""The room Pinball_Metro: a subway map. The stations lie along three lines that cross the
field on the slant, the first falling to the right, the second rising, the third (the
conveyor) falling again, a zig-zag like a line on a map; the pins of each stretch run in
tracks parallel to the line under them."""
import table_kit as K

ROOM = "Pinball_Metro"

# Each line: its height at the field's middle and the stations along it; a station's height
# follows the line's slope (plus its own offset, which tuning sets).
MIDDLE = 540
SLOPES = [0.12, -0.12, 0.08]
BASE_ROWS = [(1230, [150, 272, 393, 515, 637, 758, 880]),
             (1690, [180, 300, 420, 540, 660, 780, 900]),
             (2200, [140, 290, 440, 590, 740, 890])]
# the tuner keeps the stations of a line at least 115 px apart
TUNE_LIMITS = (-70, 50, 8, 110, 930, 115)
VARIANT = dict(rows=K.tuned_rows(__file__, BASE_ROWS),
               # the lines through the field's middle, in px per 100 px
               slopes=[(MIDDLE, round(100 * s)) for s in SLOPES],
               # how deep each catch bar lies under its line
               depths=[100, 86],
               # the conveyor runs on to the frame's end, wherever its last station stands
               conveyor_end=K.W,
               # the lamps' pay column runs down the right of the field to y 916; the line board
               # and the route panels with their five station lines end above y 780
               keep_clear=[(832, 626, 916, 916), (24, 280, 836, 780)],
               # the tracks of each stretch: first track's height at the middle, tracks, the
               # gap between tracks, the pin pitch along a track, its offset from the left
               tracks=[(840, 5, 75, 140, 30), (None, 3, 100, 120, 5), (None, 3, 95, 110, 0)])


def line_y(r, y0, x):
    return y0 + SLOPES[r] * (x - MIDDLE)


def tracks(t, v):
    """The pins: tracks below the bar of the line above, those over the first line parallel to
    it, those further down fanning out from the slope of the line above to that of the line
    below; nothing between a line's stations and its bar."""
    rows, depths = v["rows"], v["depths"]
    spots = []
    for r, (first, count, gap, pitch, offset) in enumerate(v["tracks"]):
        if first is None:
            first = rows[r - 1][0] + depths[r - 1] + 16 + 95
        for k in range(count):
            slope = SLOPES[r] if r == 0 else SLOPES[r - 1] + (SLOPES[r] - SLOPES[r - 1]) * (k + 1) / (count + 1)
            for x in range(104 + offset + (pitch // 2 if k % 2 else 0), t.lane_face - 109, pitch):
                spots.append((x, round(first + k * gap + slope * (x - MIDDLE), 1)))
    under = [(r, y0, depths[r] if r < len(rows) - 1 else 14) for r, (y0, _) in enumerate(rows)]
    return [(x, y) for (x, y) in spots
            if not any(line_y(r, y0, x) - 60 < y < line_y(r, y0, x) + d for (r, y0, d) in under)]


def extras():
    """The machine's own pieces, placed after the buttons."""
    # side by side between the lamp board and line 9's column; the five 70-px lines of "loco"
    # hang below the multipliers down to y 780, clear of the first pins (x follows the route set)
    return [K.inst("logica_metro", 420 + 120 * i, 400, moding=m, depth=15)
            for i, m in enumerate(["facil", "medio", "dificil", "loco"])]


def layout(variant=None):
    v = variant or VARIANT
    return K.standard(ROOM, dict(v, pins=lambda t: tracks(t, v)), extra_ball=True, extras=extras())
