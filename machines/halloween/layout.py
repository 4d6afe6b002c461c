"""The room Pinball_Halloween: a haunted field. A pumpkin and a bat in pins under the boards, six
holes under them, a row of seven, tombstones in pins and seven graves on the conveyor set low."""
import table_kit as K

ROOM = "Pinball_Halloween"
START_ROWS = [K.row(1360, 6, 150, 880), K.row(1820, 7, 180, 900), K.row(2350, 7, 140, 890)]


def pumpkin(cx, cy, r=110):
    """Its round body and the stem on top."""
    # open at the bottom: a ball that falls inside drops out instead of bouncing round in it
    return [(cx, cy - r - 65)] + K.arc_points(cx, cy, r, -40, 220, 95)


def bat(cx, cy):
    """The body and two wings, each with its tip raised."""
    return [(cx, cy)] + [(cx + s * dx, cy + dy) for s in (-1, 1) for (dx, dy) in ((95, -40), (190, -10), (270, -70))]


def tombstones():
    """Three stones: a rounded top and two sides."""
    pts = []
    for cx in (240, 515, 790):
        pts += K.arc_points(cx, 2100, 85, 180, 0, 90) + [(cx - 85, 2190), (cx + 85, 2190)]
    return pts


def pins(t):
    between = [(120 + 100 * k, 1580 if k % 2 else 1660) for k in range(9)]
    return pumpkin(250, 1080) + bat(690, 1010) + [(470, 1190), (900, 1190)] + between + tombstones()


VARIANT = dict(rows=K.tuned_rows(__file__, START_ROWS), pins=pins)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
