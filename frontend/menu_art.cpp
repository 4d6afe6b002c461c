// The front rooms' art, painted by code: the welcome picture, the machine tiles of the selector,
// the progress bar, the navigation buttons, the shop's skin sockets and the tutorial's arrow.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"

namespace {

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;
namespace kit = tables::kit;

using std::numbers::pi;
const rgba gold = rgb(255, 204, 64), gold_dark = rgb(150, 95, 10), cream = rgb(255, 244, 214);

// Keeps what lies inside a rounded rectangle (sprite coordinates), with a soft one-pixel edge.
void cut_round_rect(image& im, double x, double y, double w, double h, double r) {
    const double s = im.scale();
    auto& px = im.pixels();
    for (int py = 0; py < im.height(); ++py)
        for (int qx = 0; qx < im.width(); ++qx) {
            const double sx = (qx + 0.5) / s, sy = (py + 0.5) / s;
            const double dx = std::max({x + r - sx, sx - (x + w - r), 0.0});
            const double dy = std::max({y + r - sy, sy - (y + h - r), 0.0});
            const double d = std::hypot(dx, dy) - r;  // < 0 inside
            const double cover = std::clamp(0.5 - d * s, 0.0, 1.0);
            rgba& q = px[static_cast<std::size_t>(py) * im.width() + qx];
            q.a = static_cast<std::uint8_t>(std::lround(q.a * cover));
        }
}

std::vector<pt> rect_pts(double cx, double cy, double w, double h, double deg) {
    const double a = deg * pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<pt> v;
    for (auto [dx, dy] : std::array<std::pair<double, double>, 4>{{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}})
        v.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
    return v;
}

void sparkle(image& im, double x, double y, double r, rgba c = rgb(255, 250, 220)) {
    im.radial_gradient(x, y, r * 1.6, with_alpha(c, 90), with_alpha(c, 0));
    im.fill_polygon(kit::star(x, y, r, r * 0.22, 4), c);
}

// ================================================================ machine tiles

constexpr double T = 320;                          // tile sprite size
constexpr double card_x = 10, card_y = 8, card_w = 300, card_h = 300, card_r = 34;

struct tile_look {
    const char* title;
    rgba top, bottom, frame;
    void (*scene)(image&);
};

void monkey_face(image& im, double cx, double cy, double s) {
    const rgba fur = rgb(120, 70, 30), face = rgb(240, 200, 150);
    im.fill_circle(cx - 0.95 * s, cy - 0.05 * s, 0.32 * s, fur);
    im.fill_circle(cx + 0.95 * s, cy - 0.05 * s, 0.32 * s, fur);
    im.fill_circle(cx - 0.95 * s, cy - 0.05 * s, 0.18 * s, face);
    im.fill_circle(cx + 0.95 * s, cy - 0.05 * s, 0.18 * s, face);
    im.fill_circle(cx, cy, s, fur);
    im.radial_gradient(cx - 0.3 * s, cy - 0.4 * s, 0.9 * s, rgba{255, 255, 255, 50}, rgba{255, 255, 255, 0});
    im.fill_ellipse(cx - 0.33 * s, cy - 0.12 * s, 0.36 * s, 0.42 * s, face);
    im.fill_ellipse(cx + 0.33 * s, cy - 0.12 * s, 0.36 * s, 0.42 * s, face);
    im.fill_ellipse(cx, cy + 0.35 * s, 0.62 * s, 0.45 * s, face);
    im.fill_circle(cx - 0.3 * s, cy - 0.15 * s, 0.11 * s, rgb(30, 16, 6));
    im.fill_circle(cx + 0.3 * s, cy - 0.15 * s, 0.11 * s, rgb(30, 16, 6));
    im.fill_circle(cx - 0.27 * s, cy - 0.19 * s, 0.04 * s, rgb(255, 255, 255));
    im.fill_circle(cx + 0.33 * s, cy - 0.19 * s, 0.04 * s, rgb(255, 255, 255));
    im.fill_ellipse(cx - 0.12 * s, cy + 0.2 * s, 0.05 * s, 0.04 * s, rgb(90, 50, 20));
    im.fill_ellipse(cx + 0.12 * s, cy + 0.2 * s, 0.05 * s, 0.04 * s, rgb(90, 50, 20));
    for (int k = 0; k <= 10; ++k) {  // grin
        const double a0 = (200 + k * 14) * pi / 180, a1 = (200 + (k + 1) * 14) * pi / 180;
        if (k < 10)
            im.line(cx + 0.36 * s * std::cos(a0), cy + 0.3 * s - 0.3 * s * std::sin(a0), cx + 0.36 * s * std::cos(a1),
                    cy + 0.3 * s - 0.3 * s * std::sin(a1), 0.07 * s, rgb(110, 40, 20));
    }
}

void scene_monkey(image& im) {
    kit::radial_rays(im, 160, 120, 0, 0, T, T, 18, rgba{255, 220, 120, 30});
    for (int k = 0; k < 5; ++k) kit::leaf(im, 30 + k * 65, 30 + (k % 2) * 20, 70, 24, 30 + k * 40, rgba{40, 120, 40, 160});
    monkey_face(im, 160, 128, 70);
    kit::banana(im, 62, 190, 60, -30);
    kit::banana(im, 262, 186, 60, 40);
}

void scene_jungle(image& im) {
    for (int k = 0; k < 7; ++k) kit::fern(im, 20 + k * 48, 250, 150 + (k % 3) * 30, -80 - (k - 3) * 12, rgba{60, 170, 70, 200});
    kit::flower(im, 110, 120, 38, rgb(255, 80, 120), rgb(255, 220, 60));
    kit::flower(im, 215, 95, 30, rgb(255, 150, 40), rgb(255, 240, 120));
    kit::leaf(im, 160, 175, 120, 44, 90, rgb(40, 150, 60));
    kit::leaf(im, 80, 190, 100, 36, 40, rgb(30, 120, 50));
    kit::leaf(im, 245, 185, 100, 36, 140, rgb(30, 120, 50));
    sparkle(im, 260, 50, 10);
}

void scene_777(image& im) {
    kit::radial_rays(im, 160, 130, 0, 0, T, T, 24, rgba{255, 200, 80, 40});
    kit::bulbs(im, 34, 30, 252, 180, 28, rgb(255, 220, 90), rgb(120, 60, 20));
    im.fill_round_rect(48, 46, 224, 150, 20, rgb(40, 0, 6));
    for (int k = 0; k < 3; ++k) {
        im.vertical_gradient(56 + k * 72, 56, 64, 130, rgb(255, 255, 255), rgb(210, 210, 220));
        kit::title_text(im, 88 + k * 72, 122, "7", "", 104, rgb(230, 20, 30), gold_dark, 3, rgba{0, 0, 0, 90});
    }
    kit::cherries(im, 70, 218, 40);
    kit::cherries(im, 252, 218, 40);
}

void scene_payaso(image& im) {
    kit::stripes(im, 0, 0, T, T, 40, 0, rgba{255, 255, 255, 70});
    kit::balloon(im, 60, 80, 50, rgb(40, 120, 240));
    kit::balloon(im, 262, 72, 50, rgb(255, 200, 30));
    // The clown: white face, red nose, orange hair, a cone hat.
    im.fill_circle(118, 128, 36, rgb(255, 120, 30));
    im.fill_circle(202, 128, 36, rgb(255, 120, 30));
    im.fill_circle(160, 140, 64, rgb(252, 250, 246));
    im.fill_polygon({{122, 88}, {198, 88}, {160, 18}}, rgb(60, 170, 240));
    im.fill_circle(160, 18, 10, rgb(255, 220, 40));
    im.fill_circle(137, 126, 8, rgb(30, 30, 60));
    im.fill_circle(183, 126, 8, rgb(30, 30, 60));
    im.line(128, 110, 146, 112, 4, rgb(30, 30, 60));
    im.line(174, 112, 192, 110, 4, rgb(30, 30, 60));
    im.shaded_circle(160, 150, 15, rgb(230, 20, 30));
    for (int k = 0; k < 12; ++k) {
        const double a0 = (200 + k * 12) * pi / 180, a1 = (212 + k * 12) * pi / 180;
        im.line(160 + 34 * std::cos(a0), 160 - 30 * std::sin(a0), 160 + 34 * std::cos(a1), 160 - 30 * std::sin(a1), 7,
                rgb(220, 30, 50));
    }
}

void scene_dracula(image& im) {
    kit::crescent(im, 232, 70, 44, rgb(255, 240, 200), rgb(60, 4, 14));
    // A castle on the hill.
    const rgba ink = rgb(16, 0, 4);
    im.fill_ellipse(160, 260, 190, 70, ink);
    im.fill_rect(92, 120, 136, 120, ink);
    for (double x : {92.0, 150.0, 206.0}) {
        im.fill_rect(x, 88, 22, 60, ink);
        im.fill_polygon({{x - 4, 92}, {x + 26, 92}, {x + 11, 58}}, ink);
    }
    for (double x : {110.0, 170.0, 190.0}) im.fill_rect(x, 150, 10, 16, rgb(255, 200, 60));
    kit::bat(im, 86, 62, 46, rgb(10, 0, 0));
    kit::bat(im, 150, 40, 30, rgb(10, 0, 0));
    // Two drops of red.
    im.fill_circle(60, 200, 7, rgb(200, 10, 20));
    im.fill_polygon({{53, 198}, {67, 198}, {60, 184}}, rgb(200, 10, 20));
}

void scene_dinos(image& im) {
    im.fill_circle(230, 96, 46, rgb(255, 220, 120));
    im.fill_polygon({{30, 240}, {120, 90}, {150, 96}, {230, 240}}, rgb(120, 60, 40));
    im.fill_polygon({{112, 100}, {158, 100}, {146, 80}, {122, 80}}, rgb(250, 90, 20));
    im.radial_gradient(135, 74, 30, rgba{255, 160, 40, 200}, rgba{255, 120, 20, 0});
    kit::sauropod(im, 190, 190, 120, rgb(60, 110, 50), true);
    kit::fern(im, 30, 250, 90, -60, rgb(40, 120, 40));
    kit::fern(im, 290, 250, 80, -120, rgb(40, 120, 40));
}

void scene_metro(image& im) {
    const std::array<rgba, 4> lines{rgb(230, 40, 50), rgb(30, 120, 230), rgb(40, 180, 80), rgb(250, 180, 20)};
    im.line(20, 60, 300, 60, 10, lines[0]);
    im.line(60, 20, 60, 230, 10, lines[1]);
    im.line(30, 210, 180, 60, 10, lines[2]);
    im.line(130, 220, 300, 140, 10, lines[3]);
    for (pt s : std::array<pt, 6>{{{60, 60}, {180, 60}, {60, 180}, {130, 110}, {255, 160}, {240, 60}}}) {
        im.fill_circle(s.x, s.y, 12, rgb(255, 255, 255));
        im.stroke_circle(s.x, s.y, 12, 4, rgb(40, 40, 50));
    }
    // The train's front.
    kit::bevel_panel(im, 170, 120, 120, 100, 26, rgb(60, 90, 170), rgb(20, 30, 70), 5);
    im.fill_round_rect(184, 134, 92, 40, 10, rgb(190, 230, 255));
    im.fill_circle(192, 198, 8, rgb(255, 240, 150));
    im.fill_circle(268, 198, 8, rgb(255, 240, 150));
    kit::title_text(im, 230, 198, "M", "", 30, rgb(255, 255, 255), rgb(20, 30, 70), 2, rgba{0, 0, 0, 0});
}

void scene_misterio(image& im) {
    for (int k = 0; k < 30; ++k) {
        const double x = std::fmod(k * 97.3, 300) + 10, y = std::fmod(k * 61.7, 220) + 10;
        im.fill_circle(x, y, 1.5 + (k % 3), rgba{220, 220, 255, 170});
    }
    im.radial_gradient(160, 124, 110, rgba{140, 90, 255, 150}, rgba{60, 20, 160, 0});
    kit::title_text(im, 160, 130, "?", "", 190, rgb(255, 214, 60), rgb(90, 40, 0), 6, rgba{0, 0, 0, 120});
    sparkle(im, 60, 60, 14);
    sparkle(im, 262, 190, 10);
    sparkle(im, 250, 52, 8);
}

void scene_alien(image& im) {
    for (int k = 0; k < 40; ++k) {
        const double x = std::fmod(k * 83.1, 300) + 10, y = std::fmod(k * 47.9, 230) + 5;
        im.fill_circle(x, y, 1 + (k % 2), rgba{255, 255, 255, 180});
    }
    kit::planet(im, 70, 70, 34, rgb(230, 120, 60), rgb(255, 220, 160));
    im.fill_polygon({{130, 150}, {190, 150}, {240, 250}, {80, 250}}, rgba{120, 255, 160, 70});
    kit::ufo(im, 160, 130, 150);
    // The little passenger.
    im.fill_circle(160, 98, 14, rgb(120, 230, 120));
    im.fill_ellipse(154, 96, 4, 6, rgb(0, 0, 0));
    im.fill_ellipse(166, 96, 4, 6, rgb(0, 0, 0));
}

void scene_halloween(image& im) {
    kit::crescent(im, 70, 60, 34, rgb(255, 240, 200), rgb(40, 10, 60));
    kit::bat(im, 230, 50, 44, rgb(10, 0, 20));
    kit::bat(im, 270, 100, 28, rgb(10, 0, 20));
    kit::pumpkin(im, 160, 150, 78, true);
    kit::ghost(im, 60, 170, 60, rgba{240, 240, 255, 220});
}

void card(image& im, double cx, double cy, double deg, const char* rank, bool red) {
    kit::embossed(im, rect_pts(cx, cy, 96, 136, deg), rgb(252, 252, 248), rgb(60, 60, 70), 3, 6);
    const rgba ink = red ? rgb(210, 20, 30) : rgb(20, 20, 30);
    const double a = deg * pi / 180;
    auto at = [&](double dx, double dy) { return pt{cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)}; };
    const pt corner = at(-30, -46), mid = at(0, 6);
    im.text(corner.x, corner.y, rank, "", 30, ink, 1, 1);
    if (red)
        kit::heart(im, mid.x, mid.y, 52, ink, -deg);
    else
        kit::spade(im, mid.x, mid.y, 52, ink);
}

void scene_poker(image& im) {
    kit::dots(im, 0, 0, T, T, 16, 1.5, rgba{255, 255, 255, 22});
    card(im, 112, 130, -14, "A", false);
    card(im, 160, 118, 0, "K", true);
    card(im, 208, 130, 14, "A", true);
    for (int k = 0; k < 3; ++k) {
        const double cx = 56 + k * 104;
        const rgba col = k == 0 ? rgb(200, 20, 30) : k == 1 ? rgb(20, 20, 24) : rgb(30, 80, 200);
        im.fill_ellipse(cx, 226, 34, 12, shade(col, 0.5));
        im.fill_ellipse(cx, 220, 34, 12, col);
        im.stroke_circle(cx, 220, 12, 3, rgba{255, 255, 255, 200});
    }
}

void scene_cute(image& im) {
    for (int k = 0; k < 8; ++k)
        kit::heart(im, 30 + std::fmod(k * 87.0, 260), 30 + std::fmod(k * 53.0, 200), 22 + (k % 3) * 8,
                   rgba{255, 90, 150, 150}, (k % 2 ? 15 : -15));
    // A round friend with pink cheeks.
    im.fill_circle(160, 136, 72, rgb(255, 250, 252));
    im.fill_circle(110, 78, 22, rgb(255, 250, 252));
    im.fill_circle(210, 78, 22, rgb(255, 250, 252));
    im.fill_circle(110, 78, 12, rgb(255, 180, 210));
    im.fill_circle(210, 78, 12, rgb(255, 180, 210));
    im.fill_circle(134, 130, 9, rgb(50, 30, 40));
    im.fill_circle(186, 130, 9, rgb(50, 30, 40));
    im.fill_circle(137, 127, 3, rgb(255, 255, 255));
    im.fill_circle(189, 127, 3, rgb(255, 255, 255));
    im.fill_ellipse(118, 154, 12, 7, rgba{255, 130, 170, 170});
    im.fill_ellipse(202, 154, 12, 7, rgba{255, 130, 170, 170});
    im.fill_polygon({{152, 146}, {168, 146}, {160, 156}}, rgb(230, 90, 120));
    kit::flower(im, 262, 200, 22, rgb(255, 210, 240), rgb(255, 200, 60));
}

void scene_rock(image& im) {
    kit::radial_rays(im, 160, 260, 0, 0, T, T, 14, rgba{200, 80, 255, 50});
    kit::guitar(im, 160, 140, 200, -35, rgb(220, 30, 50), rgb(30, 10, 10));
    kit::bolt(im, 62, 80, 70, rgb(255, 220, 40));
    kit::note(im, 255, 70, 50, rgb(120, 220, 255));
    kit::note(im, 270, 180, 36, rgb(255, 120, 220));
}

void scene_pac(image& im) {
    const rgba wall = rgb(40, 60, 255);
    im.stroke_round_rect(20, 20, 280, 220, 20, 6, wall);
    im.stroke_round_rect(60, 60, 80, 40, 10, 6, wall);
    im.stroke_round_rect(180, 60, 80, 40, 10, 6, wall);
    for (int k = 0; k < 6; ++k) im.fill_circle(150 + k * 26, 150, 5, rgb(255, 220, 180));
    im.fill_circle(300 - 30, 150, 10, rgb(255, 220, 180));
    kit::chomper(im, 96, 150, 44, 60, 0, rgb(255, 220, 20));
    kit::ghost(im, 232, 200, 50, rgb(255, 60, 80));
}

void scene_carnaval(image& im) {
    for (int k = 0; k < 40; ++k) {
        const std::array<rgba, 5> c{rgb(255, 220, 40), rgb(40, 220, 255), rgb(255, 80, 160), rgb(120, 255, 80), rgb(255, 140, 30)};
        const double x = std::fmod(k * 71.3, 300) + 10, y = std::fmod(k * 43.7, 230) + 5;
        im.fill_polygon(rect_pts(x, y, 10, 5, k * 37.0), c[static_cast<std::size_t>(k % 5)]);
    }
    kit::balloon(im, 54, 90, 48, rgb(255, 60, 120));
    kit::balloon(im, 268, 96, 48, rgb(60, 200, 255));
    kit::mask(im, 160, 140, 170, rgb(255, 200, 40), rgb(200, 30, 160));
}

const std::array<tile_look, 15> tiles{{
    {"MONO LOCO", rgb(150, 96, 40), rgb(62, 32, 10), gold, scene_monkey},
    {"JUNGLA", rgb(30, 120, 56), rgb(6, 40, 16), rgb(170, 230, 90), scene_jungle},
    {"777", rgb(170, 12, 24), rgb(58, 0, 8), gold, scene_777},
    {"EL PAYASO", rgb(225, 40, 50), rgb(140, 10, 24), rgb(255, 240, 120), scene_payaso},
    {"DRÁCULA", rgb(100, 8, 24), rgb(12, 0, 2), rgb(230, 40, 50), scene_dracula},
    {"DINOSAURIOS", rgb(255, 160, 70), rgb(140, 50, 20), rgb(255, 220, 120), scene_dinos},
    {"METRO", rgb(232, 236, 242), rgb(170, 178, 192), rgb(40, 120, 230), scene_metro},
    {"MISTERIO", rgb(30, 36, 120), rgb(4, 4, 30), rgb(150, 120, 255), scene_misterio},
    {"ALIENÍGENAS", rgb(12, 40, 70), rgb(0, 4, 14), rgb(90, 255, 160), scene_alien},
    {"HALLOWEEN", rgb(70, 20, 100), rgb(12, 0, 24), rgb(255, 140, 30), scene_halloween},
    {"PÓKER", rgb(28, 130, 60), rgb(8, 60, 24), gold, scene_poker},
    {"ADORABLE", rgb(255, 200, 228), rgb(200, 170, 255), rgb(255, 110, 170), scene_cute},
    {"ROCK", rgb(60, 16, 80), rgb(8, 0, 14), rgb(200, 90, 255), scene_rock},
    {"PAC", rgb(10, 10, 40), rgb(0, 0, 0), rgb(255, 220, 20), scene_pac},
    {"CARNAVAL", rgb(150, 30, 150), rgb(50, 0, 70), rgb(255, 200, 40), scene_carnaval},
}};

void paint_tile(image& im, int f) {
    const tile_look& t = tiles[static_cast<std::size_t>(std::clamp(f, 0, 14))];
    image body(im.sprite_width(), im.sprite_height(), im.scale());
    body.clear();
    body.vertical_gradient(0, 0, T, T, t.top, t.bottom);
    body.radial_gradient(160, 110, 190, rgba{255, 255, 255, 40}, rgba{255, 255, 255, 0});
    t.scene(body);
    // The name on a dark ribbon along the foot of the card.
    body.vertical_gradient(0, 232, T, 80, rgba{0, 0, 0, 150}, rgba{0, 0, 0, 220});
    body.fill_rect(0, 232, T, 3, with_alpha(t.frame, 200));
    const double n = static_cast<double>(std::string_view(t.title).size());
    const double size = std::min(46.0, 262 / (n * 0.8));
    kit::title_text(body, 160, 271, t.title, "", size, rgb(255, 255, 255), shade(t.frame, 0.35), 3, rgba{0, 0, 0, 160});
    cut_round_rect(body, card_x, card_y, card_w, card_h, card_r);

    im.fill_round_rect(card_x + 5, card_y + 9, card_w, card_h, card_r, rgba{0, 0, 0, 120});  // shadow
    im.blit(body, 0, 0);
    im.stroke_round_rect(card_x, card_y, card_w, card_h, card_r, 7, t.frame);
    im.stroke_round_rect(card_x + 1, card_y + 1, card_w - 2, card_h - 2, card_r - 1, 2, shade(t.frame, 0.45));
    im.stroke_round_rect(card_x + 9, card_y + 9, card_w - 18, card_h - 18, card_r - 8, 2, rgba{255, 255, 255, 90});
    // Glass gloss over the top half.
    im.fill_round_rect(card_x + 16, card_y + 12, card_w - 32, 46, 20, rgba{255, 255, 255, 34});
}

// ================================================================ progress bar

void paint_bar(image& im, int f) {
    if (f == 0) {
        im.fill_round_rect(0, 0, 350, 40, 20, rgb(20, 10, 30));
        im.vertical_gradient(4, 4, 342, 16, rgba{0, 0, 0, 120}, rgba{0, 0, 0, 0});
        im.stroke_round_rect(0, 0, 350, 40, 20, 3, gold);
        im.stroke_round_rect(3, 3, 344, 34, 17, 1.5, gold_dark);
    } else {
        im.fill_round_rect(0, 0, 350, 40, 20, rgb(60, 200, 60));
        image g(350, 40, im.scale());
        g.clear();
        g.vertical_gradient(0, 0, 350, 40, rgb(150, 255, 110), rgb(20, 140, 40));
        for (int k = -2; k < 24; ++k)
            g.fill_polygon({{k * 18.0, 40}, {k * 18.0 + 9, 40}, {k * 18.0 + 19, 0}, {k * 18.0 + 10, 0}}, rgba{255, 255, 255, 40});
        g.fill_round_rect(8, 5, 334, 9, 5, rgba{255, 255, 255, 110});
        cut_round_rect(g, 0, 0, 350, 40, 20);
        im.clear();
        im.blit(g, 0, 0);
        im.stroke_round_rect(0, 0, 350, 40, 20, 3, gold);
    }
}

// ================================================================ navigation buttons

void pill_button(image& im, const char* label, rgba top, rgba bottom, bool ball_icon) {
    const double x = 20, y = 18, w = 400, h = 118, r = 59;
    im.fill_round_rect(x + 4, y + 10, w, h, r, rgba{0, 0, 0, 120});
    im.fill_round_rect(x, y, w, h, r, shade(bottom, 0.7));
    image g(440, 160, im.scale());
    g.clear();
    g.vertical_gradient(x, y, w, h, top, bottom);
    g.fill_round_rect(x + 30, y + 8, w - 60, 34, 17, rgba{255, 255, 255, 80});
    cut_round_rect(g, x, y, w, h, r);
    im.blit(g, 0, 0);
    im.stroke_round_rect(x, y, w, h, r, 6, gold);
    im.stroke_round_rect(x + 6, y + 6, w - 12, h - 12, r - 6, 2, shade(bottom, 0.4));
    const double tx = ball_icon ? 250 : 220;
    kit::title_text(im, tx, y + h / 2 + 2, label, "", 54, rgb(255, 255, 255), shade(bottom, 0.3), 4, rgba{0, 0, 0, 110});
    if (ball_icon) {
        im.shaded_circle(90, y + h / 2, 36, rgb(200, 205, 220));
        im.fill_polygon(kit::star(90, y + h / 2, 16, 7, 5), rgb(255, 200, 40));
    } else {
        im.fill_polygon({{86, y + h / 2}, {122, y + h / 2 - 26}, {122, y + h / 2 + 26}}, rgb(255, 255, 255));
    }
}

void paint_nav(image& im, int f) {
    if (f == 0) {
        pill_button(im, "MENÚ", rgb(90, 170, 255), rgb(20, 60, 170), false);
    } else if (f == 1) {
        pill_button(im, "TIENDA", rgb(255, 120, 200), rgb(160, 20, 110), true);
    } else {
        // The preview's showcase: a velvet plate under a spotlight.
        im.radial_gradient(220, 80, 160, rgba{255, 230, 150, 80}, rgba{255, 230, 150, 0});
        im.fill_round_rect(24, 18, 392, 124, 40, rgba{0, 0, 0, 110});
        kit::bevel_panel(im, 20, 12, 400, 124, 40, rgb(110, 20, 60), rgb(40, 0, 20), 5);
        im.stroke_round_rect(20, 12, 400, 124, 40, 4, gold);
        im.fill_ellipse(220, 126, 90, 12, rgba{0, 0, 0, 90});
        for (double sx : {70.0, 370.0}) {
            sparkle(im, sx, 60, 14);
            sparkle(im, sx + (sx < 200 ? 30 : -30), 98, 8);
        }
    }
}

// The shop's socket behind each skin.
void paint_socket(image& im, int) {
    im.fill_circle(82, 86, 68, rgba{0, 0, 0, 110});
    im.fill_circle(80, 80, 68, rgb(60, 14, 40));
    im.radial_gradient(80, 90, 64, rgb(24, 4, 16), rgb(90, 26, 60));
    im.stroke_circle(80, 80, 68, 5, gold);
    im.stroke_circle(80, 80, 62, 1.5, gold_dark);
}

// The tutorial's arrow, pointing right (it is drawn turned toward the button).
void paint_arrow(image& im, int) {
    im.fill_polygon({{4, 34}, {70, 34}, {70, 12}, {116, 50}, {70, 88}, {70, 66}, {4, 66}}, rgba{0, 0, 0, 90});
    im.fill_polygon({{0, 30}, {66, 30}, {66, 8}, {112, 46}, {66, 84}, {66, 62}, {0, 62}}, rgb(255, 255, 255));
    im.fill_polygon({{0, 30}, {66, 30}, {66, 8}, {90, 28}, {0, 40}}, rgba{255, 255, 255, 200});
}

// The carousel's arrows: 0 left, 1 right.
void paint_change(image& im, int f) {
    im.fill_circle(62, 66, 56, rgba{0, 0, 0, 110});
    im.shaded_circle(60, 60, 56, rgb(200, 40, 60));
    im.stroke_circle(60, 60, 56, 5, gold);
    const double d = f == 0 ? -1 : 1;
    im.fill_polygon({{60 + 24 * d, 60}, {60 - 14 * d, 30}, {60 - 14 * d, 90}}, rgb(255, 255, 255));
}

// ================================================================ welcome picture

constexpr double WW = 1200, WH = 2576;  // the picture, room pixels

void chip(image& im, double cx, double cy, double r, rgba body) {
    im.fill_circle(cx + 6, cy + 8, r, rgba{0, 0, 0, 120});
    im.fill_circle(cx, cy, r, body);
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        im.fill_polygon(rect_pts(cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85, r * 0.26, r * 0.4, i * 60 + 90),
                        rgb(245, 240, 230));
    }
    im.stroke_circle(cx, cy, r * 0.66, r * 0.06, rgb(245, 240, 230));
    im.fill_circle(cx, cy, r * 0.55, shade(body, 0.82));
    im.text(cx, cy, "$", "", r * 0.7, rgb(245, 240, 230), 1, 1);
    im.stroke_circle(cx, cy, r, 3, shade(body, 0.5));
}

// A pinball cabinet seen from the front, its playfield tilted up.
void cabinet(image& im, double cx, double top) {
    const double w = 620, h = 1020, l = cx - w / 2;
    im.fill_round_rect(l + 14, top + 24, w, h, 40, rgba{0, 0, 0, 140});
    kit::bevel_panel(im, l, top, w, h, 40, rgb(150, 14, 40), rgb(60, 0, 14), 8);
    // The backglass.
    kit::bevel_panel(im, l + 40, top + 34, w - 80, 250, 26, rgb(30, 6, 60), rgb(10, 0, 20), 5);
    kit::radial_rays(im, cx, top + 160, l + 46, top + 40, l + w - 46, top + 278, 20, rgba{255, 200, 80, 40});
    kit::bulbs(im, l + 60, top + 52, w - 120, 214, 40, rgb(255, 220, 90), rgb(110, 60, 30));
    kit::title_text(im, cx, top + 160, "777", "", 150, rgb(255, 210, 60), rgb(120, 20, 0), 6, rgba{0, 0, 0, 140});
    // The playfield.
    const double ft = top + 320, fl = l + 46, fw = w - 92, fh = h - 380;
    im.vertical_gradient(fl, ft, fw, fh, rgb(30, 70, 150), rgb(10, 20, 60));
    im.stroke_rect(fl, ft, fw, fh, 6, gold);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            const double px = fl + 40 + c * 62 + (r % 2) * 31, py = ft + 50 + r * 46;
            if (px < fl + fw - 30) kit::peg(im, px, py, 6, rgb(255, 210, 90));
        }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            const double hx = fl + 70 + c * 96 + (r % 2) * 40, hy = ft + 360 + r * 120;
            im.fill_circle(hx, hy, 30, rgb(8, 6, 16));
            im.radial_gradient(hx, hy + 4, 26, rgb(0, 0, 0), rgb(40, 40, 70));
            im.stroke_circle(hx, hy, 30, 5, (c + r) % 3 == 0 ? rgb(255, 90, 200) : gold);
        }
    // The ball on its way up and its light trail.
    for (int k = 0; k < 8; ++k) im.fill_circle(fl + fw - 60 - k * 4, ft + 230 + k * 30, 22 - k * 2, rgba{255, 255, 255, static_cast<std::uint8_t>(60 - k * 7)});
    im.shaded_circle(fl + fw - 60, ft + 230, 24, rgb(220, 224, 236));
    im.fill_circle(fl + fw - 68, ft + 220, 6, rgba{255, 255, 255, 220});
    // The plunger at the foot.
    im.fill_round_rect(l + w - 86, top + h - 90, 40, 70, 12, rgb(230, 30, 40));
    im.stroke_round_rect(l + w - 86, top + h - 90, 40, 70, 12, 3, rgb(90, 0, 10));
    // Coin slot panel.
    im.fill_round_rect(cx - 80, top + h - 56, 160, 40, 10, rgb(30, 20, 30));
    im.fill_rect(cx - 4, top + h - 48, 8, 24, gold);
}

image paint_welcome(double k) {
    image im(static_cast<int>(WW), static_cast<int>(WH), k);
    im.clear(rgba{0, 0, 0, 255});
    im.vertical_gradient(0, 0, WW, WH, rgb(70, 0, 40), rgb(12, 0, 24));
    kit::radial_rays(im, WW / 2, 520, 0, 0, WW, WH, 40, rgba{255, 190, 90, 26}, 4);
    im.radial_gradient(WW / 2, 520, 900, rgba{255, 120, 80, 90}, rgba{0, 0, 0, 0});
    kit::dots(im, 0, 0, WW, WH, 60, 2, rgba{255, 220, 160, 26});
    // The marquee with the name.
    const double mx = 110, my = 150, mw = 980, mh = 600;
    im.fill_round_rect(mx + 12, my + 24, mw, mh, 70, rgba{0, 0, 0, 160});
    kit::bevel_panel(im, mx, my, mw, mh, 70, rgb(120, 0, 30), rgb(50, 0, 12), 10);
    im.stroke_round_rect(mx, my, mw, mh, 70, 12, gold);
    im.stroke_round_rect(mx + 24, my + 24, mw - 48, mh - 48, 50, 3, gold_dark);
    kit::bulbs(im, mx + 40, my + 40, mw - 80, mh - 80, 64, rgb(255, 220, 100), rgb(120, 60, 20));
    im.radial_gradient(WW / 2, my + 250, 360, rgba{255, 210, 120, 70}, rgba{255, 210, 120, 0});
    kit::title_text(im, WW / 2, my + 230, "PINBALL", "", 172, gold, rgb(90, 30, 0), 8, rgba{0, 0, 0, 150});
    kit::title_text(im, WW / 2, my + 430, "CASINO", "", 170, rgb(255, 255, 255), rgb(160, 0, 30), 8, rgba{0, 0, 0, 150});
    for (pt s : std::array<pt, 6>{{{170, 120}, {1040, 110}, {1100, 700}, {120, 760}, {600, 110}, {930, 800}}})
        sparkle(im, s.x, s.y, 26);
    // The cabinet, with cards and chips around it.
    kit::embossed(im, rect_pts(250, 1500, 200, 290, -18), rgb(252, 252, 248), rgb(60, 60, 70), 4, 10);
    kit::spade(im, 250, 1500, 110, rgb(20, 20, 30));
    im.text(196, 1390, "A", "", 60, rgb(20, 20, 30), 1, 1);
    kit::embossed(im, rect_pts(960, 1480, 200, 290, 16), rgb(252, 252, 248), rgb(60, 60, 70), 4, 10);
    kit::heart(im, 960, 1480, 110, rgb(210, 20, 30), -16);
    im.text(1010, 1370, "K", "", 60, rgb(210, 20, 30), 1, 1);
    cabinet(im, WW / 2, 880);
    chip(im, 180, 1900, 90, rgb(200, 20, 30));
    chip(im, 1020, 1880, 90, rgb(20, 120, 60));
    chip(im, 300, 2010, 70, rgb(30, 60, 170));
    chip(im, 900, 2010, 70, rgb(30, 30, 30));
    for (int k = 0; k < 14; ++k) {
        const double x = 80 + std::fmod(k * 167.0, 1040), y = 820 + std::fmod(k * 331.0, 1200);
        if (x > 280 && x < 920 && y > 860 && y < 1920) continue;  // not over the cabinet
        kit::coin(im, x, y, 26);
    }
    // What waits inside.
    im.fill_round_rect(120, 2130, 960, 250, 60, rgba{0, 0, 0, 120});
    kit::bevel_panel(im, 110, 2110, 980, 240, 60, rgb(30, 10, 70), rgb(10, 0, 30), 6);
    im.stroke_round_rect(110, 2110, 980, 240, 60, 6, gold);
    kit::title_text(im, WW / 2, 2190, "15 MÁQUINAS DE PINBALL", "", 58, gold, rgb(90, 30, 0), 4, rgba{0, 0, 0, 150});
    kit::title_text(im, WW / 2, 2280, "Premios, bonus diario y 40 pelotas", "", 46, rgb(255, 255, 255), rgb(60, 0, 60), 3,
                    rgba{0, 0, 0, 150});
    kit::vignette(im, 0, 0, WW, WH, 0.9);
    return im;
}

// The picture is painted whole once per scale and cut into its eight tiles.
struct welcome_cache {
    double k = -1;
    image whole;
};

void paint_welcome_tile(image& im, int f) {
    static welcome_cache cache;
    constexpr double tile_scale = 1.298701298701299;
    const double k = im.scale() / tile_scale;  // picture pixels per room pixel
    if (std::abs(cache.k - k) > 1e-9) {
        cache.whole = paint_welcome(k);
        cache.k = k;
    }
    const int ox = static_cast<int>(std::lround((f % 2) * 600 * k)), oy = static_cast<int>(std::lround((f / 2) * 644 * k));
    art::cut_tile(im, cache.whole, ox, oy);
}

// ================================================================ registration

using engine::mask_shape;

const engine::sprite_registrar r_tiles{[] {
    auto d = art::sprite("s_selector_maquinas", 320, 320, 160, 160, 15, tg::menu, mask_shape::rect, paint_tile);
    d.box_left = card_x;
    d.box_top = card_y;
    d.box_right = card_x + card_w;
    d.box_bottom = card_y + card_h;
    return d;
}()};
const engine::sprite_registrar r_bar{art::sprite("s_barr_progress", 350, 40, 175, 20, 2, tg::menu, mask_shape::none, paint_bar)};
const engine::sprite_registrar r_nav{art::sprite("s_Botones_2_alv", 440, 160, 220, 77, 3, tg::menu, mask_shape::rect, paint_nav)};
const engine::sprite_registrar r_socket{art::sprite("s_bola_roja", 160, 160, 80, 80, 1, tg::menu, mask_shape::none, paint_socket)};
// The tutorial stands over the tables: no group.
const engine::sprite_registrar r_arrow{art::sprite("flechames", 120, 96, 56, 46, 1, "", mask_shape::none, paint_arrow)};
const engine::sprite_registrar r_change{art::sprite("s_cambio_select", 124, 124, 60, 60, 2, tg::menu, mask_shape::circle, paint_change)};
const engine::sprite_registrar r_welcome{art::sprite("sanuncio", 462, 496, 0, 0, 8, tg::menu, mask_shape::none, paint_welcome_tile)};
const engine::sprite_registrar r_band{art::sprite("s_anuncio_banda", 360, 70, 0, 0, 1, tg::menu, mask_shape::none,
                                                  [](image& im, int) { im.fill_rect(0, 0, 360, 70, rgb(255, 255, 255)); })};

}  // namespace
