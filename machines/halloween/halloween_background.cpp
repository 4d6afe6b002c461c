// The Halloween table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Spins a quarter web from the corner (x, y). `sx` and `sy` are signs that choose the direction: 1
// goes right or down, -1 left or up.
void cobweb(ctx& c, double x, double y, double s, int sx, int sy) {
    const rgba silk{230, 230, 255, 90};
    std::vector<pt> ends;
    for (int i = 0; i <= 5; ++i) {
        // Six threads, 18 degrees apart, run from 0 to 90 degrees.
        const double a = 3.14159 / 2 * i / 5;
        ends.push_back({x + sx * std::cos(a) * s, y + sy * std::sin(a) * s});
        c.img.line(x, y, ends.back().x, ends.back().y, 2, silk);
    }
    // Dividing by 4.5 rather than 4 keeps the outer ring short of the thread ends: with s = 260 it
    // crosses at about 231, and the tips stick out.
    for (int ring = 1; ring <= 4; ++ring) {
        std::vector<pt> r;
        for (const pt& e : ends) r.push_back({x + (e.x - x) * ring / 4.5, y + (e.y - y) * ring / 4.5});
        polyline(c.img, r, 1.6, silk);
    }
}

void halloween_back(ctx& c) {
    // The dots go on first, over the whole picture, so that the bats and pumpkins cover them.
    scatter(c, {0, 0, c.W, c.H}, 120, 3, [&](double x, double y) {
        c.img.fill_circle(x, y, c.d.range(1, 3), rgba{255, 255, 220, 160});
    }, false);
    for (const box& m : margins(c)) {
        if (m.height() > m.width()) {
            // Tall margins ask for one bat per full 300 of height, so a shorter one gets none.
            // Wide margins ask for one pumpkin per full 200 of width plus one, so they ask for at
            // least one.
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
    // The glow is centred on the field's bottom edge, and only its alpha falls to 0, so it fades
    // out without changing hue.
    c.img.radial_gradient(F.cx(), F.bottom, F.height() * 0.6, rgba{255, 120, 20, 60}, rgba{255, 120, 20, 0});
    cobweb(c, F.left, F.top, 260, 1, 1);
    // The right-hand web passes -1 for `sx` so that its threads run inwards from the corner.
    cobweb(c, F.right, F.top, 220, -1, 1);
    scatter(c, F, 10, 40, [&](double x, double y) { bat(c.img, x, y, 80, rgba{10, 0, 15, 150}); }, false);
}

void pumpkin_emblem(ctx& c, double cx, double cy, double s) { pumpkin(c.img, cx, cy + s * 0.05, s * 0.42, true); }

void halloween_plate(ctx& c, const box& b) {
    // The second colour is derived from the theme's `field_top`, so it follows when that colour is
    // changed.
    crescent(c.img, b.left + 130, b.top + 120, 80, rgb(255, 240, 190), shade(c.th.field_top, 0.62));
    for (int i = 0; i < 4; ++i) pumpkin(c.img, b.left + 100 + i * 120, b.bottom - 60, 46, i % 2 == 0);
    bat(c.img, b.left + 320, b.top + 90, 90, rgb(10, 0, 15));
    bat(c.img, b.left + 460, b.top + 150, 70, rgb(10, 0, 15));
}

// The values are matched to the theme's members by position. Two swapped colours would still
// compile, so keep the order when editing; the four painters come last.
const theme_registrar registered{theme{
    "s_Mesa_05", "Pinball_Halloween", "HALLOWEEN", "NOCHE DE BRUJAS", rgb(44, 12, 64), rgb(10, 0, 22), rgb(52, 22, 74),
    rgb(20, 6, 32), rgb(58, 28, 70), rgb(255, 140, 30), rgb(238, 228, 204), rgb(255, 140, 30), rgb(16, 4, 24),
    rgb(255, 140, 20), rgb(20, 0, 10), rgb(30, 10, 40), rgb(255, 140, 30), rgb(255, 200, 120), halloween_back,
    halloween_field, pumpkin_emblem, halloween_plate
}};

}  // namespace
