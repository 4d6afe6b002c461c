"""The room Pinball_Dinosaurs: the standard three-row table, with the gift pieces (gift lamps over
the holes, gift-line rings, the three bonus reels)."""
import table_kit as K

ROOM = "Pinball_Dinosaurs"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=135, offset=3, top_rows=[900, 1010, 1120], between=[2, 3])


def layout(variant=None):
    v = variant or VARIANT
    return K.standard(ROOM, v, extra_ball=True, extras=K.gift_pieces(v["rows"]))
