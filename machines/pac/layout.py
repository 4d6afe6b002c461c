"""The room Pinball_PAC: a maze over twelve entrances, no holes.

The ball runs down through a maze, corridors of dots (pins) between rows of walls (posts capped
by a pin at both ends), into one of the twelve entrances side by side at its foot."""
import table_kit as K

ROOM = "Pinball_PAC"
# Where the dividers of the twelve entrances stand, from the left wall to the lane's wall; tuning
# (tools/tune_tables.py) moves them until each entrance takes its share of the balls.
SLOTS = K.tuned(__file__) or [K.LEFT_FACE + (K.LANE_FACE - 16 - K.LEFT_FACE) * k / 12 for k in range(13)]

# The maze, top to bottom: corridors of dots (y, first x, pitch, last x) between rows of walls
# (x, top, bottom), each row's walls standing between the last row's.
DOTS = [(870, 110, 96, 960), (1200, 80, 96, 990), (1530, 110, 96, 960), (1860, 80, 96, 990)]
WALLS = ([(x, 960, 1110) for x in (180, 420, 660, 900)] + [(x, 1290, 1440) for x in (300, 540, 780)] +
         [(x, 1620, 1770) for x in (180, 420, 660, 900)] + [(x, 1950, 2070) for x in (300, 540, 780)])

EDGE_X, EDGE_DOTS = 970, (1035, 1120, 1280, 1365, 1450, 1530, 1695, 1780)


def maze(t):
    """The maze's pieces: the walls first, then the dots that keep clear of them."""
    for (x, top, bottom) in WALLS:
        t.add(K.wall(x - 4, top, x + 4, bottom, depth=90))
        t.pin(x, top - 4)
        t.pin(x, bottom + 4)
        # the dots keep the gap rule with the walls as with the side walls
        t.vwalls.append((x + 4, top, bottom, 1))
        t.vwalls.append((x - 4, top, bottom, -1))
    # the dots by the lane's wall, closer to it than the big ball's gap rule allows (PAC's ball
    # still passes them with room to spare), send the balls that come off the gate back in
    for y in EDGE_DOTS:
        t.pin(EDGE_X, y)
    spots = []
    for (y, x1, pitch, x2) in DOTS:
        x = x1
        while x <= x2:
            spots.append((x, y))
            x += pitch
    K.place_pins(t, spots)


def layout(variant=None):
    # PAC's ball is small (radius 18): the corner is thicker so that a launch cannot cross it,
    # and the gate stands closer to the lane's wall so that the ball cannot lodge beside it
    t = K.frame_and_lane(K.Table(ROOM), lever_mask="spalanca_pac", thick=100, gate_shift=20)
    # Twelve entrances side by side at the bottom of the field, with dividers (bouncers topped
    # by a pin) so a ball can touch only one; a block under each holds the ball there.
    y_e = 2250
    # The slots fill the field from the left wall to the lane's wall, which close the outer two;
    # the dividers stand where tuning found that each entrance takes its share of the balls.
    bounds = variant or SLOTS
    xs = [(a + b) / 2 for a, b in zip(bounds, bounds[1:])]
    for i, x in enumerate(xs):
        w = bounds[i + 1] - bounds[i] - 8
        t.add(K.inst("entrada_paco", x, y_e, swi=i + 1, xscale=round(w / 70, 4), depth=85))
    # 16 blocks: one under each entrance, four more under the widest ones
    widest = sorted(range(12), key=lambda k: bounds[k + 1] - bounds[k])[-4:]
    blocks = [(x, y_e + 30) for x in xs] + [(xs[k], y_e + 52) for k in sorted(widest)]
    for (x, y) in blocks:
        t.add(K.inst("cuadro_paco", x, y, s=2, depth=84))
    for dx in bounds[1:-1]:
        t.add(K.wall(dx - 4, y_e - 40, dx + 4, y_e + 80, depth=90))
        t.pin(dx, y_e - 44)
    maze(t)
    # The chase light draws the board under the lamps: the level lamps 1..5 and the jackpot lamp 6
    # in the band under the title, the streak lamps below the maze picture.
    t.add(K.inst("control_pacos", 600, 300, depth=25))
    for k in range(1, 6):
        t.add(K.inst("luz_paco", 115 + 140 * (k - 1), 400, luz_interna=k, depth=20))
    t.add(K.inst("luz_paco", 840, 400, luz_interna=6, depth=20))
    for k in range(1, 6):
        t.add(K.inst("luz_acumulado_paco", 150 + 100 * (k - 1), 770, luz_interna=k, depth=20))
    K.controls(t, extra_ball=False)
    K.finish(t)
    return t
