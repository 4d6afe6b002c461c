"""The room Pinball_Dracula: the standard three-row table, without the extra-ball button, with
the gift pieces (gift lamps over the holes, gift-line rings, the three bonus reels)."""
import table_kit as K

ROOM = "Pinball_Dracula"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=155, offset=8, top_rows=[910, 1040, 1170], between=[3, 2])


def layout(variant=None):
    v = variant or VARIANT
    return K.standard(ROOM, v, extra_ball=False, extras=K.gift_pieces(v["rows"]))
