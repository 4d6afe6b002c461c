// The Dracula table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// The outline starts at the lower left, climbs to the springing of the arch 0.6 w below `top`,
// follows a sine curve and comes down on the right.
void gothic_window(ctx& c, double cx, double top, double w, double h, rgba glass) {
    std::vector<pt> v{{cx - w / 2, top + h}, {cx - w / 2, top + w * 0.6}};
    for (int i = 0; i <= 12; ++i) {
        // Of the 13 points only the middle one, t = 0.5, falls in the narrow range and is lifted
        // by 0.15 w, which turns the round arch into a pointed one. The tip therefore stands above
        // `top`: 19.5 pixels for a width of 130, room the caller has to leave.
        const double t = i / 12.0;
        v.push_back({cx - w / 2 + w * t, top + w * 0.6 - std::sin(3.14159 * t) * w * 0.6 -
                                              (t > 0.45 && t < 0.55 ? w * 0.15 : 0)});
    }
    v.push_back({cx + w / 2, top + h});
    outlined(c.img, v, glass, rgb(10, 5, 8), 6);
    c.img.line(cx, top + w * 0.1, cx, top + h, 4, rgb(10, 5, 8));
    c.img.line(cx - w / 2, top + h * 0.55, cx + w / 2, top + h * 0.55, 4, rgb(10, 5, 8));
}

void dracula_back(ctx& c) {
    noise(c.img, 0, 0, c.W, c.H, 8, 7);
    for (const box& m : margins(c)) {
        // Windows need a tall margin wider than 40 pixels. They start 200 below its top and repeat
        // every 520 while 260 pixels remain: a margin from 0 to 1200 gets them at 200 and 720.
        // Other margins, narrow tall ones included, get bats.
        if (m.height() > m.width() && m.width() > 40)
            for (double y = m.top + 200; y + 260 < m.bottom; y += 520)
                gothic_window(c, m.cx(), y, m.width() * 0.6, 240, rgba{150, 10, 20, 200});
        else
            scatter(c, m, static_cast<int>(m.width() / 220) + 1, 36,
                    [&](double x, double y) { bat(c.img, x, y, 76, rgb(5, 0, 0)); }, false);
    }
}

void dracula_field(ctx& c) {
    const box& F = c.F;
    stripes(c.img, F.left, F.top, F.right, F.bottom, 70, 45, rgba{0, 0, 0, 26}, 0.1);
    stripes(c.img, F.left, F.top, F.right, F.bottom, 70, -45, rgba{0, 0, 0, 26}, 0.1);
    noise(c.img, F.left, F.top, F.right, F.bottom, 6, 8);
    // The glow and the disc share one centre, so the two must move together. The bats fly in front
    // of them, and the vignette comes last so that it darkens the edges of everything before it.
    c.img.radial_gradient(F.cx(), F.top + F.height() * 0.3, 260, rgba{255, 40, 40, 60}, rgba{255, 40, 40, 0});
    c.img.fill_circle(F.cx(), F.top + F.height() * 0.3, 170, rgba{190, 20, 30, 70});
    scatter(c, F, 12, 40, [&](double x, double y) { bat(c.img, x, y, 84, rgba{0, 0, 0, 140}); }, false);
    vignette(c.img, F.left, F.top, F.right, F.bottom, 1.2);
}

// The eyes must follow the bat, whose near-black body would cover them, and their offsets from the
// centre are tied to where its head lies.
void fang_emblem(ctx& c, double cx, double cy, double s) {
    c.img.radial_gradient(cx, cy, s * 0.55, rgba{255, 40, 40, 120}, rgba{255, 40, 40, 0});
    c.img.fill_circle(cx, cy, s * 0.36, rgb(170, 14, 24));
    c.img.fill_circle(cx - s * 0.08, cy - s * 0.08, s * 0.26, rgba{255, 90, 90, 60});
    bat(c.img, cx, cy + s * 0.03, s * 0.95, rgb(12, 0, 2));
    c.img.fill_circle(cx - s * 0.04, cy - s * 0.03, s * 0.022, rgb(255, 230, 80));
    c.img.fill_circle(cx + s * 0.04, cy - s * 0.03, s * 0.022, rgb(255, 230, 80));
}

void dracula_plate(ctx& c, const box& b) {
    // The window is at most 300 high and otherwise leaves 30 pixels above and below: a box of 250
    // gives 190. The box must be taller than 60 for a positive height.
    gothic_window(c, b.left + 110, b.top + 30, 130, std::min(300.0, b.height() - 60), rgba{160, 10, 24, 220});
    for (int i = 0; i < 3; ++i) bat(c.img, b.left + 280 + i * 110, b.top + 70 + (i % 2) * 60, 80, rgb(5, 0, 0));
}

// Position alone decides which part of the table each colour paints, so a new value has to go
// exactly where the old one stood.
const theme_registrar registered{theme{
    "s_Mesa_Dracula", "Pinball_Dracula", "DRÁCULA", "", rgb(30, 2, 6), rgb(6, 0, 0), rgb(76, 6, 16),
    rgb(24, 0, 5), rgb(32, 26, 32), rgb(200, 20, 36), rgb(214, 214, 224), rgb(230, 30, 40), rgb(14, 2, 4),
    rgb(232, 24, 34), rgb(20, 0, 0), rgb(24, 10, 14), rgb(150, 20, 30), rgb(255, 190, 190), dracula_back,
    dracula_field, fang_emblem, dracula_plate
}};

}  // namespace
