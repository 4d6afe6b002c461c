"""The room Pinball_Poker: the card table, 1500 x 3500, with 53 card holes in seven rows."""
import table_kit as K

ROOM = "Pinball_Poker"
# The tuner's limits on this table: how far a hole may move up and down over its corner, and
# sideways on the conveyor.
TUNE_LIMITS = (-90, 10, 10, 110, 1240, 120)


def layout(variant=None):
    """The card table, 1500 x 3500: 53 card holes in seven rows. Under each hole of the upper
    six rows lies a Poker corner: a ball that lands on it drifts slowly to the right and settles
    in the hole if it passes under it; the further right a corner lies under its hole, the
    fewer balls it hands to the hole. The lowest row rides on the conveyor. The three other
    stoppers push balls off the side walls (on this table they push instead of holding). Pins
    are drawn here and never sleep; rows of them keep every free fall short."""
    v = variant or VARIANT
    pw, ph = 1500, 3500
    lever = (1420, 3420)
    t = K.Table(ROOM, pw, ph)
    # The lane's inner wall and its gate stand 60 px lower than on the other tables: balls falling
    # from the board's corner of the field onto a higher gate could freeze between it and the
    # wall's cap.
    K.frame_and_lane(t, c_line=851, lever=lever, disp=(1420, 2960), lane_face=1345, right_face=1485, wall_drop=60)
    rows = v["rows"]
    # Card ids in the order the holes stand, row by row (a card may stand in any row).
    order = v.get("ide_order") or list(range(1, 54))
    pos = 0
    bars = []
    for r, (y, xs) in enumerate(rows):
        last = r == len(rows) - 1
        for h in xs:
            # a hole set higher over its corner takes fewer of the balls that drift under it
            hx, dy = (h, 0) if not isinstance(h, (list, tuple)) else h
            t.hole(hx, y + dy, base_y=y - 60, ide=order[pos])
            pos += 1
            if r < v.get("corner_rows", 2):
                t.add(K.inst("esquina_poker", hx, y + 22, depth=86))
                bars.append((hx - 60, hx + 100, y + 4))
            elif not last and v.get("small_corners"):
                # a short corner: it hands the hole what lands near it and lets the rest fall on
                t.add(K.inst("esquina_poker", hx, y + 22, xscale=0.4, depth=86))
                bars.append((hx - 24, hx + 40, y + 4))
            elif not last and not v.get("small_corners"):
                t.pin(hx, y + dy + 48)  # a catch pin: a ball bounced up from it may come to rest in the hole
    last_y, last_xs = rows[-1]
    lx = [h if not isinstance(h, (list, tuple)) else h[0] for h in last_xs]
    conveyor = (max(K.LEFT_FACE + 6, lx[0] - 90), min(t.conveyor_end, lx[-1] + 50), last_y + 14)
    bars.append(conveyor)
    t.bars = bars
    ys = [r[0] for r in rows]
    between = []
    for a, b in zip(ys, ys[1:]):
        between += [a + 120, a + 215]
    K.pin_field(t, [850, 950, 1050] + between, pitch=v.get("pitch", 130), offset=v.get("offset", 0))
    # The second row's corners let the balls down in a few narrow streams, each straight onto one
    # hole of the third row; a pin in each stream spreads it over its neighbours (the one under the
    # busiest stream stands a little left of it, so it throws those balls to the starved right).
    for (x, y) in v.get("scatter", SCATTER):
        if t.pin_ok(x, y, list(t.pins)):
            t.pins.append((x, y))
    K.stopper(t, 1, conveyor[0], conveyor[1], conveyor[2])
    for (x, y) in [(28, 1300), (1322, 1900), (28, 2500)]:
        t.add(K.inst("cuadro", x, y, xscale=1.5, angle=-90, frame=2, s=2, depth=70))
    t.add(K.inst("controles", 750, 220, depth=-5))
    lamp_board(t)
    K.controls(t, True, y0=3230)
    K.finish(t)
    return t


# The card of every id, as the room hands the ids to the card holes and lamps.
CARDS = ["pijas_A", "corazon_Q", "flor_4", "diamante_9", "pijas_5", "corazon_0", "flor_2", "diamante_K",
         "diamante_8", "flor_6", "corazon_J", "pijas_7", "diamante_J", "pijas_6", "corazon_3", "corazon_K",
         "pijas_2", "diamante_0", "flor_5", "corazon_9", "pijas_4", "diamante_Q", "flor_A", "pijas_3",
         "corazon_7", "flor_8", "joker", "flor_3", "diamante_7", "pijas_8", "corazon_A", "pijas_Q",
         "diamante_4", "flor_9", "corazon_5", "pijas_0", "diamante_2", "flor_K", "diamante_3", "flor_J",
         "corazon_6", "flor_7", "diamante_6", "pijas_J", "corazon_8", "pijas_K", "corazon_2", "flor_0",
         "diamante_5", "pijas_9", "corazon_4", "flor_Q", "diamante_A"]
BONUS = [9, 12, 15, 33, 36]
SCATTER = [(616, 1560), (782, 1560), (940, 1560)]
SUITS = ["pijas", "corazon", "flor", "diamante"]
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "0", "J", "Q", "K"]


def lamp_board(t, x0=75, pitch_x=86, y0=325, pitch_y=113):
    """The card lamps under the hand text: a row with the joker and the second lamps of the five
    bonus cards, then one row per suit, ace to king, left of the lane-top corner."""
    lamp = lambda x, y, ide: t.add(K.inst("luz_poker", x, y, depth=80, ide=ide))
    lamp(x0, y0, CARDS.index("joker") + 1)
    for k, ide in enumerate(BONUS):
        lamp(x0 + (4 + k) * pitch_x, y0, ide)
    for s, suit in enumerate(SUITS):
        for r, rank in enumerate(RANKS):
            lamp(x0 + r * pitch_x, y0 + (1 + s) * pitch_y, CARDS.index(suit + "_" + rank) + 1)


VARIANT = dict(rows=[K.row(1150, 8, 110, 1230), K.row(1450, 7, 170, 1170), K.row(1750, 8, 110, 1230),
                    K.row(2050, 7, 170, 1170), K.row(2350, 8, 110, 1230), K.row(2650, 7, 170, 1170),
                    K.row(2980, 8, 110, 1230)])
VARIANT["rows"] = K.tuned_rows(__file__, VARIANT["rows"])
# Hardly a ball comes down at the left ends of the third, fourth and fifth rows (the corners
# above carry the balls to the right): those four cards stand on the conveyor instead.
if [len(r[1]) for r in VARIANT["rows"]] == [8, 7, 8, 7, 8, 7, 8]:
    for r, cut in ((2, 2), (3, 1), (4, 1)):
        y, xs = VARIANT["rows"][r]
        VARIANT["rows"][r] = (y, xs[cut:])
    y7 = VARIANT["rows"][-1][0]
    VARIANT["rows"][-1] = (y7, [(round(100 + (1240 - 100) * k / 11), 0) for k in range(12)])
# row by row: 1-8, 9-15, 18-23, 25-30, 32-38, 39-45, then the conveyor with 16, 17, 24, 31
if [len(r[1]) for r in VARIANT["rows"]] == [8, 7, 6, 6, 7, 7, 12]:
    VARIANT["ide_order"] = (list(range(1, 16)) + list(range(18, 24)) + list(range(25, 31)) + list(range(32, 46)) +
                            [46, 16, 47, 17, 48, 24, 49, 31, 50, 51, 52, 53])
