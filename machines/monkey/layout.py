"""The room Pinball_Monkey: a jungle table, without the extra-ball button. Lianas of pins hang
from the canopy under the boards over the three rows of holes, with the undergrowth between
the rows."""
import table_kit as K

ROOM = "Pinball_Monkey"

# Pins stand alone, at least 95 px apart: two pins closer together with a notch between them
# can hold a ball that drops into it.


def liana(x1, x2, y, sag, step=118):
    """Pins along a vine hung from (x1, y) to (x2, y), sagging by `sag` at its middle."""
    n = max(1, round((x2 - x1) / step))
    mid = (x1 + x2) / 2
    return [(x1 + (x2 - x1) * k / n, y + sag * (1 - ((x1 + (x2 - x1) * k / n - mid) / (mid - x1)) ** 2))
            for k in range(n + 1)]


def grid(rows, pitch=150, x1=110, x2=935):
    """Staggered rows of pins, `pitch` apart, each row (y, shifted by half a pitch or not)."""
    return [(x, y) for y, half in rows for x in range(x1 + (pitch // 2 if half else 0), x2 + 1, pitch)]


def pins(t):
    # the canopy: two lianas under the boards, each hung between its own two trees
    pts = liana(112, 930, 900, 90, step=117) + liana(170, 872, 1030, 90, step=117)
    # the undergrowth between the rows of holes
    return pts + grid([(1501, True), (1640, False), (1883, True), (2036, False), (2190, True)])


VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), depths=[100, 82], tilts=[2, 1, 0], pins=pins)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=False, extras=())
