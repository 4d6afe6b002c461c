"""The room Pinball_Carnaval: a carnival table. Streamers of pins wave under the boards, a mask
of pins stands between the two rows of holes (the lower one sloping down to the right), and
confetti falls over the conveyor."""
import math

import table_kit as K

ROOM = "Pinball_Carnaval"

# Pins stand alone, at least 95 px apart: two pins closer together with a notch between them
# can hold a ball that drops into it.


def streamer(y, amp, phase, x1=112, x2=930, step=110):
    """Pins along a streamer waving across the table."""
    n = round((x2 - x1) / step)
    return [(x1 + (x2 - x1) * k / n, y + amp * math.sin(phase + k * math.pi / 2)) for k in range(n + 1)]


def mask(y):
    """The mask: a ring of pins round each eye and one over the nose."""
    pts = []
    for cx in (300, 730):
        pts += K.arc_points(cx, y, 105, 0, 300, 105)
    return pts + [(515, y - 90)]


def confetti():
    return [(130 + 112 * k + 56 * r, 2045 + 85 * r) for r in range(2) for k in range(8)]


def pins(t):
    return streamer(900, 35, 0, x2=900) + streamer(1040, 35, 0, x1=167, x2=925) + mask(1595) + confetti()


VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), tilts=[0, 0, 0],
               slopes=[None, (515, 6)], pins=pins)


def extras():
    """The machine's own pieces, placed after the buttons."""
    # the wheel fills the band right of its group board, above the line boards; balls pass
    # in front of it as they do of the lamp boards
    return [K.inst("carnaval_ruleta", 764, 456, depth=15)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
