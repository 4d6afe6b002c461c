"""The room Pinball_PAC: twelve entrances at the foot of a pin field, no holes."""
import table_kit as K

ROOM = "Pinball_PAC"
PAC_SLOTS = [K.LEFT_FACE + (K.LANE_FACE - 16 - K.LEFT_FACE) * k / 12 for k in range(13)]
if K.tuned(__file__) is not None:
    PAC_SLOTS = K.tuned(__file__)


def layout(variant=None):
    # PAC's ball is small (radius 18): the corner is thicker so that a launch cannot cross it
    t = K.frame_and_lane(K.Table(ROOM), lever_mask="spalanca_pac", thick=100)
    # Twelve entrances side by side at the bottom of the field, with dividers (bouncers topped
    # by a pin) so a ball can touch only one; a block under each holds the ball there.
    y_e = 2250
    # The slots fill the field from the left wall to the lane's wall, which close the outer two;
    # the dividers stand where tuning found that each entrance takes its share of the balls.
    bounds = PAC_SLOTS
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
    K.pin_field(t, [900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100],
                pitch=120, offset=0, skip=lambda x, y: False)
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
