// The Jungle table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Paints the noise over the whole image first, then leaves and flowers over it in the margins
// only; the field has its own painter.
void jungle_back(ctx& c) {
    noise(c.img, 0, 0, c.W, c.H, 8, 2);
    for (const box& m : margins(c)) {
        // The count grows with the margin's area: 300 by 900 gives 270000 / 9000 + 2 = 32 leaves.
        // The added 2 keeps a tiny margin from staying bare.
        const int n = static_cast<int>((m.width() * m.height()) / 9000) + 2;
        scatter(c, m, n, 30, [&](double x, double y) {
            const rgba g[3] = {rgb(30, 120, 40), rgb(60, 160, 50), rgb(20, 90, 35)};
            leaf(c.img, x, y, c.d.range(90, 170), c.d.range(40, 70), c.d.range(0, 360), g[c.d.below(3)]);
        }, false);
        // Flowers come after the leaves so that they lie on top. With 32 leaves there are 32 / 4 +
        // 1 = 9, and never fewer than one.
        scatter(c, m, n / 4 + 1, 30, [&](double x, double y) {
            flower(c.img, x, y, 26, c.d.below(2) ? rgb(255, 80, 140) : rgb(255, 160, 40), rgb(255, 230, 80));
        }, false);
    }
}

void jungle_field(ctx& c) {
    const box& F = c.F;
    // The stripes have an alpha of only 14 and the leaves below one of 40, so the field's own
    // colour stays dominant.
    stripes(c.img, F.left, F.top, F.right, F.bottom, 220, 60, rgba{255, 255, 200, 14}, 0.35);
    scatter(c, F, 30, 80, [&](double x, double y) {
        leaf(c.img, x, y, c.d.range(140, 220), c.d.range(60, 90), c.d.range(0, 360), rgba{120, 220, 90, 40});
    }, false);
    scatter(c, F, 8, 30, [&](double x, double y) {
        flower(c.img, x, y, 22, rgba{255, 100, 160, 110}, rgba{255, 230, 90, 130});
    });
    // The vignette comes last so that it also covers the leaves and flowers.
    vignette(c.img, F.left, F.top, F.right, F.bottom, 1.0);
}

// Every measure scales with s: at 100 the two leaves are 90 by 40, set 10 to either side of the
// centre, and the flower of size 30 covers where they meet.
void parrot_leaf(ctx& c, double cx, double cy, double s) {
    leaf(c.img, cx - s * 0.1, cy, s * 0.9, s * 0.4, 60, rgb(60, 170, 50));
    leaf(c.img, cx + s * 0.1, cy, s * 0.9, s * 0.4, 120, rgb(40, 140, 45));
    flower(c.img, cx, cy, s * 0.3, rgb(255, 90, 150), rgb(255, 230, 90));
}

void jungle_plate(ctx& c, const box& b) {
    // Five leaves fan out from left + 40 to left + 200, their angles going 60, 75, 90, 105, 120.
    for (int i = 0; i < 5; ++i)
        leaf(c.img, b.left + 40 + i * 40, b.bottom - 40, 180, 70, 60 + i * 15, i % 2 ? rgb(40, 140, 50) : rgb(70, 170, 60));
    flower(c.img, b.left + 140, b.bottom - 110, 40, rgb(255, 80, 140), rgb(255, 230, 80));
    flower(c.img, b.right - 220, b.bottom - 80, 34, rgb(255, 150, 40), rgb(255, 240, 120));
}

// The values are positional; the last four are the painters for backdrop, field, emblem and plate,
// in that order.
const theme_registrar registered{theme{
    "s_Mesa_02", "Pinball_Jungle", "JUNGLA", "", rgb(22, 74, 32), rgb(8, 34, 14), rgb(34, 100, 48),
    rgb(12, 52, 22), rgb(100, 130, 50), rgb(200, 240, 90), rgb(226, 234, 226), rgb(170, 255, 100),
    rgb(10, 40, 16), rgb(196, 255, 90), rgb(10, 50, 10), rgb(22, 60, 28), rgb(130, 170, 60), rgb(220, 255, 170),
    jungle_back, jungle_field, parrot_leaf, jungle_plate
}};

}  // namespace
