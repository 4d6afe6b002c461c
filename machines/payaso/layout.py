"""The room Pinball_Payaso: a long row of eight holes high up, a row of six, and six more on the
conveyor set low, pins 140 px apart."""
import table_kit as K

ROOM = "Pinball_Payaso"
START_ROWS = [K.row(1250, 8, 140, 900), K.row(1700, 6, 170, 890), K.row(2330, 6, 140, 890)]
VARIANT = dict(rows=K.tuned_rows(__file__, START_ROWS), pitch=140, offset=4, top_rows=[880, 990, 1100],
               between=[3, 4])


def extras():
    """The machine's own pieces, placed after the buttons."""
    return [K.inst("azar", 600, 330, depth=-5)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
