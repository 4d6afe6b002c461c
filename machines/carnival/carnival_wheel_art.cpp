// The wheel's picture, painted by code: seventeen pockets in the colours of their groups on a
// gilded rim with bulb sockets, and a fixed pointer on top. The numbers, the lit bulbs of the
// flags and the hub's readout are drawn over it every frame, turning with the wheel.
#include <cmath>
#include <numbers>
#include <string>

#include "core/game.h"
#include "engine/paint.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"
#include "tables/lamp_art.h"
#include "machines/carnival/carnival_wheel.h"

namespace {

using engine::image;
using engine::mix;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;

// Sizes in room pixels.
constexpr double rim_r = 158, pocket_r = 136, number_r = 117, bulb_r = 147, hub_r = 54;
constexpr int size = 352;
constexpr double centre = size / 2.0;

// The point at `r` from the centre, `deg` counter-clockwise from straight up.
pt polar(double cx, double cy, double r, double deg) {
    const double a = deg * std::numbers::pi / 180;
    return {cx - r * std::sin(a), cy - r * std::cos(a)};
}

double pocket_angle(int k) { return 360.0 * k / carnival::positions; }

void paint_wheel(image& im) {
    const double c = centre;
    // Shadow and gilded rim.
    im.fill_circle(c + 4, c + 6, rim_r, rgb(0, 0, 0, 110));
    im.radial_gradient(c, c, rim_r, rgb(255, 236, 150), rgb(150, 96, 10));
    im.stroke_circle(c, c, rim_r, 3, rgb(90, 50, 0));
    im.fill_circle(c, c, pocket_r + 3, rgb(60, 20, 40));
    const double half = 180.0 / carnival::positions;
    for (int k = 1; k <= carnival::positions; ++k) {
        const rgba g = tables::lamp_colour(carnival::group_of(k).colour);
        std::vector<pt> pocket{{c, c}};
        for (int s = 0; s <= 8; ++s) pocket.push_back(polar(c, c, pocket_r, pocket_angle(k) - half + 2 * half * s / 8));
        const rgba body = k % 2 ? shade(g, 0.78) : shade(g, 0.62);
        im.fill_polygon(pocket, body);
        // A lighter band toward the rim, where the number sits.
        std::vector<pt> band;
        for (int s = 0; s <= 8; ++s) band.push_back(polar(c, c, pocket_r - 4, pocket_angle(k) - half + 2 * half * s / 8));
        for (int s = 8; s >= 0; --s) band.push_back(polar(c, c, number_r - 19, pocket_angle(k) - half + 2 * half * s / 8));
        im.fill_polygon(band, with_alpha(mix(g, rgb(255, 255, 255), 0.35), 120));
    }
    // Gold dividers between the pockets.
    for (int k = 0; k < carnival::positions; ++k) {
        const pt a = polar(c, c, hub_r - 4, pocket_angle(k) + half);
        const pt b = polar(c, c, pocket_r, pocket_angle(k) + half);
        im.line(a.x, a.y, b.x, b.y, 3, rgb(255, 220, 110));
    }
    // Bulb sockets on the rim, one per pocket.
    for (int k = 1; k <= carnival::positions; ++k) {
        const pt p = polar(c, c, bulb_r, pocket_angle(k));
        im.fill_circle(p.x, p.y, 7, rgb(70, 40, 10));
        im.fill_circle(p.x, p.y, 5, rgb(120, 90, 60));
    }
    // Hub.
    im.radial_gradient(c, c, hub_r, rgb(120, 30, 150), rgb(40, 0, 60));
    im.stroke_circle(c, c, hub_r, 5, rgb(255, 215, 0));
    for (const pt& p : tables::kit::star(c, c, hub_r - 10, hub_r - 22, 17))
        im.fill_circle(p.x, p.y, 2, rgb(255, 225, 120, 150));
}

void paint_pointer(image& im) {
    const double c = centre;
    // Its tip stops at the bulbs, clear of the number under it.
    const double top = c - rim_r - 14;
    const std::vector<pt> arrow{{c - 16, top}, {c + 16, top}, {c, top + 30}};
    tables::kit::embossed(im, arrow, rgb(255, 60, 80), rgb(90, 0, 20), 3, 4);
    im.fill_circle(c, top + 2, 9, rgb(255, 215, 0));
    im.stroke_circle(c, top + 2, 9, 2, rgb(90, 50, 0));
}

const bool registered = [] {
    engine::sprite_def d = art::sprite("s_carnaval_ruleta", size, size, centre, centre, 2, tg::fx);
    d.paint = [](image& im, int f) {
        if (f == 0)
            paint_wheel(im);
        else
            paint_pointer(im);
    };
    engine::register_sprite(std::move(d));
    return true;
}();

int to_colour(rgba c) { return engine::make_color_rgb(c.r, c.g, c.b); }

}  // namespace

void carnaval_ruleta::on_draw(engine::canvas& c) {
    if (!sprite_index) return;
    const auto& g = game().g;
    c.sprite(sprite_index, 0, x, y, 1, 1, image_angle, engine::c_white, 1);
    const auto saved = c.state;
    c.state.font = "Digits_peque";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    const int here = static_cast<int>(g.deboestar) % carnival::positions;
    for (int k = 1; k <= carnival::positions; ++k) {
        const double a = image_angle + pocket_angle(k);
        const bool lit = g.fruta[static_cast<std::size_t>(carnival::flag_of(k))] == 1;
        const pt b = polar(x, y, bulb_r, a);
        if (lit) {
            const int glow = to_colour(mix(tables::lamp_colour(carnival::group_of(k).colour), rgb(255, 255, 255), 0.5));
            c.circle(b.x, b.y, 13, glow, 0.45, false);
            c.circle(b.x, b.y, 7, engine::c_white, 1, false);
        }
        const pt n = polar(x, y, number_r, a);
        const bool current = k % carnival::positions == here && g.deboestar != 0;
        c.text(n.x, n.y, std::to_string(k), 0.75, 0.75, a, current ? engine::c_yellow : engine::c_white, 1);
    }
    // The pointer stays on top; the hub reads the position and the steps still to turn.
    c.sprite(sprite_index, 1, x, y, 1, 1, 0, engine::c_white, 1);
    c.text(x, y - (g.aumentador_brutal > 0 ? 10 : 0), std::to_string(static_cast<int>(g.deboestar)), 1.3, 1.3, 0,
           engine::c_yellow, 1);
    if (g.aumentador_brutal > 0)
        c.text(x, y + 26, "+" + std::to_string(static_cast<int>(g.aumentador_brutal)), 0.75, 0.75, 0, engine::c_white,
               1);
    c.state = saved;
}
