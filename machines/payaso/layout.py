"""The room Pinball_Payaso: a circus. A long row of eight holes high up, a row of six, three
juggling rings of pins over six more holes on the conveyor set low; pins 140 px apart above."""
import table_kit as K

ROOM = "Pinball_Payaso"
START_ROWS = [K.row(1250, 8, 140, 900), K.row(1700, 6, 170, 890), K.row(2330, 6, 140, 890)]


def rings(t):
    """Staggered rows of pins over the upper rows, three juggling rings over the conveyor."""
    return (K.staggered(t, [880, 990, 1100, 1451, 1545.5, 1640], pitch=140, offset=4) +
            [p for cx in (230, 515, 800) for p in K.arc_points(cx, 2030, 95, 90, 450, 95)[:-1]])


VARIANT = dict(rows=K.tuned_rows(__file__, START_ROWS), pins=rings)


def extras():
    """The machine's own pieces, placed after the buttons."""
    return [K.inst("azar", 600, 330, depth=-5)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
