"""The room Pinball_Metro: a subway map. The stations lie along three lines that cross the
field on the slant, the first falling to the right, the second rising, the third (the
conveyor) falling again, a zig-zag like a line on a map; the pins of each stretch run in
tracks parallel to the line under them."""
import math

import table_kit as K

ROOM = "Pinball_Metro"

# Each line: its height at the field's middle and the stations along it; a station's height
# follows the line's slope (plus its own offset, which tuning sets).
MIDDLE = 540
SLOPES = [0.12, -0.12, 0.08]
BASE_ROWS = [(1230, [150, 272, 393, 515, 637, 758, 880]),
             (1690, [180, 300, 420, 540, 660, 780, 900]),
             (2200, [140, 290, 440, 590, 740, 890])]
VARIANT = dict(rows=K.tuned_rows(__file__, BASE_ROWS),
               # how deep each catch bar lies under its line
               depths=[100, 86],
               # the tracks of each stretch: first track's height at the middle, tracks, the
               # gap between tracks, the pin pitch along a track, its offset from the left
               tracks=[(840, 5, 75, 140, 30), (None, 3, 100, 120, 5), (None, 3, 95, 110, 0)])
# the tuner keeps the stations of a line at least 115 px apart
TUNE_LIMITS = (-70, 50, 8, 110, 930, 115)
# the lamps' pay column runs down the right of the field to y 916; the line board and the
# route panels with their five station lines end above y 780
KEEP_CLEAR = [(832, 626, 916, 916), (24, 280, 836, 780)]


def line_y(r, y0, x):
    return y0 + SLOPES[r] * (x - MIDDLE)


def extras():
    """The machine's own pieces, placed after the buttons."""
    # side by side between the lamp board and line 9's column; the five 70-px lines of "loco"
    # hang below the multipliers down to y 780, clear of the first pins (x follows the route set)
    return [K.inst("logica_metro", 420 + 120 * i, 400, moding=m, depth=15)
            for i, m in enumerate(["facil", "medio", "dificil", "loco"])]


def layout(variant=None):
    v = variant or VARIANT
    t = K.frame_and_lane(K.Table(ROOM))
    rows = [(y, [(h, 0) if not isinstance(h, (list, tuple)) else tuple(h) for h in xs]) for y, xs in v["rows"]]
    n = 1
    for r, (y0, xs) in enumerate(rows):
        for (x, dy) in xs:
            t.hole(x, line_y(r, y0, x) + dy, base_y=line_y(r, y0, x), idd=n)
            n += 1
    # the catch bars (s 2) under the first two lines, the conveyor (s 1) under the third; each
    # runs along its line, so its top edge at x is the line's height there plus its depth
    bars = []
    for r, (y0, xs) in enumerate(rows):
        if r < len(rows) - 1:
            x1, x2, d = K.LEFT_FACE + 6, t.lane_face - 20, v["depths"][r]
        else:
            x1, x2, d = xs[0][0] - 90, t.conveyor_end, 14
        bars.append((r, x1, x2, d))
    # pins keep off the bars as on any table
    t.bars = [(x1, x2, line_y(r, rows[r][0], x1) + d, line_y(r, rows[r][0], x2) + d) for (r, x1, x2, d) in bars]
    # the pins: tracks below the bar of the line above, those over the first line parallel to
    # it, those further down fanning out from the slope of the line above to that of the line
    # below
    spots = []
    for r, (first, count, gap, pitch, offset) in enumerate(v["tracks"]):
        if first is None:
            first = rows[r - 1][0] + v["depths"][r - 1] + 16 + 95
        for k in range(count):
            slope = SLOPES[r] if r == 0 else SLOPES[r - 1] + (SLOPES[r] - SLOPES[r - 1]) * (k + 1) / (count + 1)
            for x in range(104 + offset + (pitch // 2 if k % 2 else 0), t.lane_face - 109, pitch):
                spots.append((x, round(first + k * gap + slope * (x - MIDDLE), 1)))

    def skip(x, y):
        # clear of the lamp boards, and nothing between a line's stations and its bar
        if any(l - 28 < x < rt + 28 and tp - 28 < y < b + 28 for (l, tp, rt, b) in KEEP_CLEAR):
            return True
        return any(line_y(r, rows[r][0], x) - 60 < y < line_y(r, rows[r][0], x) + d for (r, x1, x2, d) in bars)
    K.place_pins(t, spots, skip)
    for (r, x1, x2, d) in bars:
        a = math.atan(SLOPES[r])
        length = (x2 - x1) / math.cos(a)
        K.stopper(t, 2 if r < len(rows) - 1 else 1, x1, x1 + length, line_y(r, rows[r][0], x1) + d,
                  angle=round(-math.degrees(a), 3))
    K.controls(t, extra_ball=True)
    for e in extras():
        t.add(e)
    K.finish(t)
    return t
