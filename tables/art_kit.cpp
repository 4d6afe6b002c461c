/*
 * Paints small motifs, panels and background patterns onto an image. Motifs are mostly point lists
 * built about the origin, moved into the picture by turn or place, then filled and outlined; later
 * calls cover earlier ones, so the order of statements is the stacking order. The patterns from
 * noise to vignette write pixels directly: span_of clips the area, a formula is evaluated for the
 * pixels inside it, and the stripe, ray, dot and tile patterns blend their coverage through over.
 * Nothing is remembered between calls, so the same arguments on the same image give the same
 * picture.
 */
#include "tables/art_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/art_kit.h"

namespace tables::kit {

namespace {

// Turns a point about the origin. With y pointing down, a positive angle goes counterclockwise on
// screen: (1, 0) at 90 degrees becomes (0, -1), which is up. The rot_deg of ngon runs the other
// way, so the two angles cannot be swapped freely.
pt turn(double x, double y, double deg) {
    const double a = deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    return {x * c + y * s, -x * s + y * c};
}

// A half-open pixel rectangle: x1 and y1 are one past the last pixel, and x0 >= x1 or y0 >= y1
// means nothing to paint.
struct px_span {
    int x0, y0, x1, y1;
};
// Converts an area in drawing units to pixels, rounding outward so that a partly touched pixel
// counts as inside: at scale 2, l = 10.3 gives floor(20.6) = 20 and r = 15.2 gives ceil(30.4) =
// 31. The clamping afterwards is what lets the pattern loops index the pixel array without their
// own bounds checks.
px_span span_of(const image& img, double l, double t, double r, double b) {
    const double k = img.scale();
    px_span s{static_cast<int>(std::floor(l * k)), static_cast<int>(std::floor(t * k)),
              static_cast<int>(std::ceil(r * k)), static_cast<int>(std::ceil(b * k))};
    s.x0 = std::clamp(s.x0, 0, img.width());
    s.x1 = std::clamp(s.x1, 0, img.width());
    s.y0 = std::clamp(s.y0, 0, img.height());
    s.y1 = std::clamp(s.y1, 0, img.height());
    return s;
}

// Source-over blending for colours not premultiplied by alpha, with `cov` as the share of the
// pixel that is covered. Dividing by the resulting alpha keeps the colour from darkening on a
// transparent picture: opaque red at coverage 0.5 over an empty pixel stays full red with alpha
// 128. The early returns also keep that divisor above zero.
inline void over(rgba& d, rgba c, double cov) {
    const double a = (c.a / 255.0) * cov;
    if (a <= 0) return;
    const double da = d.a / 255.0;
    const double oa = a + da * (1 - a);
    if (oa <= 0) return;
    auto ch = [&](std::uint8_t dc, std::uint8_t sc) {
        return static_cast<std::uint8_t>(std::lround((sc * a + dc * da * (1 - a)) / oa));
    };
    d = rgba{ch(d.r, c.r), ch(d.g, c.g), ch(d.b, c.b), static_cast<std::uint8_t>(std::lround(oa * 255))};
}

}  // namespace

// The first corner is at the top and the others follow clockwise, so n = 4 without rotation gives
// top, right, bottom, left. With n of zero or less the list is empty.
std::vector<pt> ngon(double cx, double cy, double r, int n, double rot_deg) {
    std::vector<pt> v;
    for (int i = 0; i < n; ++i) {
        const double a = (rot_deg + 360.0 * i / n) * std::numbers::pi / 180 - std::numbers::pi / 2;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

// Before the turn, point 0 is the right end and the points run clockwise on screen, through the
// bottom first. planet relies on this order when it cuts the ring in two.
std::vector<pt> ellipse_pts(double cx, double cy, double rx, double ry, double rot_deg, int n) {
    std::vector<pt> v;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const pt q = turn(rx * std::cos(a), ry * std::sin(a), rot_deg);
        v.push_back({cx + q.x, cy + q.y});
    }
    return v;
}

// Scales first, then turns, then shifts, so `shape` must be drawn about (0, 0), the point that
// lands on (cx, cy). The order of the points is kept, and callers index the result on that basis.
std::vector<pt> place(const std::vector<pt>& shape, double cx, double cy, double scale, double rot_deg) {
    std::vector<pt> v;
    v.reserve(shape.size());
    for (const pt& p : shape) {
        const pt q = turn(p.x * scale, p.y * scale, rot_deg);
        v.push_back({cx + q.x, cy + q.y});
    }
    return v;
}

void polyline(image& img, const std::vector<pt>& pts, double width, rgba c, bool closed) {
    // Besides having nothing to draw, an empty list would make n - 1 wrap around in the closing
    // segment below.
    if (pts.size() < 2) return;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) img.line(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, width, c);
    if (closed) img.line(pts[n - 1].x, pts[n - 1].y, pts[0].x, pts[0].y, width, c);
}

void outlined(image& img, const std::vector<pt>& pts, rgba fill, rgba line, double width) {
    img.fill_polygon(pts, fill);
    if (width > 0) polyline(img, pts, width, line, true);
}

void embossed(image& img, const std::vector<pt>& pts, rgba fill, rgba line, double width, double shadow) {
    // The mean of the points below divides by their number, so an empty shape has to leave here.
    if (pts.empty()) return;
    if (shadow > 0) {
        std::vector<pt> sh = pts;
        for (pt& p : sh) {
            p.x += shadow;
            p.y += shadow * 1.2;
        }
        img.fill_polygon(sh, rgba{0, 0, 0, 90});
    }
    img.fill_polygon(pts, fill);
    // A lighter copy pulled toward the upper left of the centre gives the shape some roundness.
    double cx = 0, cy = 0;
    for (const pt& p : pts) {
        cx += p.x;
        cy += p.y;
    }
    cx /= pts.size();
    cy /= pts.size();
    std::vector<pt> hi = pts;
    // Shrinks to 62% about the mean of the corners, then shifts by the line width. With width 5
    // and a mean of (100, 100), the corner (150, 100) goes to x = 100 + 31 - 3 = 128 and y = 100 -
    // 4 = 96. The mean follows the corners and not the area, so a side with many points pulls the
    // highlight toward it.
    for (pt& p : hi) {
        p.x = cx + (p.x - cx) * 0.62 - width * 0.6;
        p.y = cy + (p.y - cy) * 0.62 - width * 0.8;
    }
    img.fill_polygon(hi, engine::with_alpha(engine::shade(fill, 1.35), 70));
    if (width > 0) polyline(img, pts, width, line, true);
}

// Built from stacked rounded boxes: shadow, a full-size box in the edge colour, the body inset by
// edge_w so that the edge shows as a rim, a gloss over the top 45% of the body, and two thin
// lines. The shadow reaches 8 units past the right side and 11 past the bottom, so the picture
// needs that margin for it.
void bevel_panel(image& img, double x, double y, double w, double h, double r, rgba body, rgba edge, double edge_w) {
    img.fill_round_rect(x + 8, y + 11, w, h, r, rgba{0, 0, 0, 110});
    img.fill_round_rect(x, y, w, h, r, edge);
    const double e = edge_w;
    // The inner corner radius shrinks with the inset to keep the rim even; the floor of 2 covers
    // an edge as thick as the radius, where r - e would reach zero or less.
    img.fill_round_rect(x + e, y + e, w - 2 * e, h - 2 * e, std::max(2.0, r - e), body);
    img.fill_round_rect(x + e, y + e, w - 2 * e, (h - 2 * e) * 0.45, std::max(2.0, r - e),
                        engine::with_alpha(engine::shade(body, 1.5), 45));
    // Inset by half the rim on each side, which is why w and h lose a whole e: this light line
    // runs along the middle of the rim, and the dark one below follows its inner border.
    img.stroke_round_rect(x + e * 0.5, y + e * 0.5, w - e, h - e, std::max(2.0, r - e * 0.5), 2,
                          engine::with_alpha(engine::shade(edge, 1.7), 160));
    img.stroke_round_rect(x + e, y + e, w - 2 * e, h - 2 * e, std::max(2.0, r - e), 2, rgba{0, 0, 0, 120});
}

// Samples a heart curve in its own units, 32 wide, negating y because the picture's y points down.
// Dividing s by 30 makes s roughly the size: at s = 30 the notch lies at cy - 3 and the lower
// point at cy + 19.
void heart(image& img, double cx, double cy, double s, rgba c, double rot_deg) {
    std::vector<pt> v;
    for (int i = 0; i < 64; ++i) {
        const double t = 2 * std::numbers::pi * i / 64;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        v.push_back({x, y + 2});
    }
    img.fill_polygon(place(v, cx, cy, s / 30, rot_deg), c);
}

void spade(image& img, double cx, double cy, double s, rgba c) {
    // Turned by 180 degrees, the heart's point becomes the top of the spade; the triangle below is
    // the stem.
    heart(img, cx, cy - s * 0.08, s * 0.85, c, 180);
    img.fill_polygon({{cx, cy + s * 0.1}, {cx + s * 0.2, cy + s * 0.5}, {cx - s * 0.2, cy + s * 0.5}}, c);
}

void club(image& img, double cx, double cy, double s, rgba c) {
    const double r = s * 0.22;
    img.fill_circle(cx, cy - s * 0.22, r, c);
    img.fill_circle(cx - s * 0.23, cy + s * 0.08, r, c);
    img.fill_circle(cx + s * 0.23, cy + s * 0.08, r, c);
    // The side circles have centres 0.46 s apart but radii adding up to only 0.44 s, so they do
    // not meet. This smaller circle closes the gap between the three.
    img.fill_circle(cx, cy + s * 0.02, r * 0.7, c);
    img.fill_polygon({{cx, cy}, {cx + s * 0.18, cy + s * 0.5}, {cx - s * 0.18, cy + s * 0.5}}, c);
}

void diamond(image& img, double cx, double cy, double s, rgba c) {
    img.fill_polygon({{cx, cy - s / 2}, {cx + s * 0.36, cy}, {cx, cy + s / 2}, {cx - s * 0.36, cy}}, c);
}

void banana(image& img, double cx, double cy, double s, double rot_deg) {
    // A crescent along an arc, thickest in the middle.
    std::vector<pt> outer, inner;
    const double R = s * 0.75;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const double a = (-55 + 110 * t) * std::numbers::pi / 180;
        // Half-width at this step. At s = 100 it grows from 1.5 at the tips to 16.5 in the middle;
        // 0.3 of it goes to the outer side of the arc and the full value to the inner side, which
        // makes the middle about 21 thick.
        const double w = s * 0.15 * std::pow(std::sin(std::numbers::pi * t), 0.6) + s * 0.015;
        const double x = R * std::sin(a), y = -R * std::cos(a) + R * 0.8;
        const double nx = std::sin(a), ny = -std::cos(a);
        outer.push_back({x + nx * w * 0.3, y + ny * w * 0.3});
        inner.push_back({x - nx * w, y - ny * w});
    }
    std::vector<pt> shape = outer;
    // The inner side is appended backwards so that the points go once round the outline; in the
    // same order as the outer side the polygon would cross itself.
    shape.insert(shape.end(), inner.rbegin(), inner.rend());
    const auto placed = place(shape, cx, cy, 1, rot_deg);
    embossed(img, placed, rgba{250, 214, 55}, rgba{122, 78, 20}, std::max(1.5, s * 0.03), s * 0.04);
    // Brown tips.
    img.fill_circle(placed.front().x, placed.front().y, s * 0.035, rgba{90, 55, 20});
    // place keeps the order of the points, so index 0 is one tip and the last index of `outer` is
    // the other.
    img.fill_circle(placed[outer.size() - 1].x, placed[outer.size() - 1].y, s * 0.03, rgba{90, 55, 20});
}

// Drawn along the x axis and then turned about its centre (cx, cy), so rot_deg 0 points the
// narrower end right and 90 points it up. The factor 1 - 0.3 t makes the far end slimmer; halfway
// along, the blade is 0.85 of `wid` across.
void leaf(image& img, double cx, double cy, double len, double wid, double rot_deg, rgba c) {
    std::vector<pt> a, b;
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        const double w = wid / 2 * std::sin(std::numbers::pi * t) * (1 - 0.3 * t);
        const double x = -len / 2 + len * t;
        a.push_back({x, -w});
        b.push_back({x, w});
    }
    std::vector<pt> shape = a;
    shape.insert(shape.end(), b.rbegin(), b.rend());
    const auto placed = place(shape, cx, cy, 1, rot_deg);
    img.fill_polygon(placed, c);
    polyline(img, placed, std::max(1.0, wid * 0.05), engine::shade(c, 0.55), true);
    const pt p0 = turn(-len / 2, 0, rot_deg), p1 = turn(len / 2, 0, rot_deg);
    img.line(cx + p0.x, cy + p0.y, cx + p1.x, cy + p1.y, std::max(1.0, wid * 0.06), engine::shade(c, 1.35));
    for (int i = 1; i < 5; ++i) {
        const double x = -len / 2 + len * i / 5.0;
        for (int side = -1; side <= 1; side += 2) {
            const pt q0 = turn(x, 0, rot_deg), q1 = turn(x + len * 0.12, side * wid * 0.32, rot_deg);
            img.line(cx + q0.x, cy + q0.y, cx + q1.x, cy + q1.y, std::max(1.0, wid * 0.035),
                     engine::with_alpha(engine::shade(c, 1.3), 170));
        }
    }
}

void pumpkin(image& img, double cx, double cy, double r, bool face) {
    const rgba body{240, 128, 24}, dark{150, 62, 10};
    img.fill_ellipse(cx + r * 0.12, cy + r * 0.18, r * 1.15, r * 0.9, rgba{0, 0, 0, 80});
    // Ribs from the outside in, with the centre last, so that nearer ribs cover farther ones. The
    // dark ellipse under each rib is 0.05 r larger and shows as the groove between them.
    const double offs[5] = {-0.55, 0.55, -0.28, 0.28, 0};
    for (double o : offs) {
        img.fill_ellipse(cx + o * r, cy, r * 0.55, r * 0.85, dark);
        img.fill_ellipse(cx + o * r, cy, r * 0.5, r * 0.8, o == 0 ? engine::shade(body, 1.1) : body);
    }
    img.fill_ellipse(cx - r * 0.25, cy - r * 0.35, r * 0.2, r * 0.28, rgba{255, 200, 120, 90});
    img.fill_polygon({{cx - r * 0.08, cy - r * 0.75}, {cx + r * 0.1, cy - r * 0.75}, {cx + r * 0.2, cy - r * 1.1},
                      {cx + r * 0.02, cy - r * 1.1}},
                     rgba{60, 110, 30});
    if (!face) return;
    const rgba glow{255, 226, 90};
    img.fill_polygon({{cx - r * 0.45, cy - r * 0.1}, {cx - r * 0.15, cy - r * 0.1}, {cx - r * 0.3, cy - r * 0.38}},
                     glow);
    img.fill_polygon({{cx + r * 0.45, cy - r * 0.1}, {cx + r * 0.15, cy - r * 0.1}, {cx + r * 0.3, cy - r * 0.38}},
                     glow);
    img.fill_polygon({{cx - r * 0.55, cy + r * 0.15}, {cx - r * 0.3, cy + r * 0.3}, {cx - r * 0.1, cy + r * 0.2},
                      {cx + r * 0.1, cy + r * 0.32}, {cx + r * 0.3, cy + r * 0.2}, {cx + r * 0.55, cy + r * 0.15},
                      {cx + r * 0.3, cy + r * 0.5}, {cx - r * 0.3, cy + r * 0.5}},
                     glow);
}

void bat(image& img, double cx, double cy, double s, rgba c) {
    // Outline in units of s, mirrored about x = 0 and built once, on the first call. At s = 100
    // the bat is 124 wide and 48 high.
    static const std::vector<pt> shape = {
        {0, -0.1},   {0.08, -0.22}, {0.12, -0.08}, {0.3, -0.2},  {0.5, -0.28}, {0.62, -0.1},
        {0.48, -0.02}, {0.42, 0.12}, {0.3, 0.02},  {0.2, 0.16},  {0.1, 0.06},  {0, 0.2},
        {-0.1, 0.06}, {-0.2, 0.16}, {-0.3, 0.02}, {-0.42, 0.12}, {-0.48, -0.02}, {-0.62, -0.1},
        {-0.5, -0.28}, {-0.3, -0.2}, {-0.12, -0.08}, {-0.08, -0.22}};
    img.fill_polygon(place(shape, cx, cy, s), c);
}

void crescent(image& img, double cx, double cy, double r, rgba c, rgba sky) {
    img.radial_gradient(cx, cy, r * 1.8, engine::with_alpha(c, 70), engine::with_alpha(c, 0));
    img.fill_circle(cx, cy, r, c);
    // The bite is painted, not cut out, so `sky` has to match what lies behind the moon. The disc
    // reaches 1.3 r to the right of cx and covers the glow there as well.
    img.fill_circle(cx + r * 0.45, cy - r * 0.2, r * 0.85, sky);
}

void ufo(image& img, double cx, double cy, double s) {
    // The beam comes first so that the saucer hides its upper end. It makes the drawing lopsided
    // about cy: 1.3 s below, but about 0.36 s above.
    img.fill_polygon({{cx - s * 0.25, cy + s * 0.1}, {cx + s * 0.25, cy + s * 0.1}, {cx + s * 0.6, cy + s * 1.3},
                      {cx - s * 0.6, cy + s * 1.3}},
                     rgba{160, 255, 140, 55});
    img.fill_ellipse(cx, cy - s * 0.12, s * 0.28, s * 0.24, rgba{150, 230, 255, 200});
    img.fill_ellipse(cx - s * 0.08, cy - s * 0.2, s * 0.08, s * 0.06, rgba{255, 255, 255, 180});
    img.fill_ellipse(cx, cy + s * 0.04, s * 0.62, s * 0.17, rgba{40, 44, 60});
    img.fill_ellipse(cx, cy + s * 0.02, s * 0.58, s * 0.14, rgba{170, 178, 196});
    img.fill_ellipse(cx, cy - s * 0.02, s * 0.5, s * 0.06, rgba{220, 226, 240});
    // Seven lights, yellow at odd steps and red at even ones; a negative odd i leaves remainder
    // -1, which still counts as true.
    for (int i = -3; i <= 3; ++i)
        img.fill_circle(cx + i * s * 0.15, cy + s * 0.07, s * 0.035, i % 2 ? rgba{255, 240, 90} : rgba{255, 90, 90});
}

void planet(image& img, double cx, double cy, double r, rgba c, rgba ring) {
    // The ring's far half passes behind the planet, its near half in front.
    const auto e = ellipse_pts(cx, cy, r * 1.7, r * 0.42, 18, 64);
    // With y pointing down, points 0 to 32 are the lower, near half and points 32 to 63 the upper,
    // far half; both lists hold point 32 so that they meet there. These indices depend on the 64
    // points requested above.
    const std::vector<pt> back(e.begin() + 32, e.end()), front(e.begin(), e.begin() + 33);
    const double w = std::max(2.0, r * 0.09);
    polyline(img, back, w, engine::shade(ring, 0.7));
    img.shaded_circle(cx, cy, r, c);
    polyline(img, front, w, ring);
}

void guitar(image& img, double cx, double cy, double s, double rot_deg, rgba body, rgba line) {
    // Maps a guitar lying along the y axis, head toward negative y, into the picture. The shadow
    // and highlight offsets are added after this turn, so they keep their direction on screen at
    // any angle.
    auto at = [&](double x, double y) {
        const pt q = turn(x * s, y * s, rot_deg);
        return pt{cx + q.x, cy + q.y};
    };
    const std::vector<pt> neck = {at(-0.05, -0.2), at(0.05, -0.2), at(0.05, -0.9), at(-0.05, -0.9)};
    const std::vector<pt> head = {at(-0.08, -0.9), at(0.08, -0.9), at(0.1, -1.12), at(-0.1, -1.12)};
    const pt lower = at(0, 0.2), upper = at(0, -0.12);
    img.fill_circle(lower.x + s * 0.03, lower.y + s * 0.04, s * 0.32, rgba{0, 0, 0, 90});
    // Both outline discs go down before both body discs. Painting one bout completely and then the
    // other would leave an outline running across the waist.
    img.fill_circle(lower.x, lower.y, s * 0.31, line);
    img.fill_circle(upper.x, upper.y, s * 0.24, line);
    img.fill_circle(lower.x, lower.y, s * 0.28, body);
    img.fill_circle(upper.x, upper.y, s * 0.21, body);
    img.fill_circle(lower.x - s * 0.08, lower.y - s * 0.08, s * 0.1, engine::with_alpha(engine::shade(body, 1.5), 90));
    outlined(img, neck, rgba{90, 55, 30}, line, std::max(1.0, s * 0.015));
    outlined(img, head, rgba{60, 40, 25}, line, std::max(1.0, s * 0.015));
    const pt hole = at(0, 0.02);
    img.fill_circle(hole.x, hole.y, s * 0.07, rgba{20, 12, 10});
    for (int i = -1; i <= 1; ++i) {
        const pt a = at(i * 0.02, -1.05), b = at(i * 0.02, 0.35);
        img.line(a.x, a.y, b.x, b.y, std::max(0.8, s * 0.006), rgba{230, 230, 230, 200});
    }
    const pt br0 = at(-0.1, 0.3), br1 = at(0.1, 0.3);
    img.line(br0.x, br0.y, br1.x, br1.y, std::max(1.0, s * 0.03), rgba{30, 20, 15});
}

void bolt(image& img, double cx, double cy, double s, rgba c) {
    const std::vector<pt> shape = {{0.1, -0.5}, {-0.25, 0.05}, {-0.02, 0.05}, {-0.12, 0.5},
                                   {0.25, -0.08}, {0.02, -0.08}, {0.14, -0.5}};
    embossed(img, place(shape, cx, cy, s), c, engine::shade(c, 0.45), std::max(1.0, s * 0.03), s * 0.04);
}

void note(image& img, double cx, double cy, double s, rgba c) {
    img.fill_polygon(ellipse_pts(cx - s * 0.12, cy + s * 0.32, s * 0.16, s * 0.11, 25, 24), c);
    img.line(cx + s * 0.02, cy + s * 0.3, cx + s * 0.02, cy - s * 0.45, std::max(1.0, s * 0.05), c);
    img.fill_polygon({{cx + s * 0.02, cy - s * 0.45}, {cx + s * 0.28, cy - s * 0.2}, {cx + s * 0.24, cy - s * 0.1},
                      {cx + s * 0.02, cy - s * 0.28}},
                     c);
}

void ghost(image& img, double cx, double cy, double s, rgba c) {
    std::vector<pt> v;
    const double r = s * 0.4;
    // The angles run from 180 to 360 degrees, which with y down is the upper half circle from left
    // to right. The outline then continues down the right side, back along the hem and up the left
    // side.
    for (int i = 0; i <= 16; ++i) {
        const double a = std::numbers::pi + std::numbers::pi * i / 16;
        v.push_back({cx + r * std::cos(a), cy - s * 0.05 + r * std::sin(a)});
    }
    v.push_back({cx + r, cy + s * 0.4});
    // The hem runs from right to left, alternating between 0.3 s and 0.4 s below cy. At s = 120, r
    // is 48 and the points are 16 apart, at offsets 40, 24, 8, -8, -24 and -40 from cx.
    for (int i = 0; i < 6; ++i) {
        const double x = cx + r - (i + 0.5) * (2 * r / 6);
        v.push_back({x, cy + s * (i % 2 ? 0.4 : 0.3)});
    }
    v.push_back({cx - r, cy + s * 0.4});
    img.fill_polygon(v, c);
    for (int e = -1; e <= 1; e += 2) {
        img.fill_ellipse(cx + e * s * 0.15, cy - s * 0.08, s * 0.1, s * 0.13, rgba{255, 255, 255});
        img.fill_circle(cx + e * s * 0.15 + s * 0.03, cy - s * 0.06, s * 0.05, rgba{30, 40, 200});
    }
}

void chomper(image& img, double cx, double cy, double r, double mouth_deg, double facing_deg, rgba c) {
    // The centre is the first point, so the closed polygon is a pie with a wedge missing. Angles
    // go counterclockwise because y subtracts the sine: facing 0 with a mouth of 60 sweeps from 30
    // to 330 degrees.
    std::vector<pt> v{{cx, cy}};
    for (int i = 0; i <= 40; ++i) {
        const double a = (facing_deg + mouth_deg / 2 + (360 - mouth_deg) * i / 40.0) * std::numbers::pi / 180;
        v.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    img.fill_polygon(v, c);
    const double ea = (facing_deg + 70) * std::numbers::pi / 180;
    img.fill_circle(cx + r * 0.5 * std::cos(ea), cy - r * 0.5 * std::sin(ea), r * 0.1, rgba{20, 20, 20});
}

void cloud(image& img, double cx, double cy, double s, rgba c) {
    const double parts[5][3] = {{-0.3, 0.05, 0.22}, {-0.08, -0.1, 0.3}, {0.2, -0.04, 0.26}, {0.38, 0.08, 0.18},
                                {0.0, 0.1, 0.25}};
    // Shadows for the whole cloud come before the first puff; drawn puff by puff, a shadow would
    // fall on the neighbour already painted. Each row of `parts` holds x offset, y offset and
    // radius in units of s.
    for (const auto& p : parts) img.fill_circle(cx + p[0] * s + s * 0.03, cy + p[1] * s + s * 0.04, p[2] * s,
                                                rgba{0, 0, 0, 25});
    for (const auto& p : parts) img.fill_circle(cx + p[0] * s, cy + p[1] * s, p[2] * s, c);
    img.fill_circle(cx - s * 0.14, cy - s * 0.18, s * 0.12, engine::with_alpha(rgba{255, 255, 255}, 120));
}

void balloon(image& img, double cx, double cy, double s, rgba c) {
    std::vector<pt> str;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        // The string sways by 0.06 s and hangs down to cy + 1.25 s. Its upper end at cy + 0.45 s
        // lies under the knot, which is painted later.
        str.push_back({cx + std::sin(t * 9) * s * 0.06, cy + s * 0.45 + t * s * 0.8});
    }
    polyline(img, str, std::max(1.0, s * 0.015), rgba{240, 240, 240, 200});
    img.fill_ellipse(cx + s * 0.04, cy + s * 0.05, s * 0.34, s * 0.44, rgba{0, 0, 0, 60});
    img.fill_ellipse(cx, cy, s * 0.34, s * 0.44, engine::shade(c, 0.7));
    img.fill_ellipse(cx - s * 0.02, cy - s * 0.02, s * 0.31, s * 0.41, c);
    img.fill_ellipse(cx - s * 0.12, cy - s * 0.17, s * 0.08, s * 0.13, rgba{255, 255, 255, 150});
    img.fill_polygon({{cx, cy + s * 0.42}, {cx + s * 0.06, cy + s * 0.5}, {cx - s * 0.06, cy + s * 0.5}},
                     engine::shade(c, 0.7));
}

void cherries(image& img, double cx, double cy, double s) {
    const rgba stem{60, 130, 40};
    // Both stems meet at the same top point and end 0.1 s inside their cherries, so the fruit,
    // drawn afterwards, hides the ends.
    polyline(img, {{cx - s * 0.22, cy + s * 0.12}, {cx - s * 0.05, cy - s * 0.2}, {cx + s * 0.05, cy - s * 0.42}},
             std::max(1.5, s * 0.04), stem);
    polyline(img, {{cx + s * 0.24, cy + s * 0.18}, {cx + s * 0.15, cy - s * 0.15}, {cx + s * 0.05, cy - s * 0.42}},
             std::max(1.5, s * 0.04), stem);
    leaf(img, cx + s * 0.2, cy - s * 0.42, s * 0.3, s * 0.14, -20, rgba{80, 170, 50});
    img.shaded_circle(cx - s * 0.22, cy + s * 0.22, s * 0.2, rgba{215, 20, 40});
    img.shaded_circle(cx + s * 0.24, cy + s * 0.28, s * 0.2, rgba{215, 20, 40});
}

void coin(image& img, double cx, double cy, double r) {
    img.fill_circle(cx + r * 0.12, cy + r * 0.15, r, rgba{0, 0, 0, 90});
    img.fill_circle(cx, cy, r, rgba{170, 110, 10});
    img.shaded_circle(cx, cy, r * 0.9, rgba{245, 190, 40});
    img.stroke_circle(cx, cy, r * 0.68, std::max(1.0, r * 0.08), rgba{190, 130, 20});
    img.fill_polygon(star(cx, cy, r * 0.45, r * 0.2, 5), rgba{255, 230, 120});
}

void mask(image& img, double cx, double cy, double s, rgba c, rgba trim) {
    std::vector<pt> v;
    for (int i = 0; i <= 30; ++i) {
        const double t = std::numbers::pi * i / 30;  // upper edge, left to right
        v.push_back({-0.5 * std::cos(t), -0.16 - 0.1 * std::sin(t * 2) * 0.5 - 0.05 * std::sin(t)});
    }
    for (int i = 0; i <= 30; ++i) {
        const double t = std::numbers::pi * i / 30;  // lower edge, right to left, dipping at the nose
        const double x = 0.5 * std::cos(t);
        // The exponential cuts a narrow notch for the nose: it is 1 at x = 0 and about 0.09 at x =
        // 0.2, which puts the edge at 0.10 in the middle and near 0.20 beside it. Smaller y is
        // higher on screen.
        v.push_back({x, 0.14 + 0.08 * std::sin(t) - 0.12 * std::exp(-x * x * 60)});
    }
    const auto placed = place(v, cx, cy, s);
    embossed(img, placed, c, trim, std::max(1.5, s * 0.025), s * 0.03);
    for (int e = -1; e <= 1; e += 2)
        img.fill_polygon(ellipse_pts(cx + e * s * 0.2, cy - s * 0.01, s * 0.12, s * 0.06, e * -12, 24), rgba{25, 10, 35});
    // Feathers.
    for (int i = 0; i < 3; ++i)
        leaf(img, cx - s * 0.42 - i * s * 0.05, cy - s * 0.35 - i * s * 0.04, s * 0.5, s * 0.14, 70 + i * 18,
             i == 1 ? trim : engine::shade(c, 1.25));
}

void sauropod(image& img, double cx, double cy, double s, rgba c, bool facing_left) {
    const double f = facing_left ? -1 : 1;
    // Mirrors x only, so the outline is written once, for an animal facing right. It is not
    // centred on cx: the tail reaches s behind it and the head 0.74 s ahead.
    auto P = [&](double x, double y) { return pt{cx + f * x * s, cy + y * s}; };
    // Tail, body, neck and head as one silhouette.
    std::vector<pt> v = {P(-1.0, 0.05), P(-0.6, -0.12), P(-0.3, -0.28), P(0.0, -0.32), P(0.25, -0.28),
                         P(0.38, -0.4), P(0.48, -0.7), P(0.55, -0.88), P(0.66, -0.92), P(0.74, -0.86),
                         P(0.7, -0.8),  P(0.6, -0.78), P(0.56, -0.6), P(0.5, -0.3),  P(0.42, -0.05),
                         P(0.35, 0.05), P(0.35, 0.32), P(0.25, 0.32), P(0.22, 0.08), P(-0.05, 0.08),
                         P(-0.1, 0.32), P(-0.2, 0.32), P(-0.22, 0.05), P(-0.5, 0.02)};
    img.fill_polygon(v, c);
    img.fill_circle(cx + f * 0.67 * s, cy - 0.88 * s, s * 0.015, rgba{255, 240, 200, 200});
}

void footprint(image& img, double cx, double cy, double s, double rot_deg, rgba c) {
    img.fill_polygon(ellipse_pts(cx, cy + s * 0.1, s * 0.2, s * 0.24, rot_deg, 24), c);
    for (int i = -1; i <= 1; ++i) {
        const pt q = turn(i * s * 0.2, -s * 0.25 + std::abs(i) * s * 0.06, rot_deg);
        // The toes fan out: each outer toe leans 22 degrees away from the middle one, on top of
        // the turn of the whole print.
        img.fill_polygon(ellipse_pts(cx + q.x, cy + q.y, s * 0.07, s * 0.16, rot_deg - i * 22, 16), c);
    }
}

void fern(image& img, double x, double y, double len, double rot_deg, rgba c) {
    const pt tip = turn(0, -len, rot_deg);
    img.line(x, y, x + tip.x, y + tip.y, std::max(1.5, len * 0.02), engine::shade(c, 0.7));
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        // Leaflets shorten toward the tip, from about 0.29 of `len` at t = 0.1 to 0.09 at t = 0.9.
        const double l = len * 0.32 * (1 - t * 0.8);
        for (int side = -1; side <= 1; side += 2) {
            const pt base = turn(0, -len * t, rot_deg);
            const pt mid = turn(side * l * 0.5, -len * t - l * 0.15, rot_deg);
            leaf(img, x + base.x + (mid.x - base.x), y + base.y + (mid.y - base.y), l, l * 0.35,
                 rot_deg + side * -(90 - 25), c);
        }
    }
}

void flower(image& img, double cx, double cy, double r, rgba petal, rgba centre) {
    for (int i = 0; i < 5; ++i) {
        const double a = 72.0 * i;
        const pt q = turn(0, -r * 0.55, a);
        // Each petal is a darker ellipse with a smaller light one on top, finished before the next
        // petal, so the dark rim separates it from the petal it overlaps. The centre disc comes
        // last and covers the place where they meet.
        img.fill_polygon(ellipse_pts(cx + q.x, cy + q.y, r * 0.32, r * 0.5, a, 24), engine::shade(petal, 0.75));
        img.fill_polygon(ellipse_pts(cx + q.x * 0.95, cy + q.y * 0.95, r * 0.28, r * 0.45, a, 24), petal);
    }
    img.shaded_circle(cx, cy, r * 0.25, centre);
}

void bulbs(image& img, double x, double y, double w, double h, double step, rgba on, rgba off) {
    int i = 0;
    auto bulb = [&](double bx, double by) {
        // The counter carries on from side to side, so lit and unlit bulbs keep alternating around
        // the corners. The total is 2 (nx + ny), an even number, so the last bulb also differs
        // from the first.
        const bool lit = (i++ % 2) == 0;
        if (lit) img.radial_gradient(bx, by, step * 0.45, engine::with_alpha(on, 120), engine::with_alpha(on, 0));
        img.fill_circle(bx, by, step * 0.18, rgba{40, 30, 20});
        img.shaded_circle(bx, by, step * 0.15, lit ? on : off);
    };
    // Whole bulbs per side, at least one, then spread evenly: a width of 320 with step 50 gives 6
    // bulbs 53.3 apart. `step` must be above zero.
    const int nx = std::max(1, static_cast<int>(w / step)), ny = std::max(1, static_cast<int>(h / step));
    for (int k = 0; k < nx; ++k) bulb(x + (k + 0.5) * w / nx, y);
    for (int k = 0; k < ny; ++k) bulb(x + w, y + (k + 0.5) * h / ny);
    for (int k = nx - 1; k >= 0; --k) bulb(x + (k + 0.5) * w / nx, y + h);
    for (int k = ny - 1; k >= 0; --k) bulb(x, y + (k + 0.5) * h / ny);
}

void peg(image& img, double cx, double cy, double r, rgba c) {
    // The fixed 1 added to the offset keeps a shadow visible beside very small pegs.
    img.fill_circle(cx + r * 0.35 + 1, cy + r * 0.5 + 1, r * 1.05, rgba{0, 0, 0, 110});
    img.fill_circle(cx, cy, r, engine::shade(c, 0.45));
    img.shaded_circle(cx, cy, r * 0.8, c);
    img.fill_circle(cx - r * 0.3, cy - r * 0.32, std::max(0.8, r * 0.28), rgba{255, 255, 255, 200});
}

void noise(image& img, double l, double t, double r, double b, double amount, std::uint32_t seed) {
    const px_span s = span_of(img, l, t, r, b);
    auto& px = img.pixels();
    const int W = img.width();
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            // Hashes pixel position and seed, with unsigned arithmetic wrapping by design, so the
            // grain repeats exactly from run to run. It depends on pixels and not drawing units,
            // so another image scale gives another grain.
            std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                              seed * 2246822519u;
            h = (h ^ (h >> 13)) * 1274126177u;
            h ^= h >> 16;
            // One signed step for red, green and blue alike, so brightness changes while alpha
            // stays as it was. With amount 10 it runs from -10 to 9.
            const int d = static_cast<int>((static_cast<int>(h & 255) - 128) * amount / 128.0);
            rgba& p = px[static_cast<std::size_t>(y) * W + x];
            p.r = static_cast<std::uint8_t>(std::clamp(p.r + d, 0, 255));
            p.g = static_cast<std::uint8_t>(std::clamp(p.g + d, 0, 255));
            p.b = static_cast<std::uint8_t>(std::clamp(p.b + d, 0, 255));
        }
}

void stripes(image& img, double l, double t, double r, double b, double period, double angle_deg, rgba c,
             double duty) {
    const px_span s = span_of(img, l, t, r, b);
    auto& px = img.pixels();
    const int W = img.width();
    const double k = img.scale();
    // These are the change in stripe phase for one pixel to the right and one pixel down. The
    // phase grows along angle_deg, so the bands lie across it: 0 degrees gives vertical stripes.
    const double a = angle_deg * std::numbers::pi / 180, ca = std::cos(a) / (k * period), sa = std::sin(a) / (k * period);
    const double edge = 1.0 / (k * period);  // one pixel in stripe units
    for (int y = s.y0; y < s.y1; ++y) {
        // The phase counts from the image's corner, not from (l, t), so adjoining areas painted
        // with the same values line up. It is recomputed for each row, which keeps the rounding
        // error of the repeated additions within one row.
        double u = (s.x0 + 0.5) * ca + (y + 0.5) * sa;
        for (int x = s.x0; x < s.x1; ++x, u += ca) {
            double f = u - std::floor(u);
            const double d = std::min(std::abs(f - duty), std::min(f, 1 - f));  // distance to an edge
            const bool in = f < duty;
            // Softens the edge over one pixel: d / edge is the distance in pixels. With a 20-pixel
            // period and duty 0.5, phase 0.49 is 0.2 of a pixel inside and gets coverage 0.7.
            const double cov = in ? std::min(1.0, 0.5 + d / edge) : std::max(0.0, 0.5 - d / edge);
            if (cov > 0) over(px[static_cast<std::size_t>(y) * W + x], c, cov);
        }
    }
}

namespace {
// The angle of (x, y) in turns (0..1 from the x axis), by a polynomial good to 1e-5 radians:
// a ray's edge 3000 pixels out moves by less than a twentieth of a pixel, at a fraction of the
// cost of atan2 on every pixel of a background.
double turns_of(double y, double x) {
    const double ax = std::abs(x), ay = std::abs(y);
    const double hi = std::max(ax, ay), lo = std::min(ax, ay);
    if (hi == 0) return 0;
    // The ratio stays within 0..1, the range the polynomial is used on. The three steps after it
    // undo the folding and depend on their order: swap the axes, mirror for negative x, then
    // negate for negative y. The result runs from -0.5 to 0.5; (-1, -1) gives about -0.375.
    const double z = lo / hi, z2 = z * z;
    double a = z * (0.99997726 + z2 * (-0.33262347 + z2 * (0.19354346 + z2 * (-0.11643287 +
                                                                          z2 * (0.05265332 + z2 * -0.01172120)))));
    if (ay > ax) a = std::numbers::pi / 2 - a;
    if (x < 0) a = std::numbers::pi - a;
    if (y < 0) a = -a;
    return a / (2 * std::numbers::pi);
}
}  // namespace

void radial_rays(image& img, double cx, double cy, double l, double t, double r, double b, int rays, rgba c,
                 double rot_deg) {
    const px_span s = span_of(img, l, t, r, b);
    auto& px = img.pixels();
    const int W = img.width();
    const double k = img.scale();
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const double dx = (x + 0.5) / k - cx, dy = (y + 0.5) / k - cy;
            double u = (turns_of(dy, dx) + rot_deg / 360.0) * rays;
            // Keeps the fraction, which also wraps negative angles. Because `rays` is an integer,
            // the jump from 0.5 to -0.5 turns is a whole number of rays and leaves no seam.
            u -= std::floor(u);
            const double dist = std::sqrt(dx * dx + dy * dy) * k;  // pixels from the centre
            // The width of one pixel in ray units at this distance: 12 rays at 100 pixels give 12
            // / 628 = 0.019. The minimum distance of 1 avoids dividing by zero at the centre,
            // where the narrow rays blend into a half tone.
            const double edge_u = rays / (2 * std::numbers::pi * std::max(1.0, dist));
            const double d = std::min(std::abs(u - 0.5), std::min(u, 1 - u));
            const double cov = u < 0.5 ? std::min(1.0, 0.5 + d / edge_u) : std::max(0.0, 0.5 - d / edge_u);
            if (cov > 0) over(px[static_cast<std::size_t>(y) * W + x], c, cov);
        }
}

void dots(image& img, double l, double t, double r, double b, double step, double rad, rgba c) {
    const px_span s = span_of(img, l, t, r, b);
    auto& px = img.pixels();
    const int W = img.width();
    const double k = img.scale();
    for (int y = s.y0; y < s.y1; ++y) {
        const double ry = (y + 0.5) / k;
        const int row = static_cast<int>(std::floor(ry / step));
        // Odd rows move half a step sideways: with step 20, the dots of row 1 sit at y = 30 and x
        // = 20, 40 and so on, counted from the image's corner.
        const double off = (row % 2) ? step / 2 : 0;
        const double dy = ry - (row + 0.5) * step;
        for (int x = s.x0; x < s.x1; ++x) {
            const double rx = (x + 0.5) / k - off;
            const double dx = rx - (std::floor(rx / step) + 0.5) * step;
            // Signed distance to the rim in pixels, negative inside. Just the dot of the pixel's
            // own cell is tested, so a radius above step / 2 would be cut off at the cell border.
            const double d = (std::sqrt(dx * dx + dy * dy) - rad) * k;
            const double cov = std::clamp(0.5 - d, 0.0, 1.0);
            if (cov > 0) over(px[static_cast<std::size_t>(y) * W + x], c, cov);
        }
    }
}

void tiles(image& img, double l, double t, double r, double b, double w, double h, double grout, rgba c) {
    const px_span s = span_of(img, l, t, r, b);
    auto& px = img.pixels();
    const int W = img.width();
    const double k = img.scale();
    for (int y = s.y0; y < s.y1; ++y) {
        // Measured from (l, t), unlike dots and stripes, so the tile pattern starts at the corner
        // of the area.
        const double ry = (y + 0.5) / k - t;
        const int row = static_cast<int>(std::floor(ry / h));
        const double fy = ry - row * h;
        const double off = (row % 2) ? w / 2 : 0;
        for (int x = s.x0; x < s.x1; ++x) {
            const double rx = (x + 0.5) / k - l + off;
            const double fx = rx - std::floor(rx / w) * w;
            const double d = std::min(std::min(fx, w - fx), std::min(fy, h - fy));
            // The joint is centred on the border between tiles, with half its width on each side.
            // For grout 4 at scale 1, a pixel 1.5 from the border is fully covered, one at 2 half
            // covered and one at 2.5 not at all.
            const double cov = std::clamp((grout / 2 - d) * k + 0.5, 0.0, 1.0);
            if (cov > 0) over(px[static_cast<std::size_t>(y) * W + x], c, cov);
        }
    }
}

void vignette(image& img, double l, double t, double r, double b, double strength) {
    const px_span s = span_of(img, l, t, r, b);
    auto& px = img.pixels();
    const int W = img.width();
    const double k = img.scale();
    const double cx = (l + r) / 2, cy = (t + b) / 2, hw = (r - l) / 2, hh = (b - t) / 2;
    for (int y = s.y0; y < s.y1; ++y) {
        const double ny = ((y + 0.5) / k - cy) / hh;
        for (int x = s.x0; x < s.x1; ++x) {
            const double nx = ((x + 0.5) / k - cx) / hw;
            // nx and ny are -1..1 across the area, so the middle keeps its colour up to a distance
            // of 0.45. At strength 1 a corner has sqrt(1.2) - 0.45 = 0.645 and keeps about 35% of
            // its brightness; the cap of 0.85 below leaves at least 15%.
            const double d = std::max(0.0, std::sqrt(nx * nx * 0.7 + ny * ny * 0.5) - 0.45);
            const double f = 1 - std::min(0.85, d * strength);
            rgba& p = px[static_cast<std::size_t>(y) * W + x];
            p.r = static_cast<std::uint8_t>(p.r * f);
            p.g = static_cast<std::uint8_t>(p.g * f);
            p.b = static_cast<std::uint8_t>(p.b * f);
        }
    }
}

void title_text(image& img, double x, double y, std::string_view text, std::string_view font, double size,
                rgba fill, rgba line, double outline, rgba shadow) {
    // The shadow uses the same outline width as the text, so both silhouettes match, and its
    // offset grows with the size: 5 right and 7 down at size 100.
    img.text(x + size * 0.05, y + size * 0.07, text, font, size, shadow, 1, 1, outline, shadow);
    img.text(x, y, text, font, size, fill, 1, 1, outline, line);
}

}  // namespace tables::kit
