"""The room Pinball_Tiempo: the time-ball table, 1200 x 2732, the standard three-row table with
23 holes (eight, eight and seven). The time balls drift over it to their slot points, which lie
among the upper two rows, so a time ball marked by a retry frees a hole it crosses on the way."""
import table_kit as K

ROOM = "Pinball_Tiempo"
CLOCK = (114, 560)  # the clock's hand; its twin turns at x 1086 on the same row
RETRY = (150, 2418)
VARIANT = dict(rows=K.tuned_rows(__file__, [K.row(1360, 8, 140, 900), K.row(1760, 8, 160, 910),
                                            K.row(2250, 7, 140, 930)]),
               depths=[100, 82], tilts=[2, 1, 0])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=(
        K.inst("botones", RETRY[0], RETRY[1], idd=8, xscale=0.8, yscale=0.8, depth=-10),
        K.inst("lluvia", CLOCK[0], CLOCK[1], depth=-3),
        K.inst("fondo_tiempo", 0, 0, depth=9000),
        K.inst("negro_prro", 0, 0, depth=-900),
    ))
