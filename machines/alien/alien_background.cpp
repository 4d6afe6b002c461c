// The Alien table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

void space_back(ctx& c) {
    // Each glow ends in its own colour at alpha 0, so it fades into the backdrop without a visible
    // rim.
    c.img.radial_gradient(c.W * 0.2, c.H * 0.25, 700, rgba{160, 40, 200, 60}, rgba{160, 40, 200, 0});
    c.img.radial_gradient(c.W * 0.85, c.H * 0.7, 800, rgba{30, 160, 220, 55}, rgba{30, 160, 220, 0});
    scatter(c, {0, 0, c.W, c.H}, 260, 3, [&](double x, double y) {
        const double r = c.d.range(0.8, 3);
        // The alpha drawn lies between 120 and 255, which fits the 8-bit channel it is cast to.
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
    // The same faint stripes are laid twice, at 0 and at 90, so that they cross; the low alpha
    // keeps the field's own colour visible.
    stripes(c.img, F.left, F.top, F.right, F.bottom, 80, 0, rgba{60, 255, 140, 22}, 0.04);
    stripes(c.img, F.left, F.top, F.right, F.bottom, 80, 90, rgba{60, 255, 140, 22}, 0.04);
    scatter(c, F, 120, 3, [&](double x, double y) {
        c.img.fill_circle(x, y, c.d.range(0.8, 2.2), rgba{255, 255, 255, 150});
    }, false);
    c.img.radial_gradient(F.left + F.width() * 0.3, F.top + F.height() * 0.6, 420, rgba{150, 60, 220, 50},
                          rgba{150, 60, 220, 0});
}

// Both offset and size scale with the emblem: for s = 200 the ufo is 180 in size and sits 30 above
// the centre.
void ufo_emblem(ctx& c, double cx, double cy, double s) { ufo(c.img, cx, cy - s * 0.15, s * 0.9); }

// The ufo is placed from the top left corner and the planet from the bottom right, so they move
// apart as the plate grows.
void space_plate(ctx& c, const box& b) {
    ufo(c.img, b.left + 150, b.top + 90, 170);
    planet(c.img, b.right - 240, b.bottom - 90, 50, rgb(220, 120, 80), rgb(240, 220, 160));
}

const theme_registrar registered{theme{
    "s_Mesa_Alien", "Pinball_Alien", "ALIENÍGENAS", "", rgb(8, 6, 30), rgb(0, 0, 10), rgb(12, 24, 46),
    rgb(2, 6, 18), rgb(40, 60, 84), rgb(90, 255, 140), rgb(190, 255, 210), rgb(90, 255, 140), rgb(4, 10, 20),
    rgb(130, 255, 130), rgb(0, 60, 20), rgb(14, 24, 40), rgb(70, 200, 120), rgb(170, 255, 200), space_back,
    space_field, ufo_emblem, space_plate
}};

}  // namespace
