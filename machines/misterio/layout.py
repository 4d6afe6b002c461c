"""The room Pinball_Misterio: a detective's table. A magnifying glass and a question mark of pins
under the lines board, a trail of holes that runs down to the right, clues in diamonds, a trail
back down to the left, footsteps over the conveyor."""
import table_kit as K

ROOM = "Pinball_Misterio"

# Pins stand alone, more than 86 px apart: two pins close together with a notch between them
# hold a ball that drops into it.


def magnifier(x, y, r=150):
    """The glass's rim round (x, y) and its handle down to the right."""
    pts = K.arc_points(x, y, r, 90, 450, 94)[:-1]
    return pts + [(x + r * 0.72 + 70 * k, y + r * 0.72 + 70 * k) for k in range(1, 3)]


def question(x, y):
    """A question mark: its hook round (x, y), the stem and the dot under it."""
    return K.arc_points(x, y, 105, 170, -80, 95) + [(x + 10, y + 200), (x + 10, y + 330)]


def diamond(x, y):
    return [(x, y - 60), (x - 65, y), (x + 65, y), (x, y + 60)]


def pins(t):
    pts = magnifier(300, 1010) + question(730, 980)
    for x in (170, 430, 690):
        pts += diamond(x, 1690)
    # footsteps: two by two down the table over the conveyor
    pts += [(150 + 170 * k, 2110 if k % 2 else 2175) for k in range(5)]
    return pts


VARIANT = dict(rows=K.tuned_rows(__file__, [(1420, [(150 + 120 * k, 18 if k % 2 else -18) for k in range(7)]),
                                            (1900, [(170 + 120 * k, -18 if k % 2 else 18) for k in range(7)]),
                                            K.row(2330, 6, 130, 900)]),
               slopes=[(515, 7), (515, -7)], depths=[95, 95], tilts=[0, 0, 0], pins=pins,
               # the lines board
               keep_clear=[(280, 355, 770, 780)])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
