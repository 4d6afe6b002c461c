// The loading screen: black room, the casino marquee, the progress bar and its texts.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/game.h"
#include "core/lever.h"
#include "core/loading.h"
#include "resources/art_kit.h"

namespace {

using engine::image;
using engine::rgb;
using engine::rgba;

// These colours stand above the sprite registrations because statics in one file are initialised
// from top to bottom, so they have their values by the time a painter is registered.
const rgba gold = rgb(255, 200, 64);
const rgba gold_dark = rgb(150, 95, 10);
const rgba wine = rgb(120, 0, 24);

// A four-pointed sparkle, points to the sides and up and down.
void star(image& img, double cx, double cy, double r, rgba c) { img.fill_polygon(art::star(cx, cy, r, r * 0.28, 4, 90), c); }

// Paints from the bottom up: shadow, body, notches, inner ring, centre with its sign, and last the
// dark rim, which covers the outer ends of the notches.
void chip(image& img, double cx, double cy, double r, rgba body) {
    img.fill_circle(cx + 6, cy + 8, r, rgb(0, 0, 0, 120));  // shadow
    img.fill_circle(cx, cy, r, body);
    for (int i = 0; i < 6; ++i) {  // edge notches
        // Six notches, 60 degrees apart; (ca, sa) points outwards and (-sa, ca) along the edge.
        const double a = i * std::numbers::pi / 3;
        const double ca = std::cos(a), sa = std::sin(a);
        const double w = r * 0.2;
        // A quad from 0.72 r to 0.98 r, 0.2 r to each side of its axis. For r = 72 and i = 0 it
        // spans x from cx + 51.84 to cx + 70.56 and y from cy - 14.4 to cy + 14.4.
        std::vector<engine::pt> p = {
            {cx + ca * r * 0.72 - sa * w, cy + sa * r * 0.72 + ca * w},
            {cx + ca * r * 0.98 - sa * w, cy + sa * r * 0.98 + ca * w},
            {cx + ca * r * 0.98 + sa * w, cy + sa * r * 0.98 - ca * w},
            {cx + ca * r * 0.72 + sa * w, cy + sa * r * 0.72 - ca * w},
        };
        img.fill_polygon(p, rgb(245, 240, 230));
    }
    img.stroke_circle(cx, cy, r * 0.62, r * 0.06, rgb(245, 240, 230));
    img.fill_circle(cx, cy, r * 0.5, engine::shade(body, 0.8));
    img.text(cx, cy, "$", "", r * 0.7, rgb(245, 240, 230), 1, 1);
    img.stroke_circle(cx, cy, r, 3, engine::shade(body, 0.55));
}

// Works in fixed pixels of the 1000 by 760 picture registered below, so a change of that size
// means moving everything here. Later shapes cover earlier ones: the banner starts at y = 290 and
// hides the lower part of the ball's shadow, which reaches from 274 to 310.
void paint_logo(image& img, int) {
    img.radial_gradient(500, 380, 378, rgb(140, 10, 40, 150), rgb(140, 10, 40, 0));
    // The ball on top.
    img.fill_ellipse(500, 292, 90, 18, rgb(0, 0, 0, 110));
    img.shaded_circle(500, 170, 110, rgb(205, 210, 222));
    // The banner with the name.
    img.fill_round_rect(66, 304, 880, 190, 44, rgb(0, 0, 0, 140));
    img.fill_round_rect(60, 290, 880, 190, 44, wine);
    img.vertical_gradient(80, 300, 840, 80, rgb(255, 255, 255, 40), rgb(255, 255, 255, 0));
    img.stroke_round_rect(60, 290, 880, 190, 44, 10, gold);
    // The inner frame lies 18 pixels inside the banner on all four sides: 78 to 922 across, 308 to
    // 462 down.
    img.stroke_round_rect(78, 308, 844, 154, 32, 3, gold_dark);
    img.text(500, 388, "PINBALL", "", 150, gold, 1, 1, 6, rgb(60, 20, 0));
    img.text(500, 590, "CASINO", "", 130, rgb(255, 255, 255), 1, 1, 7, wine);
    // Chips and sparkles.
    chip(img, 150, 640, 72, rgb(200, 20, 30));
    chip(img, 850, 640, 72, rgb(20, 120, 60));
    star(img, 250, 120, 34, gold);
    star(img, 760, 90, 26, gold);
    star(img, 830, 210, 18, rgb(255, 240, 180));
    star(img, 180, 240, 16, rgb(255, 240, 180));
}

// The anchor 500, 380 is the middle of the picture, and on_draw puts the bulbs around that same
// point.
const engine::sprite_def& s_loading_logo =
    engine::register_sprite(art::sprite("s_loading_logo", 1000, 760, 500, 380, 1, "", engine::mask_shape::none, paint_logo));

// A stack of chips seen from a little above: each chip a curved band with its edge stripes,
// the top chip's face on top.
void chip_stack(image& img, double cx, double base, int n, rgba body) {
    const double rx = 62, ry = 20, h = 16;
    const rgba side = engine::shade(body, 0.75);
    img.fill_ellipse(cx + 8, base + 10, rx + 6, ry + 4, rgb(0, 0, 0, 120));
    // From the bottom up, so that each chip covers the upper part of the one below and leaves its
    // front band showing.
    for (int i = 0; i < n; ++i) {
        const double y = base - i * h;
        img.fill_ellipse(cx, y + 2, rx, ry, engine::shade(body, 0.35));  // the seam under the chip
        img.fill_ellipse(cx, y, rx, ry, side);
        img.fill_rect(cx - rx, y - h, rx * 2, h, side);
        for (int k = -1; k <= 1; ++k) {
            const double dx = k * 34.0;
            // Lowers each stripe to the front curve of the ellipse: 20 in the middle, about 16.7
            // at 34 to either side. The offset must stay below rx, or the root would be of a
            // negative number.
            const double arc = ry * std::sqrt(1 - (dx / rx) * (dx / rx));
            img.fill_rect(cx + dx - 7, y - h + arc, 14, h, rgb(245, 240, 230, 230));
        }
    }
    const double top = base - n * h;
    img.fill_ellipse(cx, top + 2, rx, ry, engine::shade(body, 0.35));
    img.fill_ellipse(cx, top, rx, ry, body);
    img.fill_ellipse(cx, top, rx * 0.62, ry * 0.62, engine::shade(body, 0.8));
    img.fill_ellipse(cx - 18, top - 5, rx * 0.3, ry * 0.25, rgb(255, 255, 255, 50));
}

void paint_chips(image& img, int) {
    chip_stack(img, 110, 230, 6, rgb(200, 20, 30));
    chip_stack(img, 260, 230, 9, rgb(20, 120, 60));
    chip_stack(img, 440, 230, 7, rgb(30, 60, 170));
    chip_stack(img, 590, 230, 4, rgb(40, 40, 40));
    star(img, 350, 40, 22, gold);
    star(img, 660, 70, 14, rgb(255, 240, 180));
}

const engine::sprite_def& s_loading_fichas =
    engine::register_sprite(art::sprite("s_loading_fichas", 700, 260, 350, 130, 1, "", engine::mask_shape::none, paint_chips));

// Bulbs around the marquee, evenly spaced, lit in two alternating sets.
void draw_bulbs(engine::canvas& c, double x1, double y1, double x2, double y2, std::int64_t frame) {
    // Integer division holds each phase for 12 frames, so the full blink takes 24.
    const bool phase = (frame / 12) % 2 == 0;
    // Counted across all four sides, so the alternation carries on round the corners. Opposite
    // sides get equal counts, which makes the total even and lets the last bulb differ from the
    // first.
    int n = 0;
    auto side = [&](double ax, double ay, double bx, double by) {
        // Rounds to the nearest whole number of gaps of about 66 pixels: the 860 high sides get 13
        // bulbs, 66.15 apart. At least one keeps the division below valid on a very short side.
        const int count = std::max(1, static_cast<int>(std::lround(std::hypot(bx - ax, by - ay) / 66)));
        for (int i = 0; i < count; ++i) {  // the far corner belongs to the next side
            const double t = static_cast<double>(i) / count;
            const double x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
            const bool lit = ((n++ % 2) == 0) == phase;
            // The halo goes first so that the bulb is drawn over it.
            if (lit) c.circle(x, y, 22, engine::make_color_rgb(255, 190, 60), 0.25, false);
            c.circle(x, y, 11, lit ? engine::make_color_rgb(255, 236, 150) : engine::make_color_rgb(90, 60, 20), 1,
                     false);
        }
    };
    side(x1, y1, x2, y1);
    side(x2, y1, x2, y2);
    side(x2, y2, x1, y2);
    side(x1, y2, x1, y1);
}

}  // namespace

void obj_loading_controller::on_draw(engine::canvas& c) {
    auto& game = ::game();
    const double w = game.room_width(), h = game.room_height();
    const engine::draw_state saved = c.state;

    c.rect(0, 0, w, h, engine::c_black, 1, false);

    // Marquee.
    c.sprite(&s_loading_logo, 0, w / 2, h * 0.28);
    // Runs on the game's frame count rather than _timer, which stands still when there was nothing
    // to load.
    draw_bulbs(c, w * 0.06, h * 0.28 - 430, w * 0.94, h * 0.28 + 430, game.frame());

    // The bar: 10 % to 90 % of the width, its top at half the height, 24 high.
    const double bx1 = w * 0.1, bx2 = w * 0.9, by1 = h / 2, by2 = by1 + 24;
    c.round_rect(bx1 - 14, by1 - 14, bx2 + 14, by2 + 14, 18, engine::make_color_rgb(40, 24, 4), 1, false);
    c.round_rect(bx1 - 14, by1 - 14, bx2 + 14, by2 + 14, 18, engine::make_color_rgb(255, 200, 64), 1, true);
    c.rect(bx1, by1, bx2, by2, engine::make_color_rgb(51, 51, 51), 1, false);
    // For a room 1000 wide the bar runs from 100 to 900, and a progress of 0.5 fills 400 of it, up
    // to x = 500.
    const double fill = std::clamp(_progress_display, 0.0, 1.0) * (bx2 - bx1);
    if (fill > 0) {
        c.rect(bx1, by1, bx1 + fill, by2, engine::c_yellow, 1, false);
        c.rect(bx1, by1 + 3, bx1 + fill, by1 + 9, engine::make_color_rgb(255, 255, 200), 0.7, false);
    }

    // Texts, white, in the default font at room width / 400.
    const double scale = w / 400;
    c.state.font = "";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text(w / 2, by1 - 80, "CARGANDO...", scale, scale, 0, engine::c_white, 1);
    // Rounded down, so the easing in on_step stops at 99 % at most; 100 % shows once the
    // controller sets the value to 1 itself.
    c.text(w / 2, by2 + 60, engine::num_text(std::floor(_progress_display * 100)) + "%", scale, scale, 0,
           engine::c_white, 1);
    // The two branches yield a temporary string, which this reference keeps alive to the end of
    // the function.
    const std::string& room = game.g._tg_target_room ? *game.g._tg_target_room : std::string("Menu");
    c.text(w / 2, by2 + 260, is_menu_room(room) ? "Preparando el casino..." : "Preparando la mesa...", scale * 0.55,
           scale * 0.55, 0, engine::make_color_rgb(255, 200, 64), 0.9);

    c.sprite(&s_loading_fichas, 0, w / 2, h * 0.8);

    // Puts back the font and alignment changed above, so that later drawing on this canvas does
    // not inherit them.
    c.state = saved;
}
