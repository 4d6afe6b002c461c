// The Monkey table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

void vines(ctx& c, const box& m, rgba stem, rgba leafc) {
    // A strip under 30 pixels wide is left bare.
    if (m.width() < 30) return;
    // A margin 200 wide gets strands 60 and 180 pixels from its left edge. The minimum step of 60
    // keeps strands apart in margins narrower than 100.
    for (double x = m.left + m.width() * 0.3; x < m.right; x += std::max(60.0, m.width() * 0.6)) {
        std::vector<pt> v;
        // Adding x to the angle gives each strand its own phase, so neighbours do not sway alike.
        for (double y = m.top; y <= m.bottom; y += 20) v.push_back({x + std::sin(y / 90 + x) * m.width() * 0.2, y});
        polyline(c.img, v, 7, stem);
        // Points are 20 pixels apart, so leaves come every 100. They change sides by turns: point
        // 3 gives 0 and a leaf on the left, point 8 gives 1 and one on the right.
        for (std::size_t i = 3; i < v.size(); i += 5)
            leaf(c.img, v[i].x + ((i / 5) % 2 ? 22 : -22), v[i].y, 60, 26, (i / 5) % 2 ? -30 : 210, leafc);
    }
}

void monkey_face(ctx& c, double cx, double cy, double s) {
    image& im = c.img;
    const rgba fur{110, 62, 28}, skin{236, 196, 150}, dark{50, 28, 12};
    im.fill_circle(cx + s * 0.05, cy + s * 0.06, s * 0.46, rgba{0, 0, 0, 90});
    // The ears are centred on the rim of the head and painted before it, so the head covers their
    // inner halves.
    for (int e = -1; e <= 1; e += 2) {
        im.fill_circle(cx + e * s * 0.42, cy - s * 0.02, s * 0.16, dark);
        im.fill_circle(cx + e * s * 0.42, cy - s * 0.02, s * 0.13, fur);
        im.fill_circle(cx + e * s * 0.42, cy - s * 0.02, s * 0.08, skin);
    }
    // The dark disc is slightly larger than the fur over it, which leaves an outline: at s = 100
    // the radii are 42 and 39, a ring of 3 pixels.
    im.fill_circle(cx, cy, s * 0.42, dark);
    im.shaded_circle(cx, cy, s * 0.39, fur);
    im.fill_ellipse(cx, cy + s * 0.1, s * 0.3, s * 0.24, skin);
    im.fill_ellipse(cx - s * 0.13, cy - s * 0.08, s * 0.12, s * 0.13, skin);
    im.fill_ellipse(cx + s * 0.13, cy - s * 0.08, s * 0.12, s * 0.13, skin);
    for (int e = -1; e <= 1; e += 2) {
        im.fill_circle(cx + e * s * 0.12, cy - s * 0.07, s * 0.05, dark);
        // The glint's shift is not multiplied by e, so both eyes catch the light on the same side.
        im.fill_circle(cx + e * s * 0.12 - s * 0.015, cy - s * 0.09, s * 0.015, rgba{255, 255, 255});
    }
    im.fill_circle(cx - s * 0.04, cy + s * 0.06, s * 0.02, dark);
    im.fill_circle(cx + s * 0.04, cy + s * 0.06, s * 0.02, dark);
    std::vector<pt> smile;
    for (int i = 0; i <= 10; ++i) {
        // The arc runs from 0.15 to 0.85 of a half turn. With y growing downwards its middle point
        // is the lowest, which makes it a smile.
        const double a = 3.14159 * (0.15 + 0.7 * i / 10.0);
        smile.push_back({cx + std::cos(a) * s * 0.16, cy + s * 0.12 + std::sin(a) * s * 0.1});
    }
    polyline(im, smile, std::max(1.5, s * 0.025), dark);
}

void monkey_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 96, 0, rgba{0, 0, 0, 40}, 0.08);
    noise(c.img, 0, 0, c.W, c.H, 10, 1);
    for (const box& m : margins(c)) {
        // Margins taller than wide get vines; the others, square ones included, get one banana per
        // full 160 pixels of width, so 1600 asks for 10.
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
    // The vignette comes last so that it darkens the leaves near the edges too.
    vignette(c.img, F.left, F.top, F.right, F.bottom, 0.9);
}

void monkey_plate(ctx& c, const box& b) {
    for (int i = 0; i < 3; ++i) {
        // Each step moves inwards by 34, up by 10 and turns by 25 degrees, with opposite tilts at
        // the two ends: -30, -5, 20 on the left and 30, 5, -20 on the right.
        banana(c.img, b.left + 70 + i * 34, b.bottom - 70 - i * 10, 90, -30 + i * 25);
        banana(c.img, b.right - 200 - i * 34, b.bottom - 70 - i * 10, 90, 30 - i * 25);
    }
    leaf(c.img, b.left + 60, b.top + 60, 170, 70, -35, rgba{70, 140, 50, 200});
    leaf(c.img, b.left + 150, b.top + 40, 150, 60, -10, rgba{50, 120, 40, 200});
}

const theme_registrar registered{theme{
    "s_Mesa_01", "Pinball_Monkey", "MONO LOCO", "", rgb(92, 56, 28), rgb(44, 26, 12), rgb(112, 80, 40),
    rgb(58, 38, 18), rgb(120, 72, 30), rgb(250, 200, 70), rgb(232, 196, 96), rgb(255, 205, 80), rgb(60, 36, 16),
    rgb(255, 214, 60), rgb(88, 46, 10), rgb(80, 48, 22), rgb(190, 130, 50), rgb(255, 230, 150), monkey_back,
    monkey_field, monkey_face, monkey_plate
}};

}  // namespace
