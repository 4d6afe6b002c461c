#include "tables/background_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "engine/resources.h"
#include "engine/room.h"
#include "tables/art_kit.h"
#include "tables/background_scene.h"
#include "tables/lamp_art.h"

namespace tables {

using engine::image;
using engine::pt;
using engine::rgba;
using engine::rgb;
using engine::shade;
using engine::with_alpha;
using namespace kit;

namespace {

constexpr std::string_view title_font = "fondo_titulo";
[[maybe_unused]] const engine::font_registrar title_font_reg{engine::font_def{std::string(title_font),
                                                                              "DejaVuSans-Bold.ttf", 120}};

struct theme;
struct ctx {
    image& img;
    const scene& sc;
    const theme& th;
    dice d;
    double W, H;
    box F;      // field
    box title;  // where the title stands
};

struct theme {
    std::string_view sprite, room, title, subtitle;
    rgba back_top, back_bottom;
    rgba field_top, field_bottom;
    rgba frame, trim;
    rgba pin, socket, lane;
    rgba title_fill, title_line;
    rgba panel, panel_edge, label;
    void (*backdrop)(ctx&);
    void (*field)(ctx&);
    void (*emblem)(ctx&, double cx, double cy, double s);  // beside the title
    void (*plate)(ctx&, const box&) = nullptr;            // over the lamps' plate
};

// ---- placement helpers -------------------------------------------------------------------

// True when a circle of radius r at (x, y) keeps clear of every piece of play (so a motif there
// never reads as a pin or a hole).
bool clear_of_pieces(const scene& sc, double x, double y, double r) {
    auto near = [&](const std::vector<piece>& v, double pad) {
        for (const piece& p : v) {
            const box& b = p.bounds;
            if (x + r + pad > b.left && x - r - pad < b.right && y + r + pad > b.top && y - r - pad < b.bottom)
                return true;
        }
        return false;
    };
    return !near(sc.pins, 14) && !near(sc.holes, 20) && !near(sc.stoppers, 10) && !near(sc.controls, 20) &&
           !near(sc.lamps, 10);
}

// Scatter motifs over a box where they keep clear of the pieces.
template <class F>
void scatter(ctx& c, const box& area, int count, double r, F&& draw, bool avoid = true) {
    int placed = 0;
    for (int tries = 0; tries < count * 12 && placed < count; ++tries) {
        const double x = c.d.range(area.left + r, area.right - r), y = c.d.range(area.top + r, area.bottom - r);
        if (avoid && !clear_of_pieces(c.sc, x, y, r)) continue;
        if (avoid && x + r > c.title.left && x - r < c.title.right && y + r > c.title.top && y - r < c.title.bottom)
            continue;
        draw(x, y);
        ++placed;
    }
}

// The margins of the room outside the field frame, where the backdrop shows.
std::vector<box> margins(const ctx& c) {
    const box& F = c.F;
    std::vector<box> v;
    const double m = 26;
    if (F.left - m > 20) v.push_back({0, 0, F.left - m, c.H});
    const double right = c.sc.lane.empty() ? F.right : c.sc.lane.right;
    if (c.W - right - m > 20) v.push_back({right + m, 0, c.W, c.H});
    if (F.top - m > 20) v.push_back({0, 0, c.W, F.top - m});
    if (c.H - F.bottom - m > 20) v.push_back({0, F.bottom + m, c.W, c.H});
    return v;
}

struct band {
    double top = 0, bottom = 0;
    double height() const { return bottom - top; }
};

// The clear horizontal band of the field where the title stands: the tallest gap between the
// pieces, preferring the top of the table.
bool band_clear(const ctx& c, band b) {
    auto hits = [&](const std::vector<piece>& v) {
        for (const piece& p : v)
            if (p.bounds.right > c.F.left && p.bounds.left < c.F.right && p.bounds.bottom > b.top &&
                p.bounds.top < b.bottom)
                return true;
        return false;
    };
    return !hits(c.sc.pins) && !hits(c.sc.holes) && !hits(c.sc.stoppers) && !hits(c.sc.lamps) &&
           !hits(c.sc.controls);
}

band title_band(const ctx& c) {
    const box& F = c.F;
    // The title stands just under the ceiling; the lamps and the machine's own displays take the
    // band below it (on Poker a small title over the hand text, the card board below them).
    const bool poker = c.sc.room == "Pinball_Poker";
    const double top = F.top + 8, height = poker ? 70 : 180;
    if (band_clear(c, {top, top + height})) return {top, top + height};
    std::vector<std::pair<double, double>> spans;
    auto add = [&](const std::vector<piece>& v, double pad) {
        for (const piece& p : v)
            if (p.bounds.right > F.left && p.bounds.left < F.right)
                spans.push_back({p.bounds.top - pad, p.bounds.bottom + pad});
    };
    add(c.sc.pins, 16);
    add(c.sc.holes, 16);
    add(c.sc.stoppers, 10);
    add(c.sc.lamps, 10);
    add(c.sc.controls, 10);
    for (const piece& w : c.sc.walls)  // walls across the field, not the side walls
        if (w.bounds.width() > 120 && w.bounds.right > F.left && w.bounds.left < F.right &&
            w.bounds.top > F.top + 10)
            spans.push_back({w.bounds.top - 10, w.bounds.bottom + 10});
    std::sort(spans.begin(), spans.end());
    band best{F.top, F.top};
    double cursor = F.top + 10;
    auto consider = [&](double a, double b) {
        const band g{a, b};
        // A gap near the top wins over a slightly taller one lower down.
        const double score = g.height() - (a - F.top) * 0.04;
        const double best_score = best.height() - (best.top - F.top) * 0.04;
        if (g.height() > 90 && score > best_score) best = g;
    };
    for (const auto& s : spans) {
        if (s.first > cursor) consider(cursor, std::min(s.first, F.bottom));
        cursor = std::max(cursor, s.second);
    }
    if (F.bottom - 10 > cursor) consider(cursor, F.bottom - 10);
    if (best.height() < 90) best = {F.top + 10, F.top + 150};
    return best;
}

// ---- common layers -------------------------------------------------------------------------

void paint_plates(ctx& c);

void paint_field(ctx& c) {
    const theme& t = c.th;
    const box& F = c.F;
    const double fw = 18;  // frame width
    c.img.fill_round_rect(F.left - fw + 10, F.top - fw + 14, F.width() + 2 * fw, F.height() + 2 * fw, 40,
                          rgba{0, 0, 0, 130});
    c.img.vertical_gradient(F.left, F.top, F.width(), F.height(), t.field_top, t.field_bottom);
    if (t.field) t.field(c);
    paint_plates(c);
    // Soft inner shadow along the frame.
    for (int i = 0; i < 5; ++i)
        c.img.stroke_round_rect(F.left + i * 4, F.top + i * 4, F.width() - i * 8, F.height() - i * 8, 22, 4,
                                rgba{0, 0, 0, static_cast<std::uint8_t>(70 - i * 13)});
    c.img.stroke_round_rect(F.left - fw, F.top - fw, F.width() + 2 * fw, F.height() + 2 * fw, 38, fw, t.frame);
    c.img.stroke_round_rect(F.left - fw, F.top - fw, F.width() + 2 * fw, F.height() + 2 * fw, 38, 3,
                            shade(t.frame, 1.6));
    c.img.stroke_round_rect(F.left - 4, F.top - 4, F.width() + 8, F.height() + 8, 22, 4, t.trim);
}

// The lane-top corner's two long faces, as lines: the face toward the field and the one behind.
struct face {
    pt a, b;
    bool ok = false;
    double x_at(double y) const {
        if (std::abs(b.y - a.y) < 1e-9) return a.x;
        return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    }
    double y_at(double x) const {
        if (std::abs(b.x - a.x) < 1e-9) return a.y;
        return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    }
};
std::pair<face, face> corner_faces(const scene& sc) {
    const piece* best = nullptr;
    for (const piece& p : sc.corners)
        if (p.object == "esquina" && !p.circle && (!best || p.bounds.right > best->bounds.right)) best = &p;
    if (!best) return {};
    // Order the corners by x - y: the two lowest make the field-side face, the two highest the back.
    std::array<pt, 4> q = best->quad;
    std::sort(q.begin(), q.end(), [](pt u, pt v) { return u.x - u.y < v.x - v.y; });
    return {face{q[0], q[1], true}, face{q[2], q[3], true}};
}

// The band between the title and the first pins, where the lamps and the machine's displays stand.
box plate_box(const ctx& c) {
    const box& F = c.F;
    double first = F.bottom;
    for (const auto* v : {&c.sc.pins, &c.sc.holes, &c.sc.stoppers})
        for (const piece& p : *v)
            if (p.bounds.right < F.right - 60) first = std::min(first, p.bounds.top);
    return {F.left + 22, c.title.bottom + 6, F.right - 22, first - 46};
}

// The band under the title that the lamps and the machine's displays stand on, and the triangle
// behind the lane-top corner: plates in the field's own colours, so they read as one cabinet.
void paint_plates(ctx& c) {
    const theme& t = c.th;
    const box& F = c.F;
    const auto [inner, outer] = corner_faces(c.sc);
    const box pb = plate_box(c);
    const double top = pb.top, bottom = pb.bottom;
    const double left = pb.left;
    // Light tables get a tinted plate, dark ones a deeper shade of the field.
    const bool light = t.field_top.r + t.field_top.g + t.field_top.b > 540;
    const rgba plate = light ? with_alpha(engine::mix(t.field_top, t.trim, 0.3), 150)
                             : with_alpha(shade(t.field_top, 0.62), 170);
    const rgba edge = with_alpha(t.trim, 210);
    if (bottom - top > 150) {
        std::vector<pt> v;
        for (double y = top; y <= bottom + 0.5; y += 12) {
            double x = F.right - 22;
            if (inner.ok) x = std::min(x, inner.x_at(y) - 30);
            v.push_back({x, std::min(y, bottom)});
        }
        v.push_back({left, bottom});
        v.push_back({left, top});
        c.img.fill_polygon(v, plate);
        std::vector<pt> gloss;
        for (const pt& q : v) gloss.push_back({q.x, std::min(q.y, top + (bottom - top) * 0.3)});
        c.img.fill_polygon(gloss, rgba{255, 255, 255, 16});
        polyline(c.img, v, 7, rgba{0, 0, 0, 90}, true);
        polyline(c.img, v, 4, edge, true);
        std::vector<pt> in = v;
        for (pt& q : in) {
            q.x += q.x < F.cx() ? 10 : -10;
            q.y += q.y < (top + bottom) / 2 ? 10 : -10;
        }
        polyline(c.img, in, 1.5, with_alpha(t.trim, 90), true);
        if (t.plate) t.plate(c, pb);
    }
    if (outer.ok) {
        const double R = c.sc.lane.empty() ? F.right : c.sc.lane.right;
        const pt A{outer.x_at(F.top), F.top}, B{R, F.top}, C{R, outer.y_at(R)};
        if (C.y > B.y + 40 && A.x < B.x - 40) {
            c.img.fill_polygon({A, B, C}, shade(t.panel, 1.1));
            for (double f = 0.25; f < 0.8; f += 0.25)  // a few lines parallel to the corner
                c.img.line(A.x + (B.x - A.x) * f, B.y, B.x, C.y - (C.y - B.y) * (1 - f), 2, with_alpha(t.trim, 70));
            polyline(c.img, {A, B, C}, 3, edge, true);
            const pt m{(A.x + 2 * B.x) / 3, (2 * B.y + C.y) / 3};
            c.img.fill_polygon(star(m.x, m.y, 26, 11, 5), with_alpha(t.trim, 200));
        }
    }
}

void paint_lane(ctx& c) {
    const box& L = c.sc.lane;
    if (L.empty()) return;
    const theme& t = c.th;
    c.img.vertical_gradient(L.left, L.top, L.width(), L.height(), shade(t.lane, 1.2), shade(t.lane, 0.7));
    // Chevrons that point the way up.
    const double cx = L.cx();
    for (double y = L.top + 160; y < L.bottom - 420; y += 130) {
        const double w = std::min(44.0, L.width() * 0.3);
        polyline(c.img, {{cx - w, y + 30}, {cx, y}, {cx + w, y + 30}}, 8, with_alpha(t.trim, 110));
    }
    c.img.stroke_round_rect(L.left - 16, L.top - 16, L.width() + 32, L.height() + 32, 24, 16, t.frame);
    c.img.stroke_round_rect(L.left - 4, L.top - 4, L.width() + 8, L.height() + 8, 14, 4, t.trim);
}

void paint_pieces(ctx& c) {
    const theme& t = c.th;
    image& img = c.img;
    auto quad_of = [](const piece& p) { return std::vector<pt>(p.quad.begin(), p.quad.end()); };
    auto shifted = [](std::vector<pt> v, double dx, double dy) {
        for (pt& p : v) {
            p.x += dx;
            p.y += dy;
        }
        return v;
    };
    // Walls and corners: the pieces draw themselves on top; the art gives them a body and a shadow.
    for (const auto* list : {&c.sc.walls, &c.sc.corners}) {
        for (const piece& p : *list) {
            if (p.circle) continue;
            const auto q = quad_of(p);
            img.fill_polygon(shifted(q, 7, 9), rgba{0, 0, 0, 90});
            img.fill_polygon(q, t.frame);
            polyline(img, q, 2.5, shade(t.frame, 1.6), true);
        }
    }
    for (const piece& p : c.sc.gates) {
        if (p.circle) continue;
        const auto q = quad_of(p);
        img.fill_polygon(shifted(q, 5, 7), rgba{0, 0, 0, 80});
        img.fill_polygon(q, with_alpha(t.trim, 200));
    }
    // Stoppers: a glowing rail under each catch row.
    for (const piece& p : c.sc.stoppers) {
        const box& b = p.bounds;
        if (p.angle == 0 || p.circle) {
            img.fill_round_rect(b.left - 6, b.top - 6, b.width() + 12, b.height() + 12, 8, with_alpha(t.socket, 70));
        } else {
            // a sloping rail glows along its own slope
            const auto q = quad_of(p);
            img.fill_polygon(q, with_alpha(t.socket, 70));
            polyline(img, q, 12, with_alpha(t.socket, 70), true);
        }
        if (!p.circle) {
            const auto q = quad_of(p);
            img.fill_polygon(q, with_alpha(shade(t.trim, 0.8), 190));
            polyline(img, q, 2, with_alpha(shade(t.trim, 1.5), 220), true);
        }
    }
    // Holes: a dark well with a bright ring, under the hole's own picture.
    for (const piece& h : c.sc.holes) {
        const double cx = h.circle ? h.cx : h.bounds.cx(), cy = h.circle ? h.cy : h.bounds.cy();
        const double r = h.circle ? h.r : std::min(h.bounds.width(), h.bounds.height()) / 2;
        img.fill_circle(cx + 6, cy + 8, r + 12, rgba{0, 0, 0, 100});
        img.radial_gradient(cx, cy, r + 26, with_alpha(t.socket, 90), with_alpha(t.socket, 0));
        img.fill_circle(cx, cy, r + 9, shade(t.socket, 0.45));
        img.stroke_circle(cx, cy, r + 6, 5, t.socket);
        img.fill_circle(cx, cy, r + 2, rgba{0, 0, 0, 150});
        img.stroke_circle(cx - 1, cy - 1, r + 8, 1.5, with_alpha(rgba{255, 255, 255}, 120));
    }
    // Pins: the ball meets them where they are painted.
    for (const piece& p : c.sc.pins) {
        const double cx = p.circle ? p.cx : p.bounds.cx(), cy = p.circle ? p.cy : p.bounds.cy();
        const double r = p.circle ? p.r : std::min(p.bounds.width(), p.bounds.height()) / 2;
        peg(img, cx, cy, std::max(r, 2.0), t.pin);
    }
}

// The console under the field: one panel across the strip of the buttons and counters, with a
// recessed, labelled window behind each counter.
void paint_console(ctx& c) {
    const engine::room_def* def = engine::find_room(c.sc.room);
    if (!def) return;
    const theme& t = c.th;
    box area{1e9, 1e9, -1e9, -1e9};
    struct counter {
        box b;
        const char* label;
    };
    std::vector<counter> counters;
    for (const engine::placed_instance& pi : def->instances) {
        const std::string_view o = pi.object;
        if (o != "botones" && o != "puntajes" && o != "deco_01" && o != "deco_08") continue;
        const piece p = shape_of(pi);
        // A piece whose picture is not known yet gets the size it is laid out for.
        box b = p.bounds;
        if (b.empty() || !p.known_shape) {
            const double hw = o == "puntajes" ? 135 : o == "botones" ? 120 : 42;
            const double hh = o == "puntajes" ? 40 : o == "botones" ? 55 : 36;
            b = {pi.x - hw, pi.y - hh, pi.x + hw, pi.y + hh};
        }
        area = {std::min(area.left, b.left), std::min(area.top, b.top), std::max(area.right, b.right),
                std::max(area.bottom, b.bottom)};
        if (o == "puntajes") {
            // The digits stand right-aligned at the counter's anchor, at most 204 px wide.
            b = {pi.x - 216, pi.y - 42, pi.x + 12, pi.y + 42};
            area = {std::min(area.left, b.left), std::min(area.top, b.top), std::max(area.right, b.right),
                    std::max(area.bottom, b.bottom)};
            double idd = 0;
            for (const auto& [k, v] : pi.fields)
                if (k == "idd" && std::holds_alternative<double>(v)) idd = std::get<double>(v);
            const char* label = idd == 1 ? "PREMIO" : idd == 2 ? "APUESTA" : idd == 3 ? "SALDO" : "";
            counters.push_back({b, label});
        }
    }
    if (area.empty()) return;
    const double left = c.F.left - 10, right = c.sc.lane.empty() ? c.F.right + 10 : c.sc.lane.left - 22;
    const double top = std::max(c.F.bottom + 26, area.top - 64), bottom = std::min(c.H - 6, area.bottom + 22);
    bevel_panel(c.img, left, top, right - left, bottom - top, 28, t.panel, t.panel_edge, 9);
    // Rivets in the corners.
    for (const pt& q : {pt{left + 26, top + 26}, pt{right - 26, top + 26}, pt{left + 26, bottom - 26},
                        pt{right - 26, bottom - 26}})
        c.img.shaded_circle(q.x, q.y, 8, shade(t.panel_edge, 1.2));
    for (const counter& k : counters) {
        const box& b = k.b;
        c.img.fill_round_rect(b.left - 8, b.top - 8, b.width() + 16, b.height() + 16, 14, shade(t.panel_edge, 0.8));
        c.img.fill_round_rect(b.left - 3, b.top - 3, b.width() + 6, b.height() + 6, 11, rgba{8, 6, 10});
        c.img.vertical_gradient(b.left, b.top, b.width(), b.height() * 0.45, rgba{255, 255, 255, 22},
                                rgba{255, 255, 255, 0});
        if (*k.label)
            c.img.text(b.cx(), b.top - 30, k.label, title_font, std::max(30.0, legible_size(c.W, c.H) + 2), t.label,
                       1, 1, 3, rgba{0, 0, 0, 200});
    }
}

// Width of a text in room pixels (an estimate when no text rasteriser is present).
double text_width(const image& img, std::string_view text, double size) {
    if (engine::text_rasterizer* r = engine::get_text_rasterizer()) {
        const image t = r->render(text, title_font, size * img.scale(), rgba{255, 255, 255});
        return t.width() / img.scale();
    }
    std::size_t chars = 0;
    for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
    return 0.74 * size * static_cast<double>(chars);
}

void paint_title(ctx& c) {
    const theme& t = c.th;
    const band b{c.title.top, c.title.bottom};
    // Left of the lane-top corner, which crosses the band under the ceiling.
    double left = c.F.left + 14, right = c.F.right - 14;
    if (const face inner = corner_faces(c.sc).first; inner.ok)
        right = std::min(right, inner.x_at(b.top + b.height() * 0.2) - 26);
    const double cx = (left + right) / 2;
    const bool sub = !t.subtitle.empty();
    // The largest title that fits with its two emblems beside it.
    double size = std::min(150.0, b.height() * (sub ? 0.6 : 0.7));
    auto emblem_for = [&](double sz) { return t.emblem ? std::min(b.height() * 0.62, sz * 1.0) : 0.0; };
    double w = text_width(c.img, t.title, size);
    for (int i = 0; i < 12 && w + 2 * emblem_for(size) * 1.2 > right - left; ++i) {
        size *= 0.92;
        w = text_width(c.img, t.title, size);
    }
    const double cy = (b.top + b.bottom) / 2 - (sub ? size * 0.26 : 0);
    if (t.emblem) {
        const double e = emblem_for(size);
        const double half = w / 2 + e * 0.62;
        t.emblem(c, cx - half, cy, e);
        t.emblem(c, cx + half, cy, e);
    }
    title_text(c.img, cx, cy, t.title, title_font, size, t.title_fill, t.title_line, std::max(3.0, size * 0.06),
               rgba{0, 0, 0, 150});
    if (sub)
        title_text(c.img, cx, cy + size * 0.74, t.subtitle, title_font, size * 0.36, shade(t.title_fill, 1.1),
                   t.title_line, 3, rgba{0, 0, 0, 130});
}

// ---- themes ----------------------------------------------------------------------------------

void vines(ctx& c, const box& m, rgba stem, rgba leafc) {
    if (m.width() < 30) return;
    for (double x = m.left + m.width() * 0.3; x < m.right; x += std::max(60.0, m.width() * 0.6)) {
        std::vector<pt> v;
        for (double y = m.top; y <= m.bottom; y += 20) v.push_back({x + std::sin(y / 90 + x) * m.width() * 0.2, y});
        polyline(c.img, v, 7, stem);
        for (std::size_t i = 3; i < v.size(); i += 5)
            leaf(c.img, v[i].x + ((i / 5) % 2 ? 22 : -22), v[i].y, 60, 26, (i / 5) % 2 ? -30 : 210, leafc);
    }
}

void monkey_face(ctx& c, double cx, double cy, double s) {
    image& im = c.img;
    const rgba fur{110, 62, 28}, skin{236, 196, 150}, dark{50, 28, 12};
    im.fill_circle(cx + s * 0.05, cy + s * 0.06, s * 0.46, rgba{0, 0, 0, 90});
    for (int e = -1; e <= 1; e += 2) {
        im.fill_circle(cx + e * s * 0.42, cy - s * 0.02, s * 0.16, dark);
        im.fill_circle(cx + e * s * 0.42, cy - s * 0.02, s * 0.13, fur);
        im.fill_circle(cx + e * s * 0.42, cy - s * 0.02, s * 0.08, skin);
    }
    im.fill_circle(cx, cy, s * 0.42, dark);
    im.shaded_circle(cx, cy, s * 0.39, fur);
    im.fill_ellipse(cx, cy + s * 0.1, s * 0.3, s * 0.24, skin);
    im.fill_ellipse(cx - s * 0.13, cy - s * 0.08, s * 0.12, s * 0.13, skin);
    im.fill_ellipse(cx + s * 0.13, cy - s * 0.08, s * 0.12, s * 0.13, skin);
    for (int e = -1; e <= 1; e += 2) {
        im.fill_circle(cx + e * s * 0.12, cy - s * 0.07, s * 0.05, dark);
        im.fill_circle(cx + e * s * 0.12 - s * 0.015, cy - s * 0.09, s * 0.015, rgba{255, 255, 255});
    }
    im.fill_circle(cx - s * 0.04, cy + s * 0.06, s * 0.02, dark);
    im.fill_circle(cx + s * 0.04, cy + s * 0.06, s * 0.02, dark);
    std::vector<pt> smile;
    for (int i = 0; i <= 10; ++i) {
        const double a = 3.14159 * (0.15 + 0.7 * i / 10.0);
        smile.push_back({cx + std::cos(a) * s * 0.16, cy + s * 0.12 + std::sin(a) * s * 0.1});
    }
    polyline(im, smile, std::max(1.5, s * 0.025), dark);
}

void monkey_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 96, 0, rgba{0, 0, 0, 40}, 0.08);
    noise(c.img, 0, 0, c.W, c.H, 10, 1);
    for (const box& m : margins(c)) {
        if (m.height() > m.width()) vines(c, m, rgb(70, 100, 30), rgb(60, 140, 40));
        else scatter(c, m, static_cast<int>(m.width() / 160), 40, [&](double x, double y) {
            banana(c.img, x, y, 70, c.d.range(-40, 40));
        }, false);
    }
}
void monkey_field(ctx& c) {
    const box& F = c.F;
    scatter(c, F, 26, 70, [&](double x, double y) {
        leaf(c.img, x, y, 150, 60, c.d.range(0, 360), rgba{70, 120, 40, 60});
    }, false);
    vignette(c.img, F.left, F.top, F.right, F.bottom, 0.9);
}

void jungle_back(ctx& c) {
    noise(c.img, 0, 0, c.W, c.H, 8, 2);
    for (const box& m : margins(c)) {
        const int n = static_cast<int>((m.width() * m.height()) / 9000) + 2;
        scatter(c, m, n, 30, [&](double x, double y) {
            const rgba g[3] = {rgb(30, 120, 40), rgb(60, 160, 50), rgb(20, 90, 35)};
            leaf(c.img, x, y, c.d.range(90, 170), c.d.range(40, 70), c.d.range(0, 360), g[c.d.below(3)]);
        }, false);
        scatter(c, m, n / 4 + 1, 30, [&](double x, double y) {
            flower(c.img, x, y, 26, c.d.below(2) ? rgb(255, 80, 140) : rgb(255, 160, 40), rgb(255, 230, 80));
        }, false);
    }
}
void jungle_field(ctx& c) {
    const box& F = c.F;
    stripes(c.img, F.left, F.top, F.right, F.bottom, 220, 60, rgba{255, 255, 200, 14}, 0.35);
    scatter(c, F, 30, 80, [&](double x, double y) {
        leaf(c.img, x, y, c.d.range(140, 220), c.d.range(60, 90), c.d.range(0, 360), rgba{120, 220, 90, 40});
    }, false);
    scatter(c, F, 8, 30, [&](double x, double y) {
        flower(c.img, x, y, 22, rgba{255, 100, 160, 110}, rgba{255, 230, 90, 130});
    });
    vignette(c.img, F.left, F.top, F.right, F.bottom, 1.0);
}
void parrot_leaf(ctx& c, double cx, double cy, double s) {
    leaf(c.img, cx - s * 0.1, cy, s * 0.9, s * 0.4, 60, rgb(60, 170, 50));
    leaf(c.img, cx + s * 0.1, cy, s * 0.9, s * 0.4, 120, rgb(40, 140, 45));
    flower(c.img, cx, cy, s * 0.3, rgb(255, 90, 150), rgb(255, 230, 90));
}

void slot_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 90, 45, rgba{255, 200, 60, 28}, 0.06);
    stripes(c.img, 0, 0, c.W, c.H, 90, -45, rgba{255, 200, 60, 28}, 0.06);
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 150), 28,
                [&](double x, double y) { coin(c.img, x, y, 26); }, false);
}
void slot_field(ctx& c) {
    const box& F = c.F;
    c.img.radial_gradient(F.cx(), F.cy(), F.height() * 0.55, rgba{200, 30, 40, 70}, rgba{200, 30, 40, 0});
    scatter(c, F, 14, 70, [&](double x, double y) {
        c.img.text(x, y, "7", title_font, 150, rgba{255, 200, 60, 34}, 1, 1);
    }, false);
    bulbs(c.img, F.left + 8, F.top + 8, F.width() - 16, F.height() - 16, 64, rgb(255, 230, 120), rgb(140, 90, 40));
}
void slot_emblem(ctx& c, double cx, double cy, double s) { cherries(c.img, cx, cy, s * 0.9); }

void circus_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 120, 0, rgba{255, 245, 235, 255}, 0.5);
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 170) + 1, 40, [&](double x, double y) {
            const rgba cols[4] = {rgb(255, 60, 60), rgb(60, 140, 255), rgb(255, 210, 40), rgb(80, 200, 90)};
            balloon(c.img, x, y, 80, cols[c.d.below(4)]);
        }, false);
}
void circus_field(ctx& c) {
    const box& F = c.F;
    radial_rays(c.img, F.cx(), F.top - 200, F.left, F.top, F.right, F.bottom, 28, rgba{235, 60, 60, 38});
    scatter(c, F, 16, 30, [&](double x, double y) {
        const rgba cols[3] = {rgba{255, 200, 40, 120}, rgba{80, 150, 255, 110}, rgba{255, 90, 90, 110}};
        c.img.fill_polygon(star(x, y, 26, 11, 5, c.d.range(0, 70)), cols[c.d.below(3)]);
    });
    bulbs(c.img, F.left + 8, F.top + 8, F.width() - 16, F.height() - 16, 70, rgb(255, 240, 150), rgb(180, 60, 60));
}
void clown(ctx& c, double cx, double cy, double s) {
    image& im = c.img;
    for (int e = -1; e <= 1; e += 2)
        for (int i = 0; i < 3; ++i)
            im.fill_circle(cx + e * s * (0.36 + i * 0.04), cy - s * 0.2 + i * s * 0.13, s * 0.13, rgb(255, 120, 20));
    im.fill_circle(cx + s * 0.04, cy + s * 0.05, s * 0.38, rgba{0, 0, 0, 80});
    im.fill_circle(cx, cy, s * 0.38, rgb(120, 40, 40));
    im.shaded_circle(cx, cy, s * 0.36, rgb(255, 250, 240));
    im.fill_polygon({{cx - s * 0.22, cy - s * 0.33}, {cx + s * 0.22, cy - s * 0.33}, {cx, cy - s * 0.7}},
                    rgb(60, 120, 255));
    im.fill_circle(cx, cy - s * 0.72, s * 0.06, rgb(255, 220, 40));
    for (int e = -1; e <= 1; e += 2) {
        im.fill_polygon(star(cx + e * s * 0.14, cy - s * 0.08, s * 0.09, s * 0.04, 4), rgb(60, 120, 255));
        im.fill_circle(cx + e * s * 0.14, cy - s * 0.08, s * 0.035, rgb(20, 20, 40));
    }
    im.shaded_circle(cx, cy + s * 0.04, s * 0.09, rgb(235, 20, 30));
    std::vector<pt> smile;
    for (int i = 0; i <= 12; ++i) {
        const double a = 3.14159 * (0.1 + 0.8 * i / 12.0);
        smile.push_back({cx + std::cos(a) * s * 0.22, cy + s * 0.1 + std::sin(a) * s * 0.14});
    }
    polyline(im, smile, std::max(2.0, s * 0.05), rgb(220, 20, 40));
}

void cobweb(ctx& c, double x, double y, double s, int sx, int sy) {
    const rgba silk{230, 230, 255, 90};
    std::vector<pt> ends;
    for (int i = 0; i <= 5; ++i) {
        const double a = 3.14159 / 2 * i / 5;
        ends.push_back({x + sx * std::cos(a) * s, y + sy * std::sin(a) * s});
        c.img.line(x, y, ends.back().x, ends.back().y, 2, silk);
    }
    for (int ring = 1; ring <= 4; ++ring) {
        std::vector<pt> r;
        for (const pt& e : ends) r.push_back({x + (e.x - x) * ring / 4.5, y + (e.y - y) * ring / 4.5});
        polyline(c.img, r, 1.6, silk);
    }
}
void halloween_back(ctx& c) {
    scatter(c, {0, 0, c.W, c.H}, 120, 3, [&](double x, double y) {
        c.img.fill_circle(x, y, c.d.range(1, 3), rgba{255, 255, 220, 160});
    }, false);
    for (const box& m : margins(c)) {
        if (m.height() > m.width()) {
            scatter(c, m, static_cast<int>(m.height() / 300), 30,
                    [&](double x, double y) { bat(c.img, x, y, 70, rgb(15, 5, 20)); }, false);
        } else {
            scatter(c, m, static_cast<int>(m.width() / 200) + 1, 50,
                    [&](double x, double y) { pumpkin(c.img, x, y, 50, true); }, false);
        }
    }
}
void halloween_field(ctx& c) {
    const box& F = c.F;
    c.img.radial_gradient(F.cx(), F.bottom, F.height() * 0.6, rgba{255, 120, 20, 60}, rgba{255, 120, 20, 0});
    cobweb(c, F.left, F.top, 260, 1, 1);
    cobweb(c, F.right, F.top, 220, -1, 1);
    scatter(c, F, 10, 40, [&](double x, double y) { bat(c.img, x, y, 80, rgba{10, 0, 15, 150}); }, false);
}
void pumpkin_emblem(ctx& c, double cx, double cy, double s) { pumpkin(c.img, cx, cy + s * 0.05, s * 0.42, true); }

void mystery_back(ctx& c) {
    scatter(c, {0, 0, c.W, c.H}, 160, 3, [&](double x, double y) {
        c.img.fill_circle(x, y, c.d.range(0.8, 2.6), rgba{220, 230, 255, 200});
    }, false);
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 180) + 1, 36, [&](double x, double y) {
            c.img.text(x, y, "?", title_font, c.d.range(50, 90), rgba{120, 200, 255, 150}, 1, 1, 3,
                       rgba{40, 0, 90, 200});
        }, false);
}
void mystery_field(ctx& c) {
    const box& F = c.F;
    // A slow spiral of light behind the pins.
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<pt> v;
        for (int i = 0; i < 160; ++i) {
            const double t = i / 160.0, a = arm * 2.094 + t * 9;
            const double r = 30 + t * F.width() * 0.55;
            v.push_back({F.cx() + std::cos(a) * r, F.cy() + std::sin(a) * r * 1.4});
        }
        polyline(c.img, v, 36, rgba{90, 120, 255, 18});
        polyline(c.img, v, 10, rgba{150, 190, 255, 26});
    }
    scatter(c, F, 30, 60, [&](double x, double y) {
        c.img.text(x, y, "?", title_font, c.d.range(80, 160), rgba{130, 170, 255, 28}, 1, 1);
    }, false);
    scatter(c, F, 14, 14, [&](double x, double y) {
        c.img.fill_polygon(star(x, y, 14, 4, 4, 45), rgba{255, 255, 255, 170});
    });
}
void question_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_circle(cx, cy, s * 0.42, rgba{60, 20, 140, 230});
    c.img.stroke_circle(cx, cy, s * 0.42, std::max(2.0, s * 0.05), rgb(120, 230, 255));
    c.img.text(cx, cy, "?", title_font, s * 0.65, rgb(255, 230, 80), 1, 1, 3, rgb(60, 0, 90));
}

void gothic_window(ctx& c, double cx, double top, double w, double h, rgba glass) {
    std::vector<pt> v{{cx - w / 2, top + h}, {cx - w / 2, top + w * 0.6}};
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        v.push_back({cx - w / 2 + w * t, top + w * 0.6 - std::sin(3.14159 * t) * w * 0.6 -
                                              (t > 0.45 && t < 0.55 ? w * 0.15 : 0)});
    }
    v.push_back({cx + w / 2, top + h});
    outlined(c.img, v, glass, rgb(10, 5, 8), 6);
    c.img.line(cx, top + w * 0.1, cx, top + h, 4, rgb(10, 5, 8));
    c.img.line(cx - w / 2, top + h * 0.55, cx + w / 2, top + h * 0.55, 4, rgb(10, 5, 8));
}
void dracula_back(ctx& c) {
    noise(c.img, 0, 0, c.W, c.H, 8, 7);
    for (const box& m : margins(c)) {
        if (m.height() > m.width() && m.width() > 40)
            for (double y = m.top + 200; y + 260 < m.bottom; y += 520)
                gothic_window(c, m.cx(), y, m.width() * 0.6, 240, rgba{150, 10, 20, 200});
        else
            scatter(c, m, static_cast<int>(m.width() / 220) + 1, 36,
                    [&](double x, double y) { bat(c.img, x, y, 76, rgb(5, 0, 0)); }, false);
    }
}
void dracula_field(ctx& c) {
    const box& F = c.F;
    stripes(c.img, F.left, F.top, F.right, F.bottom, 70, 45, rgba{0, 0, 0, 26}, 0.1);
    stripes(c.img, F.left, F.top, F.right, F.bottom, 70, -45, rgba{0, 0, 0, 26}, 0.1);
    noise(c.img, F.left, F.top, F.right, F.bottom, 6, 8);
    c.img.radial_gradient(F.cx(), F.top + F.height() * 0.3, 260, rgba{255, 40, 40, 60}, rgba{255, 40, 40, 0});
    c.img.fill_circle(F.cx(), F.top + F.height() * 0.3, 170, rgba{190, 20, 30, 70});
    scatter(c, F, 12, 40, [&](double x, double y) { bat(c.img, x, y, 84, rgba{0, 0, 0, 140}); }, false);
    vignette(c.img, F.left, F.top, F.right, F.bottom, 1.2);
}
void fang_emblem(ctx& c, double cx, double cy, double s) {
    c.img.radial_gradient(cx, cy, s * 0.55, rgba{255, 40, 40, 120}, rgba{255, 40, 40, 0});
    c.img.fill_circle(cx, cy, s * 0.36, rgb(170, 14, 24));
    c.img.fill_circle(cx - s * 0.08, cy - s * 0.08, s * 0.26, rgba{255, 90, 90, 60});
    bat(c.img, cx, cy + s * 0.03, s * 0.95, rgb(12, 0, 2));
    c.img.fill_circle(cx - s * 0.04, cy - s * 0.03, s * 0.022, rgb(255, 230, 80));
    c.img.fill_circle(cx + s * 0.04, cy - s * 0.03, s * 0.022, rgb(255, 230, 80));
}

void metro_back(ctx& c) {
    tiles(c.img, 0, 0, c.W, c.H, 60, 30, 3, rgba{150, 155, 160, 255});
    noise(c.img, 0, 0, c.W, c.H, 6, 9);
}
void metro_field(ctx& c) {
    const box& F = c.F;
    const rgba lines[5] = {rgba{230, 40, 50, 120}, rgba{20, 110, 220, 120}, rgba{40, 170, 70, 120},
                           rgba{250, 190, 20, 130}, rgba{160, 60, 190, 120}};
    for (int i = 0; i < 5; ++i) {
        std::vector<pt> v;
        double x = F.left + F.width() * (0.12 + 0.19 * i), y = F.top;
        v.push_back({x, y});
        while (y < F.bottom) {
            y += c.d.range(180, 320);
            v.push_back({x, y});
            const double dx = c.d.range(-160, 160);
            x = std::clamp(x + dx, F.left + 40, F.right - 40);
            y += std::abs(dx);
            v.push_back({x, y});
        }
        polyline(c.img, v, 16, lines[i]);
        for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
            c.img.fill_circle(v[k].x, v[k].y, 14, rgba{255, 255, 255, 200});
            c.img.stroke_circle(v[k].x, v[k].y, 14, 4, with_alpha(lines[i], 200));
        }
    }
}
void metro_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_circle(cx + s * 0.04, cy + s * 0.05, s * 0.4, rgba{0, 0, 0, 90});
    c.img.fill_circle(cx, cy, s * 0.4, rgb(220, 30, 40));
    c.img.fill_circle(cx, cy, s * 0.3, rgb(255, 255, 255));
    c.img.text(cx, cy, "M", title_font, s * 0.42, rgb(20, 60, 160), 1, 1);
}

void poker_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 18, 0, rgba{0, 0, 0, 34}, 0.3);
    noise(c.img, 0, 0, c.W, c.H, 14, 10);
}
void poker_field(ctx& c) {
    const box& F = c.F;
    noise(c.img, F.left, F.top, F.right, F.bottom, 9, 11);
    const rgba faint{0, 40, 10, 60}, faint_red{120, 20, 20, 55};
    int k = 0;
    for (double y = F.top + 120; y < F.bottom; y += 240)
        for (double x = F.left + 120 + ((k / 5) % 2) * 120; x < F.right; x += 240, ++k) {
            switch (k % 4) {
                case 0: spade(c.img, x, y, 70, faint); break;
                case 1: heart(c.img, x, y, 70, faint_red); break;
                case 2: club(c.img, x, y, 70, faint); break;
                default: diamond(c.img, x, y, 70, faint_red); break;
            }
        }
    c.img.stroke_round_rect(F.left + 30, F.top + 30, F.width() - 60, F.height() - 60, 60, 4,
                            rgba{230, 200, 110, 120});
    vignette(c.img, F.left, F.top, F.right, F.bottom, 0.9);
}
void suits_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_round_rect(cx - s * 0.32 + 5, cy - s * 0.44 + 6, s * 0.64, s * 0.88, s * 0.08, rgba{0, 0, 0, 90});
    c.img.fill_round_rect(cx - s * 0.32, cy - s * 0.44, s * 0.64, s * 0.88, s * 0.08, rgb(250, 248, 240));
    c.img.stroke_round_rect(cx - s * 0.32, cy - s * 0.44, s * 0.64, s * 0.88, s * 0.08, 3, rgb(120, 100, 60));
    if (cx < c.F.cx()) spade(c.img, cx, cy, s * 0.45, rgb(20, 20, 30));
    else heart(c.img, cx, cy, s * 0.45, rgb(210, 20, 40));
}

void space_back(ctx& c) {
    c.img.radial_gradient(c.W * 0.2, c.H * 0.25, 700, rgba{160, 40, 200, 60}, rgba{160, 40, 200, 0});
    c.img.radial_gradient(c.W * 0.85, c.H * 0.7, 800, rgba{30, 160, 220, 55}, rgba{30, 160, 220, 0});
    scatter(c, {0, 0, c.W, c.H}, 260, 3, [&](double x, double y) {
        const double r = c.d.range(0.8, 3);
        c.img.fill_circle(x, y, r, rgba{255, 255, 255, static_cast<std::uint8_t>(c.d.range(120, 255))});
    }, false);
    for (const box& m : margins(c))
        if (m.width() > 60 && m.height() > 60)
            scatter(c, m, 1, std::min(m.width(), m.height()) * 0.3, [&](double x, double y) {
                planet(c.img, x, y, std::min(m.width(), m.height()) * 0.25, rgb(220, 120, 80), rgb(240, 220, 160));
            }, false);
}
void space_field(ctx& c) {
    const box& F = c.F;
    stripes(c.img, F.left, F.top, F.right, F.bottom, 80, 0, rgba{60, 255, 140, 22}, 0.04);
    stripes(c.img, F.left, F.top, F.right, F.bottom, 80, 90, rgba{60, 255, 140, 22}, 0.04);
    scatter(c, F, 120, 3, [&](double x, double y) {
        c.img.fill_circle(x, y, c.d.range(0.8, 2.2), rgba{255, 255, 255, 150});
    }, false);
    c.img.radial_gradient(F.left + F.width() * 0.3, F.top + F.height() * 0.6, 420, rgba{150, 60, 220, 50},
                          rgba{150, 60, 220, 0});
}
void ufo_emblem(ctx& c, double cx, double cy, double s) { ufo(c.img, cx, cy - s * 0.15, s * 0.9); }

void dino_back(ctx& c) {
    // Volcano and dinosaurs against the sunset, ferns in front.
    const double vy = c.H;
    for (const box& m : margins(c)) {
        if (m.width() > m.height()) {
            c.img.fill_polygon({{m.left + m.width() * 0.55, vy}, {m.left + m.width() * 0.75, m.top + 20},
                                {m.left + m.width() * 0.83, m.top + 20}, {m.right, vy}},
                               rgb(70, 35, 25));
            scatter(c, m, 2, 60, [&](double x, double y) {
                sauropod(c.img, x, y, 90, rgb(50, 25, 20), c.d.below(2) == 0);
            }, false);
        } else {
            scatter(c, m, static_cast<int>(m.height() / 260), 30, [&](double x, double y) {
                fern(c.img, x, y + 60, 130, c.d.range(-20, 20), rgb(60, 120, 40));
            }, false);
        }
    }
}
void dino_field(ctx& c) {
    const box& F = c.F;
    noise(c.img, F.left, F.top, F.right, F.bottom, 12, 12);
    for (int i = 0; i < 14; ++i) {
        std::vector<pt> v;
        double x = c.d.range(F.left, F.right), y = c.d.range(F.top, F.bottom);
        for (int k = 0; k < 6; ++k) {
            v.push_back({x, y});
            x += c.d.range(-50, 50);
            y += c.d.range(20, 60);
        }
        polyline(c.img, v, 3, rgba{90, 60, 30, 80});
    }
    double x = F.left + 120, y = F.bottom - 150;
    for (int i = 0; i < 14 && y > F.top; ++i) {
        footprint(c.img, x + (i % 2) * 60, y, 60, 20, rgba{100, 65, 35, 60});
        x += 55;
        y -= 150;
        if (x > F.right - 120) x = F.left + 120;
    }
    scatter(c, F, 6, 60, [&](double px, double py) {
        sauropod(c.img, px, py, 80, rgba{110, 70, 40, 70}, c.d.below(2) == 0);
    }, false);
}
void dino_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_circle(cx, cy, s * 0.45, rgb(120, 80, 50));
    c.img.shaded_circle(cx, cy, s * 0.41, rgb(235, 200, 120));
    sauropod(c.img, cx - s * 0.04, cy + s * 0.12, s * 0.34, rgb(60, 110, 50), cx > c.F.cx());
}

void rainbow(ctx& c, double cx, double cy, double r, double width) {
    const rgba cols[6] = {rgb(255, 120, 140), rgb(255, 180, 110), rgb(255, 235, 130), rgb(150, 225, 150),
                          rgb(140, 190, 255), rgb(200, 160, 255)};
    for (int i = 0; i < 6; ++i) {
        std::vector<pt> v;
        for (int k = 0; k <= 40; ++k) {
            const double a = 3.14159 * k / 40;
            const double rr = r - i * width;
            v.push_back({cx - std::cos(a) * rr, cy - std::sin(a) * rr});
        }
        polyline(c.img, v, width + 1, with_alpha(cols[i], 200));
    }
}
void cute_back(ctx& c) {
    dots(c.img, 0, 0, c.W, c.H, 70, 10, rgba{255, 255, 255, 110});
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 150) + 1, 34, [&](double x, double y) {
            switch (c.d.below(3)) {
                case 0: heart(c.img, x, y, 56, rgb(255, 120, 170)); break;
                case 1: c.img.fill_polygon(star(x, y, 30, 13, 5), rgb(255, 220, 110)); break;
                default: cloud(c.img, x, y, 90, rgb(255, 255, 255)); break;
            }
        }, false);
}
void cute_field(ctx& c) {
    const box& F = c.F;
    dots(c.img, F.left, F.top, F.right, F.bottom, 90, 6, rgba{255, 170, 210, 60});

    scatter(c, F, 10, 50, [&](double x, double y) { cloud(c.img, x, y, 110, rgba{255, 255, 255, 140}); }, false);
    scatter(c, F, 14, 26, [&](double x, double y) {
        if (c.d.below(2)) heart(c.img, x, y, 40, rgba{255, 120, 170, 110}, c.d.range(-20, 20));
        else c.img.fill_polygon(star(x, y, 22, 10, 5, c.d.range(0, 70)), rgba{255, 205, 90, 120});
    });
}
void cute_plate(ctx& c, const box& pb) {
    if (pb.height() < 200) return;
    const double r = std::min(pb.width() * 0.4, pb.height() * 0.8);
    rainbow(c, pb.cx() - 50, pb.bottom - 16, r, 18);
    cloud(c.img, pb.cx() - 50 - r + 20, pb.bottom - 40, 140, rgb(255, 255, 255));
    cloud(c.img, pb.cx() - 50 + r - 20, pb.bottom - 40, 140, rgb(255, 255, 255));
}

void heart_emblem(ctx& c, double cx, double cy, double s) {
    heart(c.img, cx + s * 0.05, cy + s * 0.06, s * 0.8, rgba{0, 0, 0, 60});
    heart(c.img, cx, cy, s * 0.8, rgb(200, 60, 120));
    heart(c.img, cx, cy, s * 0.68, rgb(255, 120, 170));
    c.img.fill_circle(cx - s * 0.15, cy - s * 0.15, s * 0.08, rgba{255, 255, 255, 170});
}

void speaker(ctx& c, double x, double y, double w, double h) {
    c.img.fill_round_rect(x + 6, y + 8, w, h, 12, rgba{0, 0, 0, 120});
    c.img.fill_round_rect(x, y, w, h, 12, rgb(25, 22, 30));
    c.img.stroke_round_rect(x, y, w, h, 12, 3, rgb(90, 80, 110));
    const double r = std::min(w, h) * 0.32;
    c.img.fill_circle(x + w / 2, y + h * 0.65, r, rgb(10, 10, 12));
    c.img.stroke_circle(x + w / 2, y + h * 0.65, r, 4, rgb(120, 110, 140));
    c.img.fill_circle(x + w / 2, y + h * 0.65, r * 0.35, rgb(70, 60, 80));
    c.img.fill_circle(x + w / 2, y + h * 0.22, r * 0.4, rgb(10, 10, 12));
    c.img.stroke_circle(x + w / 2, y + h * 0.22, r * 0.4, 3, rgb(120, 110, 140));
}
void rock_back(ctx& c) {
    // Spotlights from the top.
    for (int i = 0; i < 4; ++i) {
        const double x = c.W * (0.15 + 0.23 * i);
        const rgba col = i % 2 ? rgba{255, 60, 200, 30} : rgba{60, 220, 255, 30};
        c.img.fill_polygon({{x - 20, 0}, {x + 20, 0}, {x + 300 - i * 120, c.H}, {x - 100 - i * 60, c.H}}, col);
    }
    for (const box& m : margins(c)) {
        if (m.width() > m.height()) {
            for (double x = m.left + 20; x + 140 < m.right; x += 170) speaker(c, x, m.top + 10, 140, std::min(220.0, m.height() - 20));
        } else if (m.width() > 40) {
            scatter(c, m, static_cast<int>(m.height() / 240), 30, [&](double x, double y) {
                if (c.d.below(2)) note(c.img, x, y, 60, rgb(255, 80, 220));
                else bolt(c.img, x, y, 70, rgb(255, 230, 60));
            }, false);
        }
    }
}
void rock_field(ctx& c) {
    const box& F = c.F;
    stripes(c.img, F.left, F.top, F.right, F.bottom, 100, 30, rgba{255, 60, 200, 12}, 0.5);
    c.img.radial_gradient(F.cx(), F.top, F.width() * 0.8, rgba{255, 255, 255, 35}, rgba{255, 255, 255, 0});

    scatter(c, F, 14, 28, [&](double x, double y) {
        if (c.d.below(2)) note(c.img, x, y, 50, rgba{120, 240, 255, 100});
        else bolt(c.img, x, y, 56, rgba{255, 230, 60, 110});
    });
}
void guitar_emblem(ctx& c, double cx, double cy, double s) {
    guitar(c.img, cx, cy + s * 0.1, s * 0.85, cx < c.F.cx() ? 30 : -30, rgb(230, 40, 120), rgb(30, 0, 40));
}

void maze(ctx& c, const box& b, double cell, rgba col) {
    // Double-line walls on a grid, with a few openings, like an arcade maze.
    for (double y = b.top + cell; y < b.bottom; y += cell)
        for (double x = b.left; x + cell <= b.right; x += cell) {
            const int pick = c.d.below(5);
            if (pick == 0 || pick == 1) {
                c.img.stroke_round_rect(x + 6, y - 9, cell - 12, 18, 9, 3, col);
            } else if (pick == 2) {
                c.img.stroke_round_rect(x - 9, y - cell + 6, 18, cell - 12, 9, 3, col);
            }
        }
}
void pac_back(ctx& c) {
    for (const box& m : margins(c))
        if (m.width() > 50 && m.height() > 50) {
            maze(c, m, 90, rgb(40, 60, 255));
            dots(c.img, m.left, m.top, m.right, m.bottom, 45, 4, rgba{255, 200, 160, 200});
        }
}
void pac_field(ctx& c) {
    const box& F = c.F;
    maze(c, F, 150, rgba{40, 60, 255, 70});
    scatter(c, F, 4, 50, [&](double x, double y) {
        const rgba g[4] = {rgba{255, 40, 40, 120}, rgba{255, 150, 220, 120}, rgba{40, 230, 255, 120},
                           rgba{255, 170, 40, 120}};
        ghost(c.img, x, y, 80, g[c.d.below(4)]);
    });
}
void pac_emblem(ctx& c, double cx, double cy, double s) {
    if (cx < c.F.cx()) chomper(c.img, cx, cy, s * 0.4, 70, 0, rgb(255, 230, 0));
    else ghost(c.img, cx, cy, s * 0.85, rgb(255, 50, 60));
}

void confetti(ctx& c, const box& b, int n, std::uint8_t alpha) {
    const rgba cols[6] = {rgb(255, 60, 120), rgb(255, 210, 40), rgb(60, 200, 255), rgb(120, 255, 120),
                          rgb(255, 140, 40), rgb(200, 120, 255)};
    for (int i = 0; i < n; ++i) {
        const double x = c.d.range(b.left, b.right), y = c.d.range(b.top, b.bottom);
        const rgba col = with_alpha(cols[c.d.below(6)], alpha);
        if (c.d.below(3) == 0) c.img.fill_circle(x, y, c.d.range(4, 8), col);
        else c.img.fill_polygon(place({{-9, -4}, {9, -4}, {9, 4}, {-9, 4}}, x, y, 1, c.d.range(0, 180)), col);
    }
}
void carnival_back(ctx& c) {
    confetti(c, {0, 0, c.W, c.H}, 900, 220);
    for (const box& m : margins(c)) {
        for (int i = 0; i < 2; ++i) {
            std::vector<pt> v;
            const bool tall = m.height() > m.width();
            for (int k = 0; k <= 60; ++k) {
                const double t = k / 60.0;
                v.push_back(tall ? pt{m.cx() + std::sin(t * 20 + i * 2) * m.width() * 0.3, m.top + t * m.height()}
                                 : pt{m.left + t * m.width(), m.cy() + std::sin(t * 14 + i * 2) * m.height() * 0.3});
            }
            polyline(c.img, v, 8, i ? rgba{255, 220, 60, 200} : rgba{60, 220, 255, 200});
        }
        if (m.width() > 150 && m.height() > 100)
            scatter(c, m, 2, 60, [&](double x, double y) {
                mask(c.img, x, y, 130, rgb(230, 40, 130), rgb(255, 210, 50));
            }, false);
    }
}
void carnival_field(ctx& c) {
    const box& F = c.F;
    radial_rays(c.img, F.cx(), F.cy(), F.left, F.top, F.right, F.bottom, 24, rgba{255, 200, 255, 16});
    confetti(c, F, 420, 90);
    bulbs(c.img, F.left + 8, F.top + 8, F.width() - 16, F.height() - 16, 66, rgb(255, 220, 120), rgb(120, 40, 120));
}
void mask_emblem(ctx& c, double cx, double cy, double s) { mask(c.img, cx, cy, s * 0.95, rgb(40, 190, 230), rgb(255, 210, 50)); }


// ---- centrepieces on the lamps' plate (the lamps stand over them) ---------------------------

void monkey_plate(ctx& c, const box& b) {
    for (int i = 0; i < 3; ++i) {
        banana(c.img, b.left + 70 + i * 34, b.bottom - 70 - i * 10, 90, -30 + i * 25);
        banana(c.img, b.right - 200 - i * 34, b.bottom - 70 - i * 10, 90, 30 - i * 25);
    }
    leaf(c.img, b.left + 60, b.top + 60, 170, 70, -35, rgba{70, 140, 50, 200});
    leaf(c.img, b.left + 150, b.top + 40, 150, 60, -10, rgba{50, 120, 40, 200});
}
void jungle_plate(ctx& c, const box& b) {
    for (int i = 0; i < 5; ++i)
        leaf(c.img, b.left + 40 + i * 40, b.bottom - 40, 180, 70, 60 + i * 15, i % 2 ? rgb(40, 140, 50) : rgb(70, 170, 60));
    flower(c.img, b.left + 140, b.bottom - 110, 40, rgb(255, 80, 140), rgb(255, 230, 80));
    flower(c.img, b.right - 220, b.bottom - 80, 34, rgb(255, 150, 40), rgb(255, 240, 120));
}
void slot_plate(ctx& c, const box& b) {
    // Three reel windows showing sevens.
    const double w = std::min(150.0, b.width() / 5), h = std::min(190.0, b.height() * 0.6);
    const double x0 = b.cx() - 60 - 1.5 * w - 20, y0 = b.cy() - h / 2;
    c.img.fill_round_rect(x0 - 24, y0 - 24, 3 * w + 88, h + 48, 22, rgb(120, 80, 20));
    c.img.stroke_round_rect(x0 - 24, y0 - 24, 3 * w + 88, h + 48, 22, 5, rgb(255, 220, 110));
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + i * (w + 20);
        c.img.vertical_gradient(x, y0, w, h, rgb(200, 200, 200), rgb(255, 255, 255));
        c.img.vertical_gradient(x, y0 + h * 0.5, w, h * 0.5, rgb(255, 255, 255), rgb(190, 190, 190));
        c.img.text(x + w / 2, y0 + h / 2, "7", title_font, h * 0.7, rgb(220, 20, 30), 1, 1, 4, rgb(90, 0, 0));
        c.img.stroke_rect(x, y0, w, h, 3, rgb(60, 30, 0));
    }
}
void circus_plate(ctx& c, const box& b) {
    // The top of a big top: scalloped stripes.
    double right = b.right;
    if (const face inner = corner_faces(c.sc).first; inner.ok) right = std::min(right, inner.x_at(b.top) - 40);
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const double x = b.left + (right - b.left) * i / n, w = (right - b.left) / n;
        c.img.fill_polygon({{x, b.top}, {x + w, b.top}, {x + w / 2, b.top + 110}}, i % 2 ? rgb(230, 40, 50) : rgb(255, 250, 240));
    }
    for (int i = 0; i < 3; ++i) balloon(c.img, b.left + 90 + i * 70, b.bottom - 110 + (i % 2) * 30, 90,
                                        i == 0 ? rgb(255, 60, 60) : i == 1 ? rgb(60, 140, 255) : rgb(255, 210, 40));
}
void halloween_plate(ctx& c, const box& b) {
    crescent(c.img, b.left + 130, b.top + 120, 80, rgb(255, 240, 190), shade(c.th.field_top, 0.62));
    for (int i = 0; i < 4; ++i) pumpkin(c.img, b.left + 100 + i * 120, b.bottom - 60, 46, i % 2 == 0);
    bat(c.img, b.left + 320, b.top + 90, 90, rgb(10, 0, 15));
    bat(c.img, b.left + 460, b.top + 150, 70, rgb(10, 0, 15));
}
void mystery_plate(ctx& c, const box& b) {
    c.img.text(b.left + 110, b.cy() + 10, "?", title_font, std::min(260.0, b.height() * 0.8), rgba{120, 200, 255, 120}, 1, 1,
               6, rgba{40, 0, 90, 150});
    for (int i = 0; i < 10; ++i)
        c.img.fill_polygon(star(c.d.range(b.left + 200, b.right - 200), c.d.range(b.top + 30, b.bottom - 30), 14, 4, 4, 45),
                           rgba{255, 255, 255, 200});
}
void dracula_plate(ctx& c, const box& b) {
    gothic_window(c, b.left + 110, b.top + 30, 130, std::min(300.0, b.height() - 60), rgba{160, 10, 24, 220});
    for (int i = 0; i < 3; ++i) bat(c.img, b.left + 280 + i * 110, b.top + 70 + (i % 2) * 60, 80, rgb(5, 0, 0));
}
void space_plate(ctx& c, const box& b) {
    ufo(c.img, b.left + 150, b.top + 90, 170);
    planet(c.img, b.right - 240, b.bottom - 90, 50, rgb(220, 120, 80), rgb(240, 220, 160));
}
void dino_plate(ctx& c, const box& b) {
    c.img.fill_polygon({{b.left + 20, b.bottom}, {b.left + 160, b.top + 90}, {b.left + 220, b.top + 90},
                        {b.left + 380, b.bottom}},
                       rgb(90, 50, 30));
    c.img.fill_polygon({{b.left + 160, b.top + 90}, {b.left + 220, b.top + 90}, {b.left + 235, b.top + 130},
                        {b.left + 150, b.top + 130}},
                       rgb(255, 110, 30));
    for (int i = 0; i < 3; ++i) c.img.fill_circle(b.left + 190 + i * 18, b.top + 60 - i * 22, 20 + i * 6, rgba{120, 110, 100, 110});
    sauropod(c.img, b.left + 520, b.bottom - 60, 120, rgb(60, 40, 28), false);
    fern(c.img, b.left + 420, b.bottom, 110, 10, rgb(60, 120, 40));
}
void rock_plate(ctx& c, const box& b) {
    guitar(c.img, b.left + 120, b.cy() + 20, std::min(300.0, b.height() * 0.9), 35, rgb(220, 40, 120), rgb(20, 0, 30));
    for (int i = 0; i < 3; ++i) note(c.img, b.left + 280 + i * 80, b.top + 80 + (i % 2) * 50, 60, rgb(120, 240, 255));
    bolt(c.img, b.left + 540, b.cy(), 110, rgb(255, 230, 60));
}
void pac_plate(ctx& c, const box& b) {
    const double y = b.cy();
    chomper(c.img, b.left + 90, y, 46, 70, 0, rgb(255, 230, 0));
    for (double x = b.left + 160; x < b.left + 420; x += 44) c.img.fill_circle(x, y, 7, rgb(255, 210, 170));
    const rgba g[4] = {rgb(255, 40, 40), rgb(255, 150, 220), rgb(40, 230, 255), rgb(255, 170, 40)};
    for (int i = 0; i < 4; ++i) ghost(c.img, b.left + 470 + i * 100, y, 90, g[i]);
}
void carnival_plate(ctx& c, const box& b) {
    mask(c.img, b.left + 170, b.cy(), 240, rgb(230, 40, 130), rgb(255, 210, 50));
    mask(c.img, b.left + 460, b.cy() + 40, 180, rgb(40, 190, 230), rgb(255, 210, 50));
}

constexpr theme themes[] = {
    {"s_Mesa_01", "Pinball_Monkey", "MONO LOCO", "", rgb(92, 56, 28), rgb(44, 26, 12), rgb(112, 80, 40),
     rgb(58, 38, 18), rgb(120, 72, 30), rgb(250, 200, 70), rgb(232, 196, 96), rgb(255, 205, 80), rgb(60, 36, 16),
     rgb(255, 214, 60), rgb(88, 46, 10), rgb(80, 48, 22), rgb(190, 130, 50), rgb(255, 230, 150), monkey_back,
     monkey_field, monkey_face, monkey_plate},
    {"s_Mesa_02", "Pinball_Jungle", "JUNGLA", "", rgb(22, 74, 32), rgb(8, 34, 14), rgb(34, 100, 48),
     rgb(12, 52, 22), rgb(100, 130, 50), rgb(200, 240, 90), rgb(226, 234, 226), rgb(170, 255, 100),
     rgb(10, 40, 16), rgb(196, 255, 90), rgb(10, 50, 10), rgb(22, 60, 28), rgb(130, 170, 60), rgb(220, 255, 170),
     jungle_back, jungle_field, parrot_leaf, jungle_plate},
    {"s_Mesa_03", "Pinball_777", "777", "TRAGAMONEDAS", rgb(128, 4, 14), rgb(52, 0, 6), rgb(70, 4, 14),
     rgb(22, 0, 6), rgb(200, 150, 40), rgb(255, 220, 100), rgb(250, 210, 90), rgb(255, 200, 60), rgb(40, 0, 6),
     rgb(255, 214, 60), rgb(120, 16, 0), rgb(60, 0, 8), rgb(210, 160, 50), rgb(255, 220, 120), slot_back,
     slot_field, slot_emblem, slot_plate},
    {"s_Mesa_04", "Pinball_Payaso", "EL PAYASO", "", rgb(215, 30, 40), rgb(160, 16, 28), rgb(255, 244, 214),
     rgb(250, 214, 150), rgb(200, 30, 44), rgb(255, 215, 40), rgb(52, 64, 170), rgb(60, 120, 255), rgb(120, 20, 30),
     rgb(255, 225, 40), rgb(200, 20, 30), rgb(40, 50, 140), rgb(255, 215, 40), rgb(255, 240, 160), circus_back,
     circus_field, clown, circus_plate},
    {"s_Mesa_05", "Pinball_Halloween", "HALLOWEEN", "NOCHE DE BRUJAS", rgb(44, 12, 64), rgb(10, 0, 22), rgb(52, 22, 74),
     rgb(20, 6, 32), rgb(58, 28, 70), rgb(255, 140, 30), rgb(238, 228, 204), rgb(255, 140, 30), rgb(16, 4, 24),
     rgb(255, 140, 20), rgb(20, 0, 10), rgb(30, 10, 40), rgb(255, 140, 30), rgb(255, 200, 120), halloween_back,
     halloween_field, pumpkin_emblem, halloween_plate},
    {"s_Mesa_Misterio", "Pinball_Misterio", "MISTERIO", "", rgb(12, 18, 66), rgb(4, 4, 26), rgb(22, 32, 96),
     rgb(8, 10, 42), rgb(62, 52, 144), rgb(110, 220, 255), rgb(206, 224, 255), rgb(120, 220, 255), rgb(6, 8, 32),
     rgb(120, 230, 255), rgb(60, 0, 120), rgb(20, 16, 60), rgb(110, 90, 220), rgb(180, 240, 255), mystery_back,
     mystery_field, question_emblem, mystery_plate},
    {"s_Mesa_Dracula", "Pinball_Dracula", "DRÁCULA", "", rgb(30, 2, 6), rgb(6, 0, 0), rgb(76, 6, 16),
     rgb(24, 0, 5), rgb(32, 26, 32), rgb(200, 20, 36), rgb(214, 214, 224), rgb(230, 30, 40), rgb(14, 2, 4),
     rgb(232, 24, 34), rgb(20, 0, 0), rgb(24, 10, 14), rgb(150, 20, 30), rgb(255, 190, 190), dracula_back,
     dracula_field, fang_emblem, dracula_plate},
    {"s_Mesa_Metro", "Pinball_Metro", "METRO", "", rgb(226, 230, 232), rgb(196, 200, 204), rgb(246, 246, 238),
     rgb(226, 228, 220), rgb(110, 118, 130), rgb(20, 70, 170), rgb(48, 54, 66), rgb(250, 190, 20), rgb(70, 76, 88),
     rgb(255, 255, 255), rgb(20, 60, 160), rgb(34, 64, 140), rgb(230, 190, 30), rgb(255, 255, 255), metro_back,
     metro_field, metro_emblem},
    {"s_Mesa_Poker", "Pinball_Poker", "PÓKER", "", rgb(90, 50, 24), rgb(50, 26, 10), rgb(24, 118, 54),
     rgb(10, 72, 32), rgb(96, 54, 24), rgb(230, 196, 100), rgb(246, 212, 100), rgb(240, 210, 110), rgb(30, 20, 10),
     rgb(250, 220, 110), rgb(60, 30, 10), rgb(50, 30, 14), rgb(210, 170, 80), rgb(255, 235, 170), poker_back,
     poker_field, suits_emblem, nullptr},
    {"s_Mesa_Alien", "Pinball_Alien", "ALIENÍGENAS", "", rgb(8, 6, 30), rgb(0, 0, 10), rgb(12, 24, 46),
     rgb(2, 6, 18), rgb(40, 60, 84), rgb(90, 255, 140), rgb(190, 255, 210), rgb(90, 255, 140), rgb(4, 10, 20),
     rgb(130, 255, 130), rgb(0, 60, 20), rgb(14, 24, 40), rgb(70, 200, 120), rgb(170, 255, 200), space_back,
     space_field, ufo_emblem, space_plate},
    // Bright sandstone under a volcano's glow: dark pins and lava-red trim stand out on it.
    {"s_Mesa_Dinosaurs", "Pinball_Dinosaurs", "DINOSAURIOS", "", rgb(250, 150, 70), rgb(130, 46, 22),
     rgb(240, 208, 138), rgb(206, 152, 80), rgb(128, 46, 22), rgb(255, 170, 60), rgb(56, 32, 18),
     rgb(255, 140, 40), rgb(64, 26, 12), rgb(255, 214, 90), rgb(100, 24, 0), rgb(72, 30, 14), rgb(255, 160, 60),
     rgb(255, 240, 210), dino_back, dino_field, dino_emblem, dino_plate},
    {"s_Mesa_Cute", "Pinball_Cute", "ADORABLE", "", rgb(255, 200, 226), rgb(214, 190, 255), rgb(255, 238, 246),
     rgb(236, 226, 255), rgb(170, 140, 230), rgb(255, 150, 200), rgb(240, 110, 170), rgb(255, 160, 210),
     rgb(200, 180, 240), rgb(255, 120, 180), rgb(130, 50, 120), rgb(190, 160, 240), rgb(255, 255, 255),
     rgb(255, 255, 255), cute_back, cute_field, heart_emblem, cute_plate},
    {"s_Mesa_Rock", "Pinball_Rock", "ROCK", "EN VIVO", rgb(22, 8, 32), rgb(4, 0, 8), rgb(32, 12, 44),
     rgb(8, 2, 14), rgb(26, 24, 36), rgb(255, 60, 200), rgb(236, 236, 246), rgb(60, 230, 255), rgb(10, 4, 14),
     rgb(255, 70, 200), rgb(30, 0, 50), rgb(20, 16, 30), rgb(60, 230, 255), rgb(200, 250, 255), rock_back,
     rock_field, guitar_emblem, rock_plate},
    {"s_Mesa_PAC", "Pinball_PAC", "PAC", "LABERINTO", rgb(0, 0, 12), rgb(0, 0, 0), rgb(2, 2, 22), rgb(0, 0, 8),
     rgb(30, 40, 200), rgb(80, 110, 255), rgb(255, 206, 170), rgb(255, 230, 0), rgb(0, 0, 30), rgb(255, 230, 0),
     rgb(30, 30, 200), rgb(10, 10, 40), rgb(60, 80, 255), rgb(255, 240, 120), pac_back, pac_field, pac_emblem, pac_plate},
    {"s_Mesa_Carnaval", "Pinball_Carnaval", "CARNAVAL", "", rgb(126, 22, 126), rgb(40, 0, 62), rgb(72, 12, 94),
     rgb(26, 0, 42), rgb(210, 160, 40), rgb(255, 90, 200), rgb(250, 214, 90), rgb(255, 215, 0), rgb(30, 0, 40),
     rgb(255, 215, 0), rgb(180, 0, 120), rgb(50, 8, 70), rgb(255, 200, 60), rgb(255, 230, 140), carnival_back,
     carnival_field, mask_emblem, carnival_plate},
};

const theme* find_theme(std::string_view sprite) {
    for (const theme& t : themes)
        if (t.sprite == sprite) return &t;
    return nullptr;
}

std::vector<std::pair<std::string, room_art>>& room_arts() {
    static std::vector<std::pair<std::string, room_art>> v;
    return v;
}

void paint_room_art(image& img, std::string_view room) {
    const engine::room_def* def = engine::find_room(room);
    if (!def) return;
    for (const auto& [name, paint] : room_arts())
        if (name == room && paint) paint(img, *def);
}

void paint_table(image& img, const theme& t, const picture_info& p) {
    const scene sc = read_scene(t.room, p.width, p.height);
    ctx c{img, sc, t, dice(static_cast<std::uint32_t>(std::hash<std::string_view>{}(t.sprite))), double(p.width),
          double(p.height), sc.field, {}};
    const band tb = title_band(c);
    c.title = {c.F.left, tb.top, c.F.right, tb.bottom};
    img.vertical_gradient(0, 0, c.W, c.H, t.back_top, t.back_bottom);
    if (t.backdrop) t.backdrop(c);
    paint_field(c);
    paint_lane(c);
    paint_room_art(img, t.room);
    paint_pieces(c);
    paint_console(c);
    paint_title(c);
}

// ---- front rooms ---------------------------------------------------------------------------

void paint_front(image& img, const picture_info& p, bool menu) {
    const double W = p.width, H = p.height;
    dice d(menu ? 91 : 92);
    const rgba top = menu ? rgb(96, 6, 44) : rgb(26, 12, 76), bottom = menu ? rgb(22, 0, 30) : rgb(4, 0, 26);
    const rgba ray = menu ? rgba{255, 200, 80, 22} : rgba{120, 200, 255, 20};
    img.vertical_gradient(0, 0, W, H, top, bottom);
    radial_rays(img, W / 2, H * 0.18, 0, 0, W, H, 36, ray, 3);
    img.radial_gradient(W / 2, H * 0.18, 700, menu ? rgba{255, 190, 90, 70} : rgba{110, 170, 255, 70},
                        rgba{0, 0, 0, 0});
    // Scattered casino pieces, faint, behind the menu's own furniture.
    for (int i = 0; i < 40; ++i) {
        const double x = d.range(40, W - 40), y = d.range(40, H - 40);
        switch (d.below(5)) {
            case 0: coin(img, x, y, d.range(18, 30)); break;
            case 1: heart(img, x, y, 50, rgba{230, 40, 60, 90}); break;
            case 2: spade(img, x, y, 50, rgba{10, 10, 20, 110}); break;
            case 3: diamond(img, x, y, 50, rgba{230, 40, 60, 90}); break;
            default: img.fill_polygon(star(x, y, 16, 5, 4, 45), rgba{255, 240, 200, 170}); break;
        }
    }
    vignette(img, 0, 0, W, H, 1.1);
    // A gilt frame around the screen.
    img.stroke_round_rect(14, 14, W - 28, H - 28, 40, 10, menu ? rgb(220, 170, 60) : rgb(120, 170, 255));
    img.stroke_round_rect(28, 28, W - 56, H - 56, 30, 3, rgba{255, 255, 255, 90});
}

}  // namespace

const std::vector<picture_info>& pictures() {
    static const std::vector<picture_info> v = [] {
        std::vector<picture_info> out;
        for (const theme& t : themes)
            out.push_back({t.sprite, t.room, t.room == "Pinball_Poker" ? 1500 : 1200,
                           t.room == "Pinball_Poker" ? 3500 : 2732});
        out.push_back({"s_Fondo_01", "", 1200, 2732});
        out.push_back({"s_Fondo_02", "", 1200, 2732});
        return out;
    }();
    return v;
}

const picture_info* find_picture(std::string_view sprite) {
    for (const picture_info& p : pictures())
        if (p.sprite == sprite) return &p;
    return nullptr;
}

void register_room_art(std::string_view room, room_art paint) { room_arts().emplace_back(std::string(room), std::move(paint)); }

rgba pin_colour(std::string_view sprite) {
    const theme* t = find_theme(sprite);
    return t ? t->pin : rgba{};
}

void paint_picture(const picture_info& p, image& img) {
    if (const theme* t = find_theme(p.sprite)) {
        paint_table(img, *t, p);
        return;
    }
    paint_front(img, p, p.sprite == "s_Fondo_01");
}

}  // namespace tables
