"""The room Pinball_Halloween: six holes high up, seven below them and a row of seven graves on
the conveyor set low, pins 135 px apart."""
import table_kit as K

ROOM = "Pinball_Halloween"
START_ROWS = [K.row(1360, 6, 150, 880), K.row(1820, 7, 180, 900), K.row(2350, 7, 140, 890)]
VARIANT = dict(rows=K.tuned_rows(__file__, START_ROWS), pitch=135, offset=6,
               top_rows=[880, 990, 1100], between=[4, 3])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
