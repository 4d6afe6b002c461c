// Art of the table pieces, painted by code (the hole's own art is with the hole). Everything a
// table needs lives in "TG_Mesas"; the fade overlay, which the menu rooms' lever also draws, is
// always present.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::with_alpha;

namespace {

engine::sprite_def base(const char* name, int w, int h, double xo, double yo, int frames = 1) {
    return art::sprite(name, w, h, xo, yo, frames, tg::mesas);
}

// A square sprite with a round touch area about its centre.
engine::sprite_def circle_sprite(const char* name, int size, double radius, int frames = 1) {
    const double c = size / 2.0;
    return art::circle_sprite(name, size, size, c, c, frames, tg::mesas, c, c, radius);
}

// ---- lever: a plunger head on a coiled spring, origin at the bottom centre
void paint_lever(image& im, int) {
    const double w = 60, h = 255;
    im.fill_round_rect(24, 30, 12, h - 30, 4, rgb(90, 90, 100));
    const int turns = 11;
    for (int k = 0; k < turns; ++k) {
        const double y0 = 40 + k * (h - 50) / turns, y1 = y0 + (h - 50) / turns;
        im.line(8, y0, w - 8, (y0 + y1) / 2, 6, rgb(200, 205, 215));
        im.line(w - 8, (y0 + y1) / 2, 8, y1, 6, rgb(150, 155, 165));
    }
    // The cap: a red gradient cut to its rounded outline, row by row.
    const double cap_h = 34, r = 8;
    for (int row = 0; row < cap_h; ++row) {
        const double cy = row + 0.5, edge = std::min(cy, cap_h - cy);
        const double inset = edge < r ? r - std::sqrt(r * r - (r - edge) * (r - edge)) : 0;
        im.fill_rect(2 + inset, row, w - 4 - 2 * inset, 1,
                     engine::mix(rgb(255, 90, 80), rgb(150, 20, 20), cy / cap_h));
    }
    im.stroke_round_rect(2, 0, w - 4, 34, 8, 3, rgb(70, 10, 10));
    im.fill_round_rect(10, 5, w - 20, 7, 3, rgba{255, 255, 255, 120});
}

void paint_cover(image& im, int) {
    // The housing the spring sinks into, at the very foot of the lane.
    im.vertical_gradient(0, 0, 96, 32, rgb(120, 125, 140), rgb(50, 52, 62));
    im.stroke_round_rect(1, 1, 94, 30, 8, 3, rgb(25, 25, 30));
    im.fill_round_rect(8, 3, 80, 4, 2, rgba{255, 255, 255, 70});
    for (int k = 0; k < 4; ++k) im.fill_circle(14 + k * 22.5, 18, 4, rgb(200, 200, 210));
}

void paint_dispenser(image& im, int) {
    // A hopper over the lane with a window onto the waiting ball.
    im.fill_polygon({{0, 0}, {120, 0}, {100, 40}, {20, 40}}, rgb(70, 75, 95));
    im.vertical_gradient(4, 3, 112, 10, rgb(200, 210, 230), rgb(110, 120, 140));
    im.fill_round_rect(38, 12, 44, 22, 6, rgba{20, 25, 40, 220});
    im.stroke_round_rect(38, 12, 44, 22, 6, 2, rgb(230, 200, 60));
    im.line(20, 40, 100, 40, 3, rgb(30, 30, 40));
}

// ---- gate: a yellow and black flap with an arrow toward the field. Its body lies above and
// left of its origin: a ball whose centre is 40 px or more right of the origin (in the lane)
// can never be inside it, and a ball that comes down on it is always above the origin, where
// the gate is solid, so no ball can sink into it while it lets the lane through.
void paint_gate(image& im, int) {
    im.fill_round_rect(0, 2, 50, 36, 6, rgb(40, 40, 40));
    for (int k = -2; k < 6; ++k)
        im.fill_polygon({{k * 12.0, 38}, {k * 12.0 + 8, 38}, {k * 12.0 + 22, 2}, {k * 12.0 + 14, 2}},
                        rgb(245, 200, 20));
    im.stroke_round_rect(0, 2, 50, 36, 6, 3, rgb(20, 20, 20));
    im.fill_polygon({{10, 20}, {26, 12}, {26, 28}}, rgb(255, 255, 255));
}

void paint_wall(image& im, int) {
    im.vertical_gradient(0, 0, 32, 32, rgb(175, 180, 195), rgb(95, 100, 115));
    im.stroke_rect(0, 0, 32, 32, 2, rgb(45, 48, 58));
}

void paint_corner(image& im, int) {
    im.vertical_gradient(0, 0, 120, 40, rgb(230, 235, 245), rgb(110, 115, 130));
    im.stroke_round_rect(0, 0, 120, 40, 12, 3, rgb(40, 42, 52));
    im.line(10, 10, 110, 10, 3, rgba{255, 255, 255, 150});
}

void paint_poker_corner(image& im, int) {
    im.fill_round_rect(0, 0, 160, 36, 12, rgba{10, 90, 40, 170});
    im.stroke_round_rect(0, 0, 160, 36, 12, 3, rgb(230, 190, 70));
    for (int k = 0; k < 4; ++k)  // drift arrows toward the right
        im.fill_polygon({{24.0 + k * 34, 10}, {38.0 + k * 34, 18}, {24.0 + k * 34, 26}}, rgba{255, 230, 120, 200});
}

// Stopper bar: frame 0 stop, 1 conveyor (arrows), 2 catch bar.
void paint_stopper(image& im, int f) {
    const std::array<rgba, 3> col{rgb(120, 200, 255), rgb(255, 170, 40), rgb(120, 255, 140)};
    im.fill_round_rect(0, 0, 100, 16, 7, with_alpha(col[f % 3], 210));
    im.stroke_round_rect(0, 0, 100, 16, 7, 2, engine::shade(col[f % 3], 0.4));
    if (f == 1)
        for (int k = 0; k < 4; ++k) im.fill_polygon({{12.0 + k * 24, 3}, {24.0 + k * 24, 8}, {12.0 + k * 24, 13}}, rgb(90, 40, 0));
    else
        im.line(8, 5, 92, 5, 2, rgba{255, 255, 255, 160});
}

void paint_pin(image& im, int) {
    im.fill_circle(9, 10, 7.5, rgba{0, 0, 0, 90});
    im.shaded_circle(8, 8, 7.5, rgb(235, 190, 70));
    im.stroke_circle(8, 8, 7.5, 1.2, rgb(110, 70, 10));
}

void paint_button(image& im, int f, bool pressed) {
    struct look { rgba top, bottom; const char* text; };
    static const std::array<look, 5> looks{{{rgb(90, 230, 110), rgb(20, 130, 40), "JUGAR"},
                                            {rgb(90, 170, 255), rgb(20, 70, 180), "APOSTAR"},
                                            {rgb(255, 190, 80), rgb(200, 90, 10), "BOLA EXTRA"},
                                            {rgb(170, 170, 180), rgb(90, 90, 100), ""},
                                            {rgb(255, 120, 120), rgb(170, 30, 30), "REINTENTAR"}}};
    const look& l = looks[f % 5];
    const double d = pressed ? 4 : 0;
    im.fill_round_rect(4, 10, 232, 96, 24, rgba{0, 0, 0, 110});
    const rgba top = pressed ? engine::shade(l.top, 0.8) : l.top;
    const rgba bottom = pressed ? engine::shade(l.bottom, 0.8) : l.bottom;
    im.fill_round_rect(0, d, 232, 96, 24, bottom);
    im.vertical_gradient(6, d + 4, 220, 60, top, bottom);
    im.stroke_round_rect(0, d, 232, 96, 24, 4, engine::shade(l.bottom, 0.45));
    if (!pressed) im.fill_round_rect(24, 10, 184, 14, 7, rgba{255, 255, 255, 90});
    // Longer labels ("BOLA EXTRA", "REINTENTAR") take a smaller size to stay on the face.
    const double size = std::string_view(l.text).size() > 7 ? 29 : 36;
    if (*l.text)
        im.text(116, d + 50, l.text, "new_font", size, rgb(255, 255, 255), 1, 1, 3, engine::shade(l.bottom, 0.35));
}

void paint_block(image& im, int) {
    im.vertical_gradient(0, 0, 50, 20, rgb(60, 90, 255), rgb(20, 30, 140));
    im.stroke_rect(0, 0, 50, 20, 2, rgb(200, 220, 255));
}

engine::sprite_def painted(engine::sprite_def d, std::function<void(image&, int)> p) {
    d.paint = std::move(p);
    return d;
}

const engine::sprite_registrar r_ball60{painted(circle_sprite("sball_60", 60, 30), [](image& im, int) {
    im.stroke_circle(30, 30, 29, 2, rgba{255, 255, 255, 120});
})};
const engine::sprite_registrar r_lever{painted(base("spalanca", 60, 255, 30, 255), paint_lever)};
// PAC's small ball rests 12 px higher: its lever collides 12 px above its picture.
const engine::sprite_registrar r_lever_pac{[] {
    auto d = base("spalanca_pac", 60, 267, 30, 267);
    d.paint = [](image& im, int) { im.clear(); };
    return d;
}()};
const engine::sprite_registrar r_cover{painted(base("cubreresorte", 96, 32, 48, 0), paint_cover)};
const engine::sprite_registrar r_black{[] {
    auto d = base("snegro", 80, 92, 0, 0);
    d.group = "";
    d.paint = [](image& im, int) { im.fill_rect(0, 0, 80, 92, rgb(255, 255, 255)); };
    return d;
}()};
const engine::sprite_registrar r_disp{painted(base("sdisepensador", 120, 44, 60, 20), paint_dispenser)};
const engine::sprite_registrar r_gate{painted(base("s_limitante", 50, 40, 45, 40), paint_gate)};
const engine::sprite_registrar r_none{[] {
    auto d = base("mask_none", 1, 1, 0, 0);
    d.mask = engine::mask_shape::none;
    d.paint = [](image& im, int) { im.clear(); };
    return d;
}()};
const engine::sprite_registrar r_wall{painted(base("srebote", 32, 32, 0, 0), paint_wall)};
const engine::sprite_registrar r_corner{painted(base("sesquina", 120, 40, 60, 20), paint_corner)};
const engine::sprite_registrar r_pcorner{painted(base("sesquina_poker", 160, 36, 60, 18), paint_poker_corner)};
const engine::sprite_registrar r_stop{painted(base("scuadro", 100, 16, 0, 8, 3), paint_stopper)};
const engine::sprite_registrar r_pin{painted(circle_sprite("spunta", 16, 8), paint_pin)};
const engine::sprite_registrar r_btn{painted(base("sbotones", 240, 110, 116, 50, 5),
                                             [](image& im, int f) { paint_button(im, f, false); })};
const engine::sprite_registrar r_btn1{painted(base("sbotones_1", 240, 110, 116, 50, 5),
                                              [](image& im, int f) { paint_button(im, f, true); })};
const engine::sprite_registrar r_block{painted(base("scuadro_paco", 50, 20, 25, 10), paint_block)};

}  // namespace
