/*
 * Paints the background pictures of the rooms from themes that are registered at run time.
 * register_theme keeps a copy of a theme and lists its picture, and add_picture hands each new
 * picture to the stored listeners. paint_picture looks the sprite up among the themes: with a
 * theme, paint_table reads the room's pieces into a scene, fixes the title's band and paints layer
 * over layer through one shared ctx; without one, paint_front paints a front room. The band must
 * be set before the field is painted, because the plates hang from its lower edge.
 */
#include "tables/background_art.h"

#include <algorithm>
#include <deque>
#include <cmath>
#include <string>
#include <variant>

#include "engine/resources.h"
#include "engine/room.h"
#include "tables/art_kit.h"
#include "tables/background_scene.h"
#include "tables/background_theme.h"
#include "tables/lamp_art.h"

namespace tables {

using engine::image;
using engine::pt;
using engine::rgba;
using engine::rgb;
using engine::shade;
using engine::with_alpha;
using namespace kit;

namespace theme_kit {

// Tests the square of half-side r around the point against each piece's bounds, grown by a margin
// per kind of piece. With r = 30, a spot must keep 44 px from a pin's bounds (30 + 14). Touching
// edges count as clear, and walls, corners and gates are not tested.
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

// Collects the strips outside the field, each held 26 px off it and kept only when more than 20 px
// remain: a field starting at x = 50 yields a strip 24 px wide, one starting at 46 yields none.
// The strips run the full height or width of the picture, so they overlap in its corners.
std::vector<box> margins(const ctx& c) {
    const box& F = c.F;
    std::vector<box> v;
    const double m = 26;
    if (F.left - m > 20) v.push_back({0, 0, F.left - m, c.H});
    // The lane belongs to the machine, so the right strip starts beyond it when there is one.
    const double right = c.sc.lane.empty() ? F.right : c.sc.lane.right;
    if (c.W - right - m > 20) v.push_back({right + m, 0, c.W, c.H});
    if (F.top - m > 20) v.push_back({0, 0, c.W, F.top - m});
    if (c.H - F.bottom - m > 20) v.push_back({0, F.bottom + m, c.W, c.H});
    return v;
}

std::pair<face, face> corner_faces(const scene& sc) {
    const piece* best = nullptr;
    for (const piece& p : sc.corners)
        if (p.object == "esquina" && !p.circle && (!best || p.bounds.right > best->bounds.right)) best = &p;
    // Without a usable corner both faces stay default, so callers test ok before they ask a face
    // for a position.
    if (!best) return {};
    // Order the corners by x - y: the two lowest make the field-side face, the two highest the back.
    std::array<pt, 4> q = best->quad;
    // With y growing downward, a small x - y means further left and lower, which is the side that
    // looks at the field.
    std::sort(q.begin(), q.end(), [](pt u, pt v) { return u.x - u.y < v.x - v.y; });
    return {face{q[0], q[1], true}, face{q[2], q[3], true}};
}

}  // namespace theme_kit

namespace {

using namespace theme_kit;

// The object exists for its constructor, which makes the title font known during static
// initialisation; nothing reads it afterwards.
[[maybe_unused]] const engine::font_registrar title_font_reg{engine::font_def{std::string(title_font),
                                                                              "DejaVuSans-Bold.ttf", 120}};

struct band {
    double top = 0, bottom = 0;
    double height() const { return bottom - top; }
};

// The clear horizontal band of the field where the title stands: the tallest gap between the
// pieces, preferring the top of the table.
bool band_clear(const ctx& c, band b) {
    // Pieces beside the field, such as those in the lane, cannot block the band, and a piece that
    // just touches its edge is no hit.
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

// Tries the fixed place under the ceiling first. If a piece stands there, it turns the pieces into
// padded vertical spans and sweeps down the field for the best gap between them.
band title_band(const ctx& c) {
    const box& F = c.F;
    // The title stands just under the ceiling; the lamps and the machine's own displays take the
    // band below it (the theme says how tall: on Poker a small title over the hand text).
    const double top = F.top + 8, height = c.th.title_height;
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
    // Sorted by upper edge, the spans can be swept once: a gap opens wherever the next span starts
    // below the lowest edge seen so far.
    std::sort(spans.begin(), spans.end());
    band best{F.top, F.top};
    double cursor = F.top + 10;
    auto consider = [&](double a, double b) {
        const band g{a, b};
        // A gap near the top wins over a slightly taller one lower down.
        const double score = g.height() - (a - F.top) * 0.04;
        // A 200 px gap at the top of the field scores 200; a 220 px gap starting 600 px lower
        // scores 220 - 24 = 196 and loses.
        const double best_score = best.height() - (best.top - F.top) * 0.04;
        if (g.height() > 90 && score > best_score) best = g;
    };
    for (const auto& s : spans) {
        if (s.first > cursor) consider(cursor, std::min(s.first, F.bottom));
        // Spans overlap, and a tall one can contain the next; taking the maximum keeps the cursor
        // from moving back up into occupied space.
        cursor = std::max(cursor, s.second);
    }
    if (F.bottom - 10 > cursor) consider(cursor, F.bottom - 10);
    // best starts with no height, so this also catches the case where no gap exceeded 90 px: the
    // title then takes 140 px near the ceiling, whatever stands there.
    if (best.height() < 90) best = {F.top + 10, F.top + 150};
    return best;
}

// ---- common layers -------------------------------------------------------------------------

void paint_plates(ctx& c);

// Paints from the bottom up: drop shadow, gradient, the theme's own pattern, plates, an inner
// shadow whose five rings fade from alpha 70 to 18, and last the frame, which covers the ragged
// edges of the layers before it.
void paint_field(ctx& c) {
    const theme& t = c.th;
    const box& F = c.F;
    const double fw = 18;  // frame width
    c.img.fill_round_rect(F.left - fw + 10, F.top - fw + 14, F.width() + 2 * fw, F.height() + 2 * fw, 40,
                          rgba{0, 0, 0, 130});
    c.img.vertical_gradient(F.left, F.top, F.width(), F.height(), t.field_top, t.field_bottom);
    // The theme's hooks are optional, so each is tested before it is called.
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

// The band between the title and the first pins, where the lamps and the machine's displays stand.
box plate_box(const ctx& c) {
    const box& F = c.F;
    // Pieces that reach within 60 px of the field's right edge are passed over. With the title
    // ending at 258 and the first pin at 500, the box runs from 264 to 454. It can come out upside
    // down when pins stand close under the title; paint_plates checks the height before using it.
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
    // The inner face cuts the right side of the plate, and the outer face forms the long side of
    // the triangle above the lane.
    const auto [inner, outer] = corner_faces(c.sc);
    const box pb = plate_box(c);
    const double top = pb.top, bottom = pb.bottom;
    const double left = pb.left;
    // Light tables get a tinted plate, dark ones a deeper shade of the field.
    const bool light = t.field_top.r + t.field_top.g + t.field_top.b > 540;
    // A channel sum above 540 is an average above 180 out of 255.
    const rgba plate = light ? with_alpha(engine::mix(t.field_top, t.trim, 0.3), 150)
                             : with_alpha(shade(t.field_top, 0.62), 170);
    const rgba edge = with_alpha(t.trim, 210);
    // Also rejects the upside-down box that plate_box returns when there is no room under the
    // title.
    if (bottom - top > 150) {
        std::vector<pt> v;
        // The right edge is traced in 12 px steps so that it can follow the slanted corner,
        // staying 30 px to its left; where the corner does not reach, it stays 22 px inside the
        // field.
        for (double y = top; y <= bottom + 0.5; y += 12) {
            double x = F.right - 22;
            if (inner.ok) x = std::min(x, inner.x_at(y) - 30);
            v.push_back({x, std::min(y, bottom)});
        }
        v.push_back({left, bottom});
        v.push_back({left, top});
        c.img.fill_polygon(v, plate);
        std::vector<pt> gloss;
        // Every point below 30% of the height is pulled up to that line, so the gloss keeps the
        // plate's outline at the top: on a 190 px plate it covers the first 57 px.
        for (const pt& q : v) gloss.push_back({q.x, std::min(q.y, top + (bottom - top) * 0.3)});
        c.img.fill_polygon(gloss, rgba{255, 255, 255, 16});
        polyline(c.img, v, 7, rgba{0, 0, 0, 90}, true);
        polyline(c.img, v, 4, edge, true);
        std::vector<pt> in = v;
        // Each point moves 10 px towards the middle, judged by the half it lies in, which gives a
        // thin second line inside the border.
        for (pt& q : in) {
            q.x += q.x < F.cx() ? 10 : -10;
            q.y += q.y < (top + bottom) / 2 ? 10 : -10;
        }
        polyline(c.img, in, 1.5, with_alpha(t.trim, 90), true);
        if (t.plate) t.plate(c, pb);
    }
    if (outer.ok) {
        const double R = c.sc.lane.empty() ? F.right : c.sc.lane.right;
        // A is where the corner's back meets the ceiling, B the upper right angle and C where the
        // back meets the right side.
        const pt A{outer.x_at(F.top), F.top}, B{R, F.top}, C{R, outer.y_at(R)};
        // Both legs must be longer than 40 px, or the triangle is too small to hold its border and
        // star.
        if (C.y > B.y + 40 && A.x < B.x - 40) {
            c.img.fill_polygon({A, B, C}, shade(t.panel, 1.1));
            for (double f = 0.25; f < 0.8; f += 0.25)  // a few lines parallel to the corner
                c.img.line(A.x + (B.x - A.x) * f, B.y, B.x, C.y - (C.y - B.y) * (1 - f), 2, with_alpha(t.trim, 70));
            polyline(c.img, {A, B, C}, 3, edge, true);
            // This is the triangle's centroid, shortened because A and B share their y and B and C
            // their x.
            const pt m{(A.x + 2 * B.x) / 3, (2 * B.y + C.y) / 3};
            c.img.fill_polygon(star(m.x, m.y, 26, 11, 5), with_alpha(t.trim, 200));
        }
    }
}

void paint_lane(ctx& c) {
    const box& L = c.sc.lane;
    // Tables without a lever have no lane, and the field frame then closes the right side alone.
    if (L.empty()) return;
    const theme& t = c.th;
    c.img.vertical_gradient(L.left, L.top, L.width(), L.height(), shade(t.lane, 1.2), shade(t.lane, 0.7));
    // Chevrons that point the way up.
    const double cx = L.cx();
    // The arrows start 160 px under the lane's top and stop 420 px before its end. Their
    // half-width is 30% of the lane, at most 44: a 120 px lane gets 36.
    for (double y = L.top + 160; y < L.bottom - 420; y += 130) {
        const double w = std::min(44.0, L.width() * 0.3);
        polyline(c.img, {{cx - w, y + 30}, {cx, y}, {cx + w, y + 30}}, 8, with_alpha(t.trim, 110));
    }
    c.img.stroke_round_rect(L.left - 16, L.top - 16, L.width() + 32, L.height() + 32, 24, 16, t.frame);
    c.img.stroke_round_rect(L.left - 4, L.top - 4, L.width() + 8, L.height() + 8, 14, 4, t.trim);
}

// Later groups cover earlier ones: walls and corners, gates, stoppers, holes, then pins. Each
// shadow is painted just before its own body.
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
            // shape_of fills the quad only for box masks, so a circle has no outline to paint
            // here.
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
        // The bounds of a turned piece are larger than the piece itself, so the plain rectangle
        // serves only pieces at angle 0 and circles.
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
        // A hole with a box mask gets the largest circle that fits: 80 by 60 gives r = 30, and the
        // bright ring then has radius 36.
        const double r = h.circle ? h.r : std::min(h.bounds.width(), h.bounds.height()) / 2;
        img.fill_circle(cx + 6, cy + 8, r + 12, rgba{0, 0, 0, 100});
        img.radial_gradient(cx, cy, r + 26, with_alpha(t.socket, 90), with_alpha(t.socket, 0));
        // The disc, the ring and the dark centre shrink from r + 9 to r + 2, so each leaves a rim
        // of the one before it visible.
        img.fill_circle(cx, cy, r + 9, shade(t.socket, 0.45));
        img.stroke_circle(cx, cy, r + 6, 5, t.socket);
        img.fill_circle(cx, cy, r + 2, rgba{0, 0, 0, 150});
        img.stroke_circle(cx - 1, cy - 1, r + 8, 1.5, with_alpha(rgba{255, 255, 255}, 120));
    }
    // Pins: the ball meets them where they are painted.
    for (const piece& p : c.sc.pins) {
        const double cx = p.circle ? p.cx : p.bounds.cx(), cy = p.circle ? p.cy : p.bounds.cy();
        const double r = p.circle ? p.r : std::min(p.bounds.width(), p.bounds.height()) / 2;
        // The minimum of 2 px keeps a pin visible when its mask or scale makes the radius tiny.
        peg(img, cx, cy, std::max(r, 2.0), t.pin);
    }
}

// The console under the field: one panel across the strip of the buttons and counters, with a
// recessed, labelled window behind each counter.
void paint_console(ctx& c) {
    // Goes back to the placed instances rather than the scene, because the number that tells the
    // counters apart is among their fields.
    const engine::room_def* def = engine::find_room(c.sc.room);
    if (!def) return;
    const theme& t = c.th;
    // The box starts inside out so that the first piece sets all four sides; if no piece matches,
    // it stays that way and nothing is painted.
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
            // These are half sizes: a counter is taken as 270 by 80 around its position.
            const double hw = o == "puntajes" ? 135 : o == "botones" ? 120 : 42;
            const double hh = o == "puntajes" ? 40 : o == "botones" ? 55 : 36;
            b = {pi.x - hw, pi.y - hh, pi.x + hw, pi.y + hh};
        }
        area = {std::min(area.left, b.left), std::min(area.top, b.top), std::max(area.right, b.right),
                std::max(area.bottom, b.bottom)};
        if (o == "puntajes") {
            // The digits stand right-aligned at the counter's anchor, at most 204 px wide.
            b = {pi.x - 216, pi.y - 42, pi.x + 12, pi.y + 42};
            // The window leaves 12 px on either side of the digits and can reach beyond the
            // piece's own bounds, so the panel is widened again to hold it.
            area = {std::min(area.left, b.left), std::min(area.top, b.top), std::max(area.right, b.right),
                    std::max(area.bottom, b.bottom)};
            // A counter without a numeric idd keeps 0 and gets its window with no label.
            double idd = 0;
            for (const auto& [k, v] : pi.fields)
                if (k == "idd" && std::holds_alternative<double>(v)) idd = std::get<double>(v);
            const char* label = idd == 1 ? "PREMIO" : idd == 2 ? "APUESTA" : idd == 3 ? "SALDO" : "";
            counters.push_back({b, label});
        }
    }
    if (area.empty()) return;
    // With a lane the panel ends 22 px before it; otherwise it passes the field by 10 px on both
    // sides.
    const double left = c.F.left - 10, right = c.sc.lane.empty() ? c.F.right + 10 : c.sc.lane.left - 22;
    // The 64 px above the highest piece make room for the labels, which are placed 30 px above
    // their windows. The limits keep the panel off the field's frame and inside the picture.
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
        // Labels never go below size 30, and grow with the legible size of the picture.
        if (*k.label)
            c.img.text(b.cx(), b.top - 30, k.label, title_font, std::max(30.0, legible_size(c.W, c.H) + 2), t.label,
                       1, 1, 3, rgba{0, 0, 0, 200});
    }
}

// Width of a text in room pixels (an estimate when no text rasteriser is present).
double text_width(const image& img, std::string_view text, double size) {
    // Measures at the size really painted and divides by the scale, so the result is in room
    // pixels whatever the image's resolution.
    if (engine::text_rasterizer* r = engine::get_text_rasterizer()) {
        const image t = r->render(text, title_font, size * img.scale(), rgba{255, 255, 255});
        return t.width() / img.scale();
    }
    std::size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Niño" counts as 4
    // characters although it takes 5 bytes. At size 100 the estimate is then 296 px.
    for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
    return 0.74 * size * static_cast<double>(chars);
}

void paint_title(ctx& c) {
    const theme& t = c.th;
    const band b{c.title.top, c.title.bottom};
    // Left of the lane-top corner, which crosses the band under the ceiling.
    double left = c.F.left + 14, right = c.F.right - 14;
    // The corner is slanted, so its limit depends on the height; it is read a fifth of the way
    // down the band, with 26 px to spare.
    if (const face inner = corner_faces(c.sc).first; inner.ok)
        right = std::min(right, inner.x_at(b.top + b.height() * 0.2) - 26);
    const double cx = (left + right) / 2;
    const bool sub = !t.subtitle.empty();
    // The largest title that fits with its two emblems beside it.
    double size = std::min(150.0, b.height() * (sub ? 0.6 : 0.7));
    // A theme without an emblem counts as width 0 here, which leaves the whole band to the text.
    auto emblem_for = [&](double sz) { return t.emblem ? std::min(b.height() * 0.62, sz * 1.0) : 0.0; };
    double w = text_width(c.img, t.title, size);
    // Each round takes 8% off and measures again, as the emblems shrink with the text. Twelve
    // rounds at most bring a size of 140 down to about 51.
    for (int i = 0; i < 12 && w + 2 * emblem_for(size) * 1.2 > right - left; ++i) {
        size *= 0.92;
        w = text_width(c.img, t.title, size);
    }
    // With a subtitle the title moves up to share the band: at size 100 it sits 26 px above the
    // middle and the subtitle 48 px below it.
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
        title_text(c.img, cx, cy + size * 0.74, t.subtitle, title_font,
                   std::max(size * 0.36, legible_size(c.W, c.H) + 1), shade(t.title_fill, 1.1),
                   t.title_line, 3, rgba{0, 0, 0, 130});
}


// The registered themes, each at one address, and the pictures: the tables' and the front rooms'.
std::deque<theme>& themes() {
    // A static inside the function is built at the first call, so registrars in other source files
    // can add themes whatever order static initialisation takes.
    static std::deque<theme> v;
    return v;
}
std::vector<picture_info>& picture_list() {
    static std::vector<picture_info> v;
    return v;
}
std::vector<std::function<void(const picture_info&)>>& picture_listeners() {
    static std::vector<std::function<void(const picture_info&)>> v;
    return v;
}
// The picture is listed before the listeners hear of it, so they can already look it up. Appending
// may move the elements, so a pointer from find_picture or find_table_picture holds only until the
// next addition.
void add_picture(const picture_info& p) {
    picture_list().push_back(p);
    for (const auto& fn : picture_listeners()) fn(p);
}

// A null result is how paint_picture recognises a front room.
const theme* find_theme(std::string_view sprite) {
    for (const theme& t : themes())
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
    // Several painters may share a room; they run in the order of registration, one over the
    // other.
    for (const auto& [name, paint] : room_arts())
        if (name == room && paint) paint(img, *def);
}

void paint_table(image& img, const theme& t, const picture_info& p) {
    const scene sc = read_scene(t.room, p.width, p.height);
    // The dice are seeded from the sprite's name, so painting a table again within one run
    // scatters its decoration in the same way.
    ctx c{img, sc, t, dice(static_cast<std::uint32_t>(std::hash<std::string_view>{}(t.sprite))), double(p.width),
          double(p.height), sc.field, {}};
    const band tb = title_band(c);
    c.title = {c.F.left, tb.top, c.F.right, tb.bottom};
    img.vertical_gradient(0, 0, c.W, c.H, t.back_top, t.back_bottom);
    if (t.backdrop) t.backdrop(c);
    // From here each layer covers the last: the lane's frame lies over the field's edge, and the
    // title comes after everything it might touch.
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
    // A fixed seed for each front room makes the scatter come out the same at every painting.
    dice d(menu ? 91 : 92);
    const rgba top = menu ? rgb(96, 6, 44) : rgb(26, 12, 76), bottom = menu ? rgb(22, 0, 30) : rgb(4, 0, 26);
    const rgba ray = menu ? rgba{255, 200, 80, 22} : rgba{120, 200, 255, 20};
    img.vertical_gradient(0, 0, W, H, top, bottom);
    radial_rays(img, W / 2, H * 0.18, 0, 0, W, H, 36, ray, 3);
    img.radial_gradient(W / 2, H * 0.18, 700, menu ? rgba{255, 190, 90, 70} : rgba{110, 170, 255, 70},
                        rgba{0, 0, 0, 0});
    // Scattered casino pieces, faint, behind the menu's own furniture.
    for (int i = 0; i < 40; ++i) {
        // All pieces draw from one sequence, and a coin takes one number more than the others, so
        // adding or dropping a draw moves every piece after it.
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

// The value is unused; initialising it runs the lambda, which lists the two front pictures. Their
// room is empty because they follow no table layout.
[[maybe_unused]] const bool front_pictures = [] {
    add_picture({"s_Fondo_01", "", 1200, 2732});
    add_picture({"s_Fondo_02", "", 1200, 2732});
    return true;
}();

}  // namespace

void theme_kit::register_theme(const theme& t) {
    // The picture is built from the stored copy, not the argument, so the views in picture_info
    // refer to text that lives as long as the registry.
    const theme& kept = themes().emplace_back(t);
    add_picture({kept.sprite, kept.room, kept.width, kept.height, kept.grid});
}

const std::vector<picture_info>& pictures() { return picture_list(); }

void for_each_picture(std::function<void(const picture_info&)> fn) {
    // The loop uses an index and reads the size again each time because fn may itself add a
    // picture, which can move the vector's storage. fn is stored after the loop, so such a picture
    // reaches it once.
    for (std::size_t i = 0; i < picture_list().size(); ++i) fn(picture_list()[i]);
    picture_listeners().push_back(std::move(fn));
}

const picture_info* find_table_picture(std::string_view room) {
    // The front pictures carry an empty room, so an empty name would otherwise match the first of
    // them.
    if (room.empty()) return nullptr;
    for (const picture_info& p : picture_list())
        if (p.room == room) return &p;
    return nullptr;
}

const picture_info* find_picture(std::string_view sprite) {
    for (const picture_info& p : pictures())
        if (p.sprite == sprite) return &p;
    return nullptr;
}

// The name is copied, so the caller's text need not outlive the call.
void register_room_art(std::string_view room, room_art paint) { room_arts().emplace_back(std::string(room), std::move(paint)); }

rgba pin_colour(std::string_view sprite) {
    const theme* t = find_theme(sprite);
    // A sprite without a theme gets a default rgba, not an error.
    return t ? t->pin : rgba{};
}

void paint_picture(const picture_info& p, image& img) {
    if (const theme* t = find_theme(p.sprite)) {
        paint_table(img, *t, p);
        return;
    }
    // Any sprite without a theme ends here, and every name but this one gets the second palette.
    paint_front(img, p, p.sprite == "s_Fondo_01");
}

}  // namespace tables
