"""The room Pinball_Cute: a sweet table. A rainbow of three bands of pins over a row of holes
sliding down to the left, bunny hops over a row sliding down to the right, paw prints over the
conveyor."""
import table_kit as K

ROOM = "Pinball_Cute"


# Pins stand alone or more than 86 px apart: two pins close together with a notch between them
# hold a ball that drops into it.


def paw(x, y):
    """A paw print: three toes over the pad at (x, y)."""
    return [(x, y - 100), (x - 85, y - 65), (x + 85, y - 65), (x, y)]


def pins(t):
    # a rainbow of three bands of pins arching over the top row
    pts = []
    for r in (170, 290, 410):
        pts += K.arc_points(515, 1150, r, 180, 0, 95)
    # bunny hops: a zigzag between the two rows
    pts += [(170 + 100 * k, 1505 if k % 2 else 1590) for k in range(8)]
    # paw prints over the conveyor
    for x in (160, 420, 680):
        pts += paw(x, 2160)
    return pts


VARIANT = dict(rows=K.tuned_rows(__file__, [K.row(1300, 9, 110, 920), K.row(1760, 9, 120, 920),
                                            K.row(2330, 8, 110, 930)]),
               slopes=[(515, -6), (515, 6)], depths=[95, 95], tilts=[0, 0, 0], pins=pins,
               # what comes down the left wall misses the conveyor and goes back to the lever
               conveyor_start=115,
               # the lamp boards: the line boards and the numbers reach down to y 856
               keep_clear=[(40, 280, 495, 772), (495, 280, 955, 858)],
               # the right lamp board comes down to y 662, beside where the gate would stand
               wall_drop=40)


def extras():
    """The machine's own pieces, placed after the buttons."""
    # two decorations, hidden from the start
    return [K.inst("deco_cute", 150, 250, visible=False, depth=-5),
            K.inst("deco_cute", 450, 250, visible=False, depth=-5)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
