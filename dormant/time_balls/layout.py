"""The room Pinball_Tiempo: the time-ball table, 1200 x 2732, four rows of holes
(six, six, six and five). The time balls drift over it to their slot points, which lie
among the upper two rows, so a time ball marked by a retry frees a hole it crosses on the way."""
import table_kit as K

ROOM = "Pinball_Tiempo"
CLOCK = (114, 560)  # the clock's hand; its twin turns at x 1086 on the same row
RETRY = (150, 2418)
# Four rows of holes, six, six, six and five, staggered like the marks of a dial, over pins
# 130 px apart: a field of its own among the standard tables.
VARIANT = dict(rows=K.tuned_rows(__file__, [K.row(1150, 6, 150, 890), K.row(1490, 6, 100, 840),
                                            K.row(1830, 6, 170, 975), K.row(2260, 5, 180, 880)]),
               depths=[84, 78, 70], tilts=[0, 0, 0, 0], between=[2, 2, 3],
               pitch=130, offset=20, top_rows=[930, 1030])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=(
        K.inst("botones", RETRY[0], RETRY[1], idd=8, xscale=0.8, yscale=0.8, depth=-10),
        K.inst("lluvia", CLOCK[0], CLOCK[1], depth=-3),
        K.inst("fondo_tiempo", 0, 0, depth=9000),
        K.inst("negro_prro", 0, 0, depth=-900),
    ))
