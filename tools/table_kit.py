"""The frame kit of the machine rooms: what every table shares (the launch lane with the lever at
its foot and the dispenser above it, the long 45-degree corner from the lane's top into the
ceiling, the one-way gate, the ceiling, side walls and the button strip), the pieces a field is
built of (pins, holes, catch bars) and the standard three-row table. Each machine's own
layout lives in its folder (machines/<name>/layout.py, dormant/<name>/layout.py) and builds on
this kit; tools/gen_tables.py writes the rooms.

Every table shares one frame: a launch lane on the right with the lever at its foot and the
dispenser above it, a long 45-degree corner from the lane's top up into the ceiling that turns
the rising ball into the field, a one-way gate beside the cap of the lane's inner wall, a
ceiling, side walls, and a strip of its own at the bottom for the table buttons, counters and
in-table buttons. The field holds rows of pins and rows of holes over catch bars (s 2), the
lowest on the conveyor (s 1). The band under the ceiling and the triangle behind the corner are
kept free of pins for the lamps. Where each hole stands was found by tools/tune_tables.py (the
machine's tuning.json beside its layout).
"""
import importlib.util
import json
import math
import os

W, H = 1200, 2732
PIN_R, BALL_R, HOLE_R = 8, 30, 45

# The frame of a standard table.
LEVER = (1120, 2650)
DISPENSER = (1120, 2200)
LANE_FACE = 1045          # inner face of the lane's wall (75 px from the lever's x)
RIGHT_FACE = 1185         # the lane's right face
CEILING = 90              # bottom of the ceiling strip
LEFT_FACE = 24
STRIP_TOP = 2470          # the button strip


def inst(obj, x, y, **kw):
    d = {"object": obj, "x": round(x, 2), "y": round(y, 2)}
    d.update(kw)
    return d


def wall(x1, y1, x2, y2, **kw):
    """A solid bouncer covering the rectangle (its sprite is 32 x 32 from its top-left)."""
    return inst("rebote", x1, y1, xscale=round((x2 - x1) / 32, 4), yscale=round((y2 - y1) / 32, 4), **kw)


class Table:
    def __init__(self, name, width=W, height=H):
        self.name, self.width, self.height = name, width, height
        self.items = []
        self.pins = []      # (x, y)
        self.holes = []     # (x, y, ids)
        self.hole_sites = {}  # hole index: where its row stands (pins keep clear of it, not of where tuning moved the hole)
        self.bars = []      # catch bars and conveyor for the gap rule: (x1, x2, y) or, sloping, (x1, x2, y at x1, y at x2)
        self.vwalls = []    # vertical wall faces for the gap rule: (x_face, y1, y2, side) side -1 face looks left

    def add(self, d):
        self.items.append(d)
        return d

    def pin(self, x, y):
        self.pins.append((x, y))

    def hole(self, x, y, base_y=None, **ids):
        self.holes.append((x, y, ids))
        self.hole_sites[len(self.holes) - 1] = y if base_y is None else base_y

    # ---- solid gaps: a gap between 50 and 70 px wedges the ball
    def pin_ok(self, x, y, fixed):
        for (px, py) in fixed:
            gap = math.hypot(px - x, py - y) - 2 * PIN_R
            if gap < 0 or 50 <= gap <= 70:
                return False
        for (fx, y1, y2, side) in self.vwalls:
            if y1 - 40 <= y <= y2 + 40:
                gap = abs(x - fx) - PIN_R
                if gap <= 72:
                    return False
        for bar in self.bars:
            x1, x2, by = bar[0], bar[1], bar_y(bar, x)
            if x1 - 80 < x < x2 + 80 and by - 60 - 20 < y < by + 16 + 80:
                return False
        gx, gy = self.gate
        if math.hypot(x - gx, y - gy) < 45 + PIN_R + 75:
            return False
        # nothing under the gate from which a ball could bounce up into it while it lets the
        # lane through (the gate turns solid a frame later, with the ball inside)
        if x > self.lane_face - 180 and y < self.wall_top + 220:
            return False
        # below the corner's face, clear of the path of a turned ball
        if x - y > self.c_line - 200:
            return False
        return True

    def room(self):
        """The room file's contents."""
        return {"name": self.name, "width": self.width, "height": self.height, "instances": self.items}

    def write(self, folder):
        path = os.path.join(folder, self.name + ".json")
        with open(path, "w") as f:
            json.dump(self.room(), f, indent=1)
            f.write("\n")
        return path


def frame_and_lane(t, c_line=651, lever=LEVER, disp=DISPENSER, lane_face=LANE_FACE, right_face=RIGHT_FACE,
                   lever_mask=None, thick=40, wall_drop=0, gate_shift=0):
    """Background, walls, ceiling, lane, lever, dispenser, gate and the lane-top corner.

    The corner is one long bar at -45 degrees whose lower-left face runs along the line
    x - y = c_line from the right wall up into the ceiling: the rising ball meets it and goes
    up and to the left parallel to it; a ball that comes down on it slides down along it into
    the lane; nothing can get behind it, so nothing can be wedged against its end. The
    triangle behind it is the lamps' panel. wall_drop lowers the lane's inner wall and its gate
    below the usual 126 px under the corner, for a table whose lamp boards reach down there.
    gate_shift moves the gate toward the lane's wall: a small ball fits into the notch between
    the usual gate's upper corner and the wall's cap, where every kick to the left holds it."""
    t.add(inst("fondos_500", 0, 0, depth=10000))
    t.add(wall(0, 0, t.width, CEILING, depth=100))                     # ceiling
    t.add(wall(0, CEILING, LEFT_FACE, t.height, depth=100))            # left wall
    t.add(wall(right_face, CEILING, right_face + 32, t.height, depth=100))
    t.vwalls.append((LEFT_FACE, CEILING, t.height, 1))
    top = (c_line + CEILING - 30, CEILING - 30)                    # face end inside the ceiling
    low = (right_face + 30, right_face + 30 - c_line)               # face end inside the wall
    length = math.hypot(low[0] - top[0], low[1] - top[1])
    # thick enough that the fastest launch (about 100 px a frame there) cannot pass through it
    h = thick / 2
    mx, my = (top[0] + low[0]) / 2 + h / math.sqrt(2), (top[1] + low[1]) / 2 - h / math.sqrt(2)
    kw = {"yscale": round(thick / 40, 4)} if thick != 40 else {}
    t.add(inst("esquina", mx, my, angle=-45, xscale=round(length / 120, 4), depth=90, **kw))
    corner_low = right_face - c_line                                # where the face meets the wall
    wall_top = corner_low + 126 + wall_drop
    # The inner wall is capped by a pin: whatever comes down on it is kicked to one side.
    wx1 = lane_face - 16
    t.add(wall(wx1, wall_top, lane_face, t.height, depth=100))
    t.vwalls.append((wx1, wall_top, t.height, -1))
    t.wall_pin = (lane_face - 8, wall_top)
    t.pin(*t.wall_pin)
    # The gate sits left of the cap, sloping down toward the field (a slow ball slides off it);
    # its body keeps 30 px left of x + 40, so no ball from the lane can get into it.
    t.add(inst("limitante", lane_face - 40 + gate_shift, wall_top + 20, angle=25, depth=80))
    t.gate = (lane_face - 70, wall_top + 10)
    lv = dict(depth=50)
    if lever_mask:
        lv["mask"] = lever_mask
    t.add(inst("palanca", lever[0], lever[1], **lv))
    t.add(inst("disepensador", disp[0], disp[1], depth=60))
    t.lane_face, t.c_line, t.wall_top = lane_face, c_line, wall_top
    # The conveyor ends where a ball still rides clear of the lane's wall (79 px short of it):
    # carried into the wall it would be held there for good.
    t.conveyor_end = wx1 - 79
    return t


def controls(t, extra_ball=True, y0=None):
    """The button strip: counters above, buttons below, the two in-table buttons and the way
    back to the menu at the left. Away from the field, so a drag started on the table never
    starts on a button."""
    y0 = STRIP_TOP if y0 is None else y0
    # A counter's digits stand right-aligned at its anchor, up to 204 px to its left.
    t.add(inst("puntajes", 270, y0 + 55, idd=1, depth=-10))   # win
    t.add(inst("puntajes", 590, y0 + 55, idd=2, depth=-10))   # bet
    t.add(inst("puntajes", 910, y0 + 55, idd=3, depth=-10))   # balance
    t.add(inst("botones", 250, y0 + 185, idd=1, depth=-10))   # bet
    t.add(inst("botones", 520, y0 + 185, idd=2, depth=-10))   # play
    if extra_ball:
        t.add(inst("botones", 790, y0 + 185, idd=3, depth=-10))
    t.add(inst("deco_08", 60, y0 + 185, depth=-10, image_speed=0))
    t.add(inst("deco_01", 960, y0 + 150, idd=3, frame=4, image_speed=0, depth=-10))
    t.add(inst("deco_01", 960, y0 + 225, idd=4, frame=7, image_speed=0, depth=-10))


def bar_y(bar, x):
    """The height of a bar's top edge at x (clamped to its ends)."""
    if len(bar) == 3:
        return bar[2]
    x1, x2, y1, y2 = bar
    k = max(0.0, min(1.0, (x - x1) / (x2 - x1)))
    return y1 + (y2 - y1) * k


def place_pins(t, points, skip=None):
    """Places the pins of `points` in their order, each one that leaves every hole's approach
    open and keeps the gap rule against the pins placed before it."""
    fixed = list(t.pins)
    for (x, y) in points:
        good = True
        for k, (hx, hy, _) in enumerate(t.holes):
            hy = t.hole_sites.get(k, hy)
            # nothing over the hole's mouth, nothing inside it
            if abs(x - hx) < 70 and hy - 140 < y < hy + 40:
                good = False
        if skip and skip(x, y):
            good = False
        if good and t.pin_ok(x, y, fixed):
            fixed.append((x, y))
            t.pins.append((x, y))


def staggered(t, y_rows, pitch=120, offset=0, x_min=104, x_max=None):
    """The points of staggered rows of pins across the field, every other row half a pitch on."""
    x_max = (t.lane_face - 110) if x_max is None else x_max
    points = []
    for r, y in enumerate(y_rows):
        x = x_min + ((pitch / 2) if r % 2 else 0) + offset
        while x <= x_max:
            points.append((x, y))
            x += pitch
    return points


def pin_field(t, y_rows, pitch=120, offset=0, x_min=104, x_max=None, skip=None):
    """Staggered rows of pins, leaving every hole's approach open and keeping the gap rule."""
    place_pins(t, staggered(t, y_rows, pitch, offset, x_min, x_max), skip)


def arc_points(cx, cy, r, a0, a1, step):
    """Points every `step` px along the arc of radius r round (cx, cy) from angle a0 to a1
    (degrees, 0 to the right, 90 up)."""
    n = max(1, int(abs(math.radians(a1 - a0)) * r // step))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy - r * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


def sloped_line(y, slope):
    """A row's line: y at slope's x, falling b px per 100 px to the right of it (rising to the
    left; b < 0 the other way). slope = (xc, b); None is a flat line."""
    if not slope:
        return lambda x: y
    xc, b = slope
    return lambda x: y + b * (x - xc) / 100


def stopper(t, s, x1, x2, y, angle=0, length=None):
    """A bar from x1 to x2 whose top edge runs at y (sprite 100 x 16, origin left-middle); a
    turned one is `length` long."""
    kw = {"angle": angle} if angle else {}
    length = (x2 - x1) if length is None else length
    t.add(inst("cuadro", x1, y + 8, xscale=round(length / 100, 4), frame=s, s=s, depth=70, **kw))


def finish(t):
    for (x, y) in t.pins:
        t.add(inst("punta", x, y, depth=75))
    for (x, y, ids) in t.holes:
        t.add(inst("hueco", x, y, depth=85, **ids))


# ---------------------------------------------------------------- the standard twenty-hole table

def standard(name, variant, extra_ball=True, extras=()):
    """Three rows of holes: the two upper rows over catch bars (s 2), the lowest on the
    conveyor (s 1). A bar lies under its row: the deeper it lies, the fewer of the balls that
    reach it overlap a hole when they touch it, so its depth sets the row's share. A ball that
    touches a bar between the holes sinks through it and falls on straight down."""
    v = variant
    # a table of another size gives its own frame (size, lane, lever, dispenser, strip)
    t = frame_and_lane(Table(name, *v.get("size", (W, H))), wall_drop=v.get("wall_drop", 0), **v.get("frame", {}))
    rows = v["rows"]              # [(y, [x or (x, dy), ...]), ...], top to bottom
    # A row may slope (v["slopes"], one per row from the top, the conveyor's last); its holes
    # and its bar follow the slope. The bar stays one piece: the room holds one stopper per row.
    slopes = list(v.get("slopes", [])) + [None] * len(rows)
    lines = [sloped_line(y, slopes[i]) for i, (y, _) in enumerate(rows)]
    n = 1
    for i, (y, xs) in enumerate(rows):
        for x in xs:
            # A hole may stand a little above or below its row: higher over the bar it takes
            # fewer of the balls that pass, lower it takes more.
            hx, dy = (x, 0) if not isinstance(x, (list, tuple)) else x
            t.hole(hx, lines[i](hx) + dy, base_y=lines[i](hx) if slopes[i] else None, idd=n)
            n += 1

    def bar(i, x1, x2, d):
        """Row i's bar from x1 to x2, d px under the row."""
        return (x1, x2, lines[i](x1) + d, lines[i](x2) + d) if slopes[i] else (x1, x2, rows[i][0] + d)

    depths = v.get("depths", [100, 82])
    bars = [bar(i, LEFT_FACE + 6, t.lane_face - 20, d) for i, d in zip(range(len(rows) - 1), depths)]
    last_xs = rows[-1][1]
    lx = [x if not isinstance(x, (list, tuple)) else x[0] for x in last_xs]
    bars.append(bar(len(rows) - 1, v.get("conveyor_start", lx[0] - 90),
                    min(t.conveyor_end, v.get("conveyor_end", lx[-1] + 60)), 14))
    t.bars = bars
    # pins keep 28 px (their radius and 20 of air) off the lamp boards that reach into the field
    clear = v.get("keep_clear", [])
    skip = lambda x, y: any(l - 28 < x < r + 28 and t_ - 28 < y < b + 28 for (l, t_, r, b) in clear)
    if "pins" in v:
        # a pattern of the table's own: the layout's function gives the points, top to bottom
        place_pins(t, v["pins"](t), skip)
    else:
        ys = [r[0] for r in rows]
        top = v.get("top_rows", [900, 1000, 1100, 1200])
        between = []
        for i, (a, b) in enumerate(zip(ys, ys[1:])):
            k = v.get("between", [2, 3])[i]
            lo, hi = a + depths[i] + 16 + 85, b - 60
            between += [lo + (hi - lo) * j / max(1, k - 1) for j in range(k)]
        pin_field(t, top + between, pitch=v.get("pitch", 120), offset=v.get("offset", 0), skip=skip)
    tilts = v.get("tilts", [2, 1, 0])
    for r, bar in enumerate(bars):
        s = 1 if r == len(rows) - 1 else 2
        if len(bar) == 3:
            stopper(t, s, bar[0], bar[1], bar[2], angle=tilts[r])
        else:
            # a sloping piece: its angle from its ends (the room's angles turn counter-clockwise)
            x1, x2, y1, y2 = bar
            stopper(t, s, x1, x2, y1, angle=round(-math.degrees(math.atan2(y2 - y1, x2 - x1)), 3),
                    length=math.hypot(x2 - x1, y2 - y1))
    controls(t, extra_ball, v.get("strip_top"))
    for e in extras:
        t.add(e)
    finish(t)
    return t


def hole_sites(rows):
    """Where the holes of a standard table stand: [(idd, x, y)], numbered as standard() numbers them."""
    sites, n = [], 1
    for (y, xs) in rows:
        for x in xs:
            hx, dy = (x, 0) if not isinstance(x, (list, tuple)) else x
            sites.append((n, hx, y + dy))
            n += 1
    return sites


# The gift tables (Dracula, Dinosaurs): the badges of lines 1 to 8 on their line boards
# (tables/lamp_layout.cpp), and the band between the boards where the three reels stand.
GIFT_LINE_BADGES = [(81, 355), (81, 403), (81, 451), (551, 359), (551, 407), (551, 455), (81, 713), (81, 761)]
GIFT_REEL_XS, GIFT_REEL_Y = (350, 490, 630), 568


def gift_pieces(rows):
    """The pieces of a gift table: a gift lamp over each hole (under the hole's number, clear of
    the pins above it), a gift-line ring round each line badge, the three reels."""
    pieces = [inst("logica_dracula", x, y - 112, ide=n, depth=-4) for (n, x, y) in hole_sites(rows)]
    pieces += [inst("logica_medio_dracula", x, y, ida=k, depth=10) for k, (x, y) in enumerate(GIFT_LINE_BADGES, 1)]
    pieces += [inst("Rodillos_5x5", x, GIFT_REEL_Y, idhe=k, depth=-5) for k, x in enumerate(GIFT_REEL_XS, 1)]
    return pieces


def row(y, n, x1=110, x2=920, shift=0):
    step = (x2 - x1) / (n - 1)
    return (y, [round(x1 + shift + step * k) for k in range(n)])


STANDARD_ROWS = [row(1360, 7, 150, 880), row(1760, 7, 180, 900), row(2250, 6, 140, 890)]



# ---------------------------------------------------------------- tuning

def tuning_path(layout_file):
    """The tuning file beside a machine's layout.py."""
    return os.path.join(os.path.dirname(os.path.abspath(layout_file)), "tuning.json")


def tuned(layout_file):
    """What tools/tune_tables.py found for the machine (its hole rows, or PAC's slots), or None."""
    path = tuning_path(layout_file)
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


def tuned_rows(layout_file, rows):
    """The machine's tuned hole rows, or `rows` while it has none."""
    t = tuned(layout_file)
    if t is None:
        return rows
    return [(y, [tuple(h) for h in xs]) for y, xs in t]


def write_tuning(layout_file, value):
    with open(tuning_path(layout_file), "w") as f:
        json.dump(value, f, indent=1)


def load_layout(path, name):
    """Loads a machine's layout module from its file (layouts live in the machines' own folders,
    outside any package)."""
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module
