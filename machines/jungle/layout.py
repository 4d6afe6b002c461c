"""The room Pinball_Jungle: seven holes high up under a short canopy of pins, six below them and
seven on a conveyor set low, pins 135 px apart."""
import table_kit as K

ROOM = "Pinball_Jungle"
START_ROWS = [K.row(1100, 7, 150, 880), K.row(1560, 6, 180, 900), K.row(2340, 7, 140, 890)]
VARIANT = dict(rows=K.tuned_rows(__file__, START_ROWS), pitch=135, offset=5, top_rows=[910, 1005],
               between=[3, 4],
               # no pin just left of the gate: a ball kicked up and right from there could
               # rise into the gate while it lets the lane through, and be held inside it
               keep_clear=[(800, 760, 880, 900)])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
