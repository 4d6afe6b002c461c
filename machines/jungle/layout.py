"""The room Pinball_Jungle: seven holes high up under a short canopy of pins, six below them, and
two palm trees of pins over seven holes on a conveyor set low; pins 135 px apart above."""
import table_kit as K

ROOM = "Pinball_Jungle"
START_ROWS = [K.row(1100, 7, 150, 880), K.row(1560, 6, 180, 900), K.row(2340, 7, 140, 890)]
# no pin just left of the gate: a ball kicked up and right from there could rise into the gate
# while it lets the lane through, and be held inside it
GATE_CLEAR = (800, 760, 880, 900)


def palm(x, lean):
    """A crown of fronds drooping to both sides over a curved trunk."""
    fronds = [(x, 1830), (x - 90, 1870), (x - 170, 1905), (x + 90, 1870), (x + 170, 1905), (x, 1920)]
    return fronds + [(x - lean * 20, 2010), (x - lean * 40, 2100), (x - lean * 55, 2190)]


def palms(t):
    """Staggered rows of pins over the upper rows, two palm trees over the conveyor."""
    return (K.staggered(t, [910, 1005, 1301, 1400, 1500], pitch=135, offset=5) +
            palm(300, 1) + palm(730, -1) + [(515, 1980), (515, 2150), (120, 2070), (925, 2070)])


VARIANT = dict(rows=K.tuned_rows(__file__, START_ROWS), pins=palms, keep_clear=[GATE_CLEAR])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
