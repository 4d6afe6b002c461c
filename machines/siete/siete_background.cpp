// The 777 table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// The two stripe passes differ only in the sign of 45, so the second crosses the first; the coins
// go on top, in the margins only.
void slot_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 90, 45, rgba{255, 200, 60, 28}, 0.06);
    stripes(c.img, 0, 0, c.W, c.H, 90, -45, rgba{255, 200, 60, 28}, 0.06);
    // The longer side sets the number of coins, one for each full 150 pixels: a margin 1200 long
    // gets 8.
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 150), 28,
                [&](double x, double y) { coin(c.img, x, y, 26); }, false);
}

// Painted from back to front: the red glow, the faint sevens over it, and the bulbs last so that
// nothing covers them.
void slot_field(ctx& c) {
    const box& F = c.F;
    c.img.radial_gradient(F.cx(), F.cy(), F.height() * 0.55, rgba{200, 30, 40, 70}, rgba{200, 30, 40, 0});
    scatter(c, F, 14, 70, [&](double x, double y) {
        c.img.text(x, y, "7", title_font, 150, rgba{255, 200, 60, 34}, 1, 1);
    }, false);
    // Starting 8 pixels in and taking 16 off each dimension leaves the same inset on all four
    // sides.
    bulbs(c.img, F.left + 8, F.top + 8, F.width() - 16, F.height() - 16, 64, rgb(255, 230, 120), rgb(140, 90, 40));
}

void slot_emblem(ctx& c, double cx, double cy, double s) { cherries(c.img, cx, cy, s * 0.9); }

void slot_plate(ctx& c, const box& b) {
    // Three reel windows showing sevens.
    const double w = std::min(150.0, b.width() / 5), h = std::min(190.0, b.height() * 0.6);
    // Three windows and two gaps of 20 take 3w + 40, so the row is centred 60 pixels left of the
    // plate's middle. With w = 150 it starts 305 left of it.
    const double x0 = b.cx() - 60 - 1.5 * w - 20, y0 = b.cy() - h / 2;
    // The frame reaches 24 beyond the windows all round: 3w + 40 + 48 is the 3w + 88 used here.
    c.img.fill_round_rect(x0 - 24, y0 - 24, 3 * w + 88, h + 48, 22, rgb(120, 80, 20));
    c.img.stroke_round_rect(x0 - 24, y0 - 24, 3 * w + 88, h + 48, 22, 5, rgb(255, 220, 110));
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + i * (w + 20);
        c.img.vertical_gradient(x, y0, w, h, rgb(200, 200, 200), rgb(255, 255, 255));
        // Covers the lower half of the first gradient with white fading to grey, so the window
        // darkens towards its bottom.
        c.img.vertical_gradient(x, y0 + h * 0.5, w, h * 0.5, rgb(255, 255, 255), rgb(190, 190, 190));
        c.img.text(x + w / 2, y0 + h / 2, "7", title_font, h * 0.7, rgb(220, 20, 30), 1, 1, 4, rgb(90, 0, 0));
        // The border comes last so that it covers the edges of the gradients.
        c.img.stroke_rect(x, y0, w, h, 3, rgb(60, 30, 0));
    }
}

// The values are positional and must follow the order of theme's fields; the four painters come
// last, as backdrop, field, emblem and plate.
const theme_registrar registered{theme{
    "s_Mesa_03", "Pinball_777", "777", "TRAGAMONEDAS", rgb(128, 4, 14), rgb(52, 0, 6), rgb(70, 4, 14),
    rgb(22, 0, 6), rgb(200, 150, 40), rgb(255, 220, 100), rgb(250, 210, 90), rgb(255, 200, 60), rgb(40, 0, 6),
    rgb(255, 214, 60), rgb(120, 16, 0), rgb(60, 0, 8), rgb(210, 160, 50), rgb(255, 220, 120), slot_back,
    slot_field, slot_emblem, slot_plate
}};

}  // namespace
