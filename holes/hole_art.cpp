// The hole and its labels, painted by code: one look per machine, the same frame roles and
// geometry everywhere. Everything lives in "TG_Mesas" with the rest of the table pieces.
#include "holes/hole_art.h"

#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/machine.h"
#include "resources/art_kit.h"
#include "tables/art_kit.h"

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;

namespace {

namespace kit = tables::kit;

using std::numbers::pi;
constexpr const char* group = "TG_Mesas";
constexpr const char* label_font = "new_font";

// ---- looks ----------------------------------------------------------------------------------

struct look : hole_look {
    std::string key;  // suffix of the machine's copies ("shueco@Monkey")
    int mesa = 0;
};

// The neutral look (machines without one of their own).
const look neutral{{rgb(160, 162, 176), rgb(70, 72, 86), rgb(236, 238, 246),
                    rgb(6, 6, 10), rgb(48, 46, 60),
                    rgb(255, 215, 70), rgb(255, 160, 20), rgb(60, 220, 255),
                    rgb(60, 220, 90), rgb(255, 60, 60),
                    rgb(40, 42, 56), rgb(200, 200, 214), rgb(255, 255, 255), rgb(10, 10, 20)},
                   "", 0};

// The machines' own looks, each kept at one address (the painters hold them).
std::deque<look>& looks() {
    static std::deque<look> v;
    return v;
}

// Rock's jackpot sets, Mini to Grand: their colours as the jackpot lamps show them.
constexpr std::array<rgba, 4> jackpot_colour{rgb(80, 230, 90), rgb(60, 150, 255), rgb(200, 80, 255),
                                             rgb(255, 196, 30)};

// ---- the hole -------------------------------------------------------------------------------

constexpr double C = 50;  // centre of the 100 x 100 hole picture

pt polar(double r, double deg) { return {C + r * std::cos(deg * pi / 180), C - r * std::sin(deg * pi / 180)}; }

// The metal ring and the well: every whole-hole frame starts from it.
void hole_body(image& im, const look& l, rgba rim, rgba rim_dark, rgba rim_light, rgba pit_in, rgba pit_out) {
    im.fill_circle(C + 1.5, C + 2.5, 44, rgba{0, 0, 0, 90});  // shadow on the table
    im.fill_circle(C, C, 44, rim_dark);
    im.fill_circle(C, C - 0.8, 42.5, rim);
    // Light from the upper left: a bright crescent on the ring, a dark one at the bottom.
    im.fill_ellipse(C - 12, C - 30, 18, 7, with_alpha(rim_light, 150));
    im.fill_ellipse(C + 10, C + 34, 20, 5, with_alpha(rim_dark, 120));
    im.fill_circle(C, C + 1.2, 36.5, rim_dark);
    im.fill_circle(C, C + 1.5, 35, pit_out);
    im.radial_gradient(C, C + 5, 33, pit_in, pit_out);
    // Rivets on the ring: they show the ring turning when a highlight spins it.
    for (int k = 0; k < 8; ++k) {
        const pt p = polar(39.5, 22.5 + k * 45);
        im.fill_circle(p.x + 0.6, p.y + 0.8, 2.2, with_alpha(rim_dark, 200));
        im.fill_circle(p.x, p.y, 1.9, rim_light);
    }
    (void)l;
}

void frame_empty(image& im, const look& l) { hole_body(im, l, l.rim, l.rim_dark, l.rim_light, l.pit_in, l.pit_out); }

// Taken, or glowing: the ring lights up in the machine's glow colour.
void frame_lit(image& im, const look& l) {
    im.radial_gradient(C, C, 50, with_alpha(l.lit, 230), with_alpha(l.lit, 0));
    hole_body(im, l, l.lit, shade(l.lit, 0.45), rgb(255, 255, 255), shade(l.lit, 0.35), shade(l.lit, 0.12));
    im.radial_gradient(C, C + 2, 30, with_alpha(l.lit, 170), with_alpha(l.lit, 0));
    for (int k = 0; k < 4; ++k) {  // sparkle crosses on the ring
        const pt p = polar(39.5, 45 + k * 90);
        im.line(p.x - 4, p.y, p.x + 4, p.y, 1.6, rgb(255, 255, 255));
        im.line(p.x, p.y - 4, p.x, p.y + 4, 1.6, rgb(255, 255, 255));
    }
}

// One short of a line: a hot band over the rim, the well's edge glowing, arrows pointing in.
void frame_one_short(image& im, const look& l) {
    const rgba core = engine::mix(l.hot, rgb(255, 255, 255), 0.55);
    im.radial_gradient(C, C, 39, with_alpha(l.hot, 0), with_alpha(l.hot, 150));
    im.stroke_circle(C, C, 50, 6, with_alpha(l.hot, 130));
    im.stroke_circle(C, C, 47.5, 8.5, l.hot);
    im.stroke_circle(C, C, 45, 2.5, core);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 45.0;
        const pt tip = polar(34.5, a), b1 = polar(49, a - 11), b2 = polar(49, a + 11);
        kit::outlined(im, {tip, b1, b2}, rgb(255, 255, 255), shade(l.hot, 0.4), 1.6);
    }
}

// Random bonus: a gold and magenta ring and a star in the well.
void frame_bonus(image& im, const look& l) {
    const rgba gold = rgb(255, 206, 40), magenta = rgb(255, 40, 190);
    im.radial_gradient(C, C, 50, with_alpha(magenta, 220), with_alpha(magenta, 0));
    hole_body(im, l, gold, rgb(130, 70, 0), rgb(255, 250, 200), rgb(70, 0, 60), rgb(20, 0, 30));
    for (int k = 0; k < 8; ++k) {  // alternating segments on the ring
        if (k % 2) continue;
        std::vector<pt> seg;
        for (int i = 0; i <= 6; ++i) seg.push_back(polar(43, k * 45.0 + i * 7.5));
        for (int i = 6; i >= 0; --i) seg.push_back(polar(36.5, k * 45.0 + i * 7.5));
        im.fill_polygon(seg, magenta);
    }
    kit::outlined(im, kit::star(C, C, 27, 11, 8), gold, rgb(140, 60, 0), 2);
    kit::outlined(im, kit::star(C, C, 13, 5, 4, 45), rgb(255, 255, 255), rgb(255, 160, 220), 1);
}

// Gift hole (Dracula, Dinosaurs) and Metro stop: a ring with bows, or on Metro a ring of stops.
void frame_gift(image& im, const look& l) {
    im.radial_gradient(C, C, 39, with_alpha(l.gift, 0), with_alpha(l.gift, 150));
    im.stroke_circle(C, C, 50, 6, with_alpha(l.gift, 130));
    im.stroke_circle(C, C, 47.5, 8.5, l.gift);
    im.stroke_circle(C, C, 46.5, 1.6, engine::mix(l.gift, rgb(255, 255, 255), 0.6));
    if (l.stop_ring) {
        for (int k = 0; k < 6; ++k) {
            const pt p = polar(46.5, k * 60.0);
            im.fill_circle(p.x, p.y, 5.6, shade(l.gift, 0.35));
            im.fill_circle(p.x, p.y, 4, l.gift_trim);
        }
        return;
    }
    for (int k = 0; k < 4; ++k) {  // bows: two loops and a knot
        const double a = 45 + k * 90.0;
        const pt knot = polar(46.5, a), l1 = polar(49.5, a - 12), l2 = polar(49.5, a + 12), i1 = polar(42, a - 12),
                 i2 = polar(42, a + 12);
        kit::outlined(im, {knot, l1, i1}, l.gift_trim, shade(l.gift_trim, 0.4), 1);
        kit::outlined(im, {knot, l2, i2}, l.gift_trim, shade(l.gift_trim, 0.4), 1);
        im.fill_circle(knot.x, knot.y, 3, shade(l.gift_trim, 1.3));
    }
}

// Run hint: the well glows and a chase of dots runs round the ring.
void frame_run(image& im, const look& l) {
    im.radial_gradient(C, C, 50, with_alpha(l.run, 200), with_alpha(l.run, 0));
    hole_body(im, l, shade(l.run, 0.8), shade(l.run, 0.3), rgb(255, 255, 255), with_alpha(l.run, 255),
              shade(l.run, 0.15));
    im.radial_gradient(C, C + 2, 34, with_alpha(rgb(255, 255, 255), 120), with_alpha(l.run, 0));
    for (int k = 0; k < 12; ++k) {
        const pt p = polar(39.5, k * 30.0);
        const double r = 1.2 + k * 0.28;
        im.fill_circle(p.x, p.y, r + 0.8, shade(l.run, 0.3));
        im.fill_circle(p.x, p.y, r, k > 8 ? rgb(255, 255, 255) : shade(l.run, 1.4));
    }
}

// Rock jackpot hint of one set: four gems on the rim at the set's own angles and a ring at the
// set's own radius, so that the hints of several sets on one hole stay apart.
void frame_jackpot(image& im, const look&, int set) {
    const rgba c = jackpot_colour[set];
    const double r = 37.5 + set * 3.4;
    im.stroke_circle(C, C, r + 2.2, 4.4, shade(c, 0.3));
    im.stroke_circle(C, C, r + 1.6, 3.2, c);
    for (int k = 0; k < 4; ++k) {
        const pt p = polar(44, set * 22.5 + k * 90.0);
        im.radial_gradient(p.x, p.y, 11, with_alpha(c, 220), with_alpha(c, 0));
        const std::vector<pt> gem{{p.x, p.y - 9}, {p.x + 7, p.y}, {p.x, p.y + 9}, {p.x - 7, p.y}};
        kit::outlined(im, gem, shade(c, 1.25), shade(c, 0.25), 1.8);
        im.fill_polygon({{p.x, p.y - 7}, {p.x + 5, p.y}, {p.x, p.y}}, with_alpha(rgb(255, 255, 255), 170));
    }
}

void paint_hole(image& im, int f, const look& l) {
    switch (f) {
        case 0: frame_empty(im, l); break;
        case 1: frame_lit(im, l); break;
        case 2: frame_one_short(im, l); break;
        case 3: frame_bonus(im, l); break;
        case 4: frame_gift(im, l); break;
        case 5: frame_run(im, l); break;
        default: frame_jackpot(im, l, f - 6); break;
    }
}

// ---- labels ---------------------------------------------------------------------------------

// A label plate drawn at scale 0.8 (Misterio 0.9) with its centre about 60 room px above the
// hole's centre: over the top of the rim, clear of the resting ball.
constexpr double label_cx = label_w / 2.0, label_cy = label_h / 2.0;
constexpr double label_rise = 60;  // room px above the hole's centre

engine::sprite_def label_def(std::string name, int frames, double scale) {
    return art::sprite(std::move(name), label_w, label_h, label_cx, label_cy + label_rise / scale, frames, group,
                       engine::mask_shape::none);
}

void plate(image& im, const look& l) {
    im.fill_round_rect(4, 6, label_w - 6, label_h - 8, 20, rgba{0, 0, 0, 110});
    im.fill_round_rect(2, 2, label_w - 6, label_h - 8, 20, l.plate_edge);
    im.vertical_gradient(6, 6, label_w - 14, label_h - 16, shade(l.plate, 1.25), shade(l.plate, 0.85));
    im.stroke_round_rect(6, 6, label_w - 14, label_h - 16, 16, 1.5, shade(l.plate_edge, 0.6));
    im.fill_round_rect(14, 9, label_w - 30, 8, 4, rgba{255, 255, 255, 60});
}

// Plate centre (the shadow lies below and right of it).
constexpr double px_ = label_cx - 1, py_ = label_cy - 2;

}  // namespace

// Big enough that the digits stand 12 px high in the phone's window.
double hole_number_size(std::string_view number) { return number.size() > 1 ? 46 : 48; }

namespace {

void number_text(image& im, const look& l, const std::string& t) {
    // DejaVu's digits sit a little above the middle of their line box.
    im.text(px_, py_ + 2, t, label_font, hole_number_size(t), l.ink, 1, 1, 3, l.ink_edge);
}

void paint_number_label(image& im, int f, const look& l) {
    plate(im, l);
    if (f >= 1 && f <= 20) {
        number_text(im, l, std::to_string(f));
    } else if (f == 21) {  // Cute's second shared line: a heart
        kit::heart(im, px_, py_ + 1, 36, l.ink_edge);
        kit::heart(im, px_, py_ + 1, 30, l.ink);
    } else {  // the shared line: a star
        kit::outlined(im, kit::star(px_, py_ + 2, 21, 9, 5), l.ink, l.ink_edge, 3);
    }
}

void paint_rock_tile(image& im, int f, const look& l) {
    plate(im, l);
    switch (f) {
        case 0: kit::guitar(im, px_ + 3, py_ + 12, 40, -40, rgb(255, 64, 204), rgb(40, 0, 50)); break;
        case 1: kit::bolt(im, px_, py_ + 1, 46, rgb(255, 230, 40)); break;
        case 2:
            kit::note(im, px_ + 3, py_ + 3, 46, l.ink_edge);
            kit::note(im, px_ + 2, py_ + 1, 44, rgb(60, 232, 255));
            break;
        default: kit::outlined(im, kit::star(px_, py_ + 2, 23, 10, 5), rgb(255, 230, 40), l.ink_edge, 3); break;
    }
}

// Halloween: frame 0 a white ball that the hole tints with its colour line, frame 1 a pumpkin.
void paint_halloween_label(image& im, int f, const look& l) {
    if (f == 0) {
        im.fill_circle(px_ + 2, py_ + 4, 26, rgba{0, 0, 0, 120});
        im.fill_circle(px_, py_, 26, rgb(30, 30, 30));
        im.shaded_circle(px_, py_, 23, rgb(240, 240, 240));
        im.fill_ellipse(px_ - 8, py_ - 9, 7, 4.5, rgb(255, 255, 255));
        return;
    }
    plate(im, l);
    kit::pumpkin(im, px_, py_ + 5, 21, true);
}

void paint_misterio_label(image& im, int f, const look& l) {
    plate(im, l);
    im.text(px_ + 26, py_ - 11, "?", label_font, 16, with_alpha(l.plate_edge, 200), 1, 1);
    number_text(im, l, std::to_string(f + 1));
}

// ---- registration ---------------------------------------------------------------------------

engine::sprite_def hole_def(std::string name) { return art::circle_sprite(std::move(name), 100, 100, 50, 50, 10, group, 50, 50, 45); }

std::string copy_name(std::string_view base, const look& l) { return std::string(base) + "@" + l.key; }

template <class Paint>
void register_set(std::string_view base, const look& l, engine::sprite_def d, Paint paint) {
    if (!l.key.empty()) d.name = copy_name(base, l);
    d.paint = [&l, paint](image& im, int f) { paint(im, f, l); };
    engine::register_sprite(std::move(d));
}

// A machine's copies: the hole, and the label pictures its labels use.
void register_machine_art(const look& l, hole_label_style labels) {
    using S = hole_label_style;
    register_set("shueco", l, hole_def("shueco"), paint_hole);
    if (labels == S::numbers || labels == S::stations || labels == S::cute || labels == S::rock)
        register_set("stablero_18", l, label_def("", 22, 0.8), paint_number_label);
    if (labels == S::rock) register_set("rock_tile", l, label_def("", 4, 0.8), paint_rock_tile);
    if (labels == S::halloween) register_set("stablero_bolas", l, label_def("", 2, 0.8), paint_halloween_label);
    if (labels == S::misterio) register_set("stablermisterio", l, label_def("", 20, 0.9), paint_misterio_label);
}

[[maybe_unused]] const bool registered = [] {
    register_set("shueco", neutral, hole_def("shueco"), paint_hole);
    register_set("stablero_18", neutral, label_def("stablero_18", 22, 0.8), paint_number_label);
    register_set("rock_tile", neutral, label_def("rock_tile", 4, 0.8), paint_rock_tile);
    register_set("stablero_bolas", neutral, label_def("stablero_bolas", 2, 0.8), paint_halloween_label);
    register_set("stablermisterio", neutral, label_def("stablermisterio", 20, 0.9), paint_misterio_label);
    for_each_machine([](const machine_descriptor& m) {
        if (!m.holes) return;
        look& l = looks().emplace_back(look{*m.holes, std::string(m.name), m.mesa});
        register_machine_art(l, m.labels);
    });
    return true;
}();

}  // namespace

namespace {

// The sprites of one base name by machine, looked up once per machine (the resource table never
// changes after start-up), then found without building a name: the holes ask in every frame.
struct art_entry {
    std::string base;
    std::array<const engine::sprite_def*, 32> by_mesa{};
    std::array<bool, 32> known{};
    const engine::sprite_def* plain = nullptr;
};

// Entries never move once made, so a caller may keep one.
art_entry& art_entry_of(std::string_view base) {
    static std::deque<art_entry> cache;
    for (art_entry& c : cache)
        if (c.base == base) return c;
    return cache.emplace_back(art_entry{std::string(base), {}, {}, engine::find_sprite(base)});
}

const engine::sprite_def* art_sprite(art_entry& e, double mesa) {
    const int m = static_cast<int>(mesa);
    if (m != mesa || m < 0 || m >= 32) return e.plain;
    if (!e.known[m]) {
        const engine::sprite_def* s = nullptr;
        for (const look& l : looks())
            if (l.mesa == m) s = engine::find_sprite(copy_name(e.base, l));
        e.by_mesa[m] = s ? s : e.plain;
        e.known[m] = true;
    }
    return e.by_mesa[m];
}

}  // namespace

const engine::sprite_def* hole_art_sprite(std::string_view base, double mesa) { return art_sprite(art_entry_of(base), mesa); }

hole_sprite_lookup last_hole_sprite{std::numeric_limits<double>::quiet_NaN(), nullptr};

// A machine's look is taken once and kept (art_sprite), so the kept answer never goes stale.
const engine::sprite_def* look_up_hole_sprite(double mesa) {
    static art_entry& e = art_entry_of("shueco");
    const engine::sprite_def* s = art_sprite(e, mesa);
    last_hole_sprite = {mesa, s};
    return s;
}
