// Art of the round's small buttons, painted by code: the music, sound and stuck-ball buttons,
// the back-to-menu button, the press effect and its touch masks.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::with_alpha;

namespace {

// A chrome pill with a coloured face, the plate every small button sits on.
void plate(image& im, double w, double h, rgba face, bool lit) {
    // For h = 84 the rim is 76 high and r is 38, half of that, so its ends are full half circles;
    // the face, 64 high with a radius of r - 6 = 32, keeps the same shape.
    const double r = h / 2 - 4;
    im.fill_round_rect(4, 7, w - 8, h - 10, r, rgba{0, 0, 0, 110});  // shadow
    im.vertical_gradient(2, 2, w - 4, h - 8, rgb(235, 238, 245), rgb(110, 115, 130));
    im.stroke_round_rect(2, 2, w - 4, h - 8, r, 2, rgb(40, 42, 52));
    // Lighting changes only the upper colour and adds the yellow ring; the lower end of the
    // gradient is the same in both states.
    const rgba top = lit ? engine::shade(face, 1.35) : face;
    im.fill_round_rect(9, 8, w - 18, h - 20, r - 6, engine::shade(face, 0.55));
    im.vertical_gradient(11, 10, w - 22, h - 24, top, engine::shade(face, 0.7));
    if (lit) im.stroke_round_rect(9, 8, w - 18, h - 20, r - 6, 3, rgb(255, 225, 90));
    im.fill_round_rect(20, 12, w - 40, 9, 4, rgba{255, 255, 255, 90});  // gloss
}

void arrows(image& im, double cx, double cy, bool left, rgba c) {
    // d mirrors the two triangles around cx: pointing right, their tips lie at cx + 1 and cx + 16;
    // pointing left, at cx - 1 and cx - 16.
    const double d = left ? -1 : 1;
    for (int k = 0; k < 2; ++k) {
        const double x0 = cx + d * (k * 15 - 8);
        im.fill_polygon({{x0 - d * 9, cy - 12}, {x0 + d * 9, cy}, {x0 - d * 9, cy + 12}}, c);
    }
    // The rectangle is given by its left edge, so the mirror of a bar 4 wide at cx + 22 starts at
    // cx - 26.
    im.fill_rect(left ? cx - 26 : cx + 22, cy - 12, 4, 24, c);
}

void speaker(image& im, double cx, double cy, rgba c) {
    im.fill_rect(cx - 22, cy - 7, 10, 14, c);
    // The cone starts one pixel inside the box, which leaves no seam, and ends at cx - 1 so that
    // the right half stays free for the cross or the waves.
    im.fill_polygon({{cx - 13, cy - 7}, {cx - 1, cy - 16}, {cx - 1, cy + 16}, {cx - 13, cy + 7}}, c);
}

void ball_icon(image& im, double cx, double cy, rgba c) {
    im.shaded_circle(cx - 8, cy + 4, 13, c);
    // An arrow back up to the dispenser.
    im.line(cx + 14, cy + 12, cx + 14, cy - 10, 4, rgb(255, 255, 255));
    im.fill_polygon({{cx + 6, cy - 6}, {cx + 14, cy - 18}, {cx + 22, cy - 6}}, rgb(255, 255, 255));
}

void paint_deco_01(image& im, int f) {
    // The plate's rim spans 2 to 78, so the icons centre on 39, close to its middle, rather than
    // on the image's own middle of 42.
    const double w = 112, h = 84, cx = w / 2, cy = h / 2 - 3;
    const rgba white = rgb(255, 255, 255);
    // Frames two apart show the same button in its two states: 0 and 2, 1 and 3, 4 and 6, 5 and 7.
    switch (f) {
        case 0:
        case 2:
            plate(im, w, h, rgb(60, 120, 220), f == 2);
            arrows(im, cx, cy, true, white);
            break;
        case 1:
        case 3:
            plate(im, w, h, rgb(60, 120, 220), f == 3);
            arrows(im, cx, cy, false, white);
            break;
        case 4:  // no ball to free
            plate(im, w, h, rgb(95, 98, 110), false);
            ball_icon(im, cx, cy, rgb(150, 150, 160));
            break;
        case 6:  // a ball is stuck: free it
            plate(im, w, h, rgb(240, 120, 20), true);
            ball_icon(im, cx, cy, rgb(235, 235, 245));
            break;
        case 5:  // sound off
            plate(im, w, h, rgb(190, 40, 40), false);
            speaker(im, cx, cy, white);
            im.line(cx + 6, cy - 10, cx + 24, cy + 10, 4, white);
            im.line(cx + 24, cy - 10, cx + 6, cy + 10, 4, white);
            break;
        case 7:  // sound on
            plate(im, w, h, rgb(30, 160, 70), false);
            speaker(im, cx, cy, white);
            for (int k = 0; k < 3; ++k) {
                const double r = 8 + k * 7;
                // The dots are 3.6 wide and stand about 2.2 apart at the outermost radius of 22,
                // so they merge into a continuous arc.
                for (double a = -0.8; a < 0.8; a += 0.1)
                    im.fill_circle(cx + r * std::cos(a), cy + r * std::sin(a), 1.8, with_alpha(white, 230));
            }
            break;
        default:
            break;
    }
}

// Back to the menu: a round ruby button with a house and "MENU"; the frames pulse its glow.
void paint_deco_08(image& im, int f) {
    const double c = 90, r = 80;
    // Eight frames cover one full sine period, so the pulse loops without a jump: glow is 0.5 at
    // frame 0, 1 at frame 2 and 0 at frame 6, which gives alphas of 105, 150 and 60.
    const double glow = 0.5 + 0.5 * std::sin(f * std::numbers::pi / 4);
    im.radial_gradient(c, c, 90, rgba{255, 220, 120, static_cast<std::uint8_t>(60 + 90 * glow)}, rgba{255, 220, 120, 0});
    im.fill_circle(c + 3, c + 6, r, rgba{0, 0, 0, 120});
    im.shaded_circle(c, c, r, rgb(200, 40, 50));
    im.stroke_circle(c, c, r, 8, rgb(240, 200, 80));
    im.stroke_circle(c, c, r - 8, 2, rgb(120, 80, 10));
    const rgba white = rgb(255, 255, 255);
    im.fill_polygon({{c - 44, c - 4}, {c, c - 46}, {c + 44, c - 4}}, white);
    im.fill_rect(c - 30, c - 6, 60, 36, white);
    // The door takes the disc's base colour and ends level with the walls at c + 30, so it reads
    // as an opening.
    im.fill_round_rect(c - 9, c + 6, 18, 24, 3, rgb(200, 40, 50));
    im.text(c, c + 50, "MENU", "new_font", 30, white, 1, 1, 3, rgb(90, 10, 20));
}

void paint_effect(image& im, int f) {
    if (f == 0) {
        im.clear();
        return;
    }
    // The glow centres on the sprite's origin (116, 50), so it spreads from the position of the
    // instance that shows it.
    im.radial_gradient(116, 50, 120, rgba{255, 255, 255, 150}, rgba{255, 255, 255, 0});
}

engine::sprite_def painted(const char* name, int w, int h, double xo, double yo, int frames,
                           std::function<void(image&, int)> p) {
    return art::sprite(name, w, h, xo, yo, frames, tg::mesas, engine::mask_shape::rect, std::move(p));
}

engine::sprite_def invisible(const char* name, int w, int h, double xo, double yo, engine::mask_shape m) {
    return art::sprite(name, w, h, xo, yo, 1, "", m, [](image& im, int) { im.clear(); });
}

// The 8 frames match the painter's cases 0 to 7, and the origin is the middle of the image.
const engine::sprite_registrar r_deco01{painted("sdeco_01", 112, 84, 56, 42, 8, paint_deco_01)};
const engine::sprite_registrar r_deco08{painted("sdeco_08", 180, 180, 90, 90, 8, paint_deco_08)};
// Size and origin equal those of botoncuad, so the glow and the touch area coincide.
const engine::sprite_registrar r_effect{painted("sefecto_boton", 240, 110, 116, 50, 2, paint_effect)};
// The press effect's touch area, and the mask with which an instance takes no touch.
const engine::sprite_registrar r_cuad{invisible("botoncuad", 240, 110, 116, 50, engine::mask_shape::rect)};
const engine::sprite_registrar r_trampa{invisible("mask_trampa", 1, 1, 0, 0, engine::mask_shape::none)};

}  // namespace
