// The Poker table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

void poker_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 18, 0, rgba{0, 0, 0, 34}, 0.3);
    noise(c.img, 0, 0, c.W, c.H, 14, 10);
}

void poker_field(ctx& c) {
    const box& F = c.F;
    noise(c.img, F.left, F.top, F.right, F.bottom, 9, 11);
    const rgba faint{0, 40, 10, 60}, faint_red{120, 20, 20, 55};
    int k = 0;
    // k is not reset between rows, so the suit order carries on, and its value at a row's start
    // picks that row's shift: k = 7 gives 7 / 5 = 1 and starts 120 further right, k = 10 gives 2
    // and no shift.
    for (double y = F.top + 120; y < F.bottom; y += 240)
        for (double x = F.left + 120 + ((k / 5) % 2) * 120; x < F.right; x += 240, ++k) {
            switch (k % 4) {
                case 0: spade(c.img, x, y, 70, faint); break;
                case 1: heart(c.img, x, y, 70, faint_red); break;
                case 2: club(c.img, x, y, 70, faint); break;
                default: diamond(c.img, x, y, 70, faint_red); break;
            }
        }
    c.img.stroke_round_rect(F.left + 30, F.top + 30, F.width() - 60, F.height() - 60, 60, 4,
                            rgba{230, 200, 110, 120});
    // Painted last, so it lies over the suit marks and the gold line too.
    vignette(c.img, F.left, F.top, F.right, F.bottom, 0.9);
}

void suits_emblem(ctx& c, double cx, double cy, double s) {
    // The card is centred on (cx, cy): s = 100 makes it 64 by 88. The shadow must come first, for
    // the paper to cover it.
    c.img.fill_round_rect(cx - s * 0.32 + 5, cy - s * 0.44 + 6, s * 0.64, s * 0.88, s * 0.08, rgba{0, 0, 0, 90});
    c.img.fill_round_rect(cx - s * 0.32, cy - s * 0.44, s * 0.64, s * 0.88, s * 0.08, rgb(250, 248, 240));
    c.img.stroke_round_rect(cx - s * 0.32, cy - s * 0.44, s * 0.64, s * 0.88, s * 0.08, 3, rgb(120, 100, 60));
    // The place picks the suit: spade left of the field's centre, heart on it or to the right.
    if (cx < c.F.cx()) spade(c.img, cx, cy, s * 0.45, rgb(20, 20, 30));
    else heart(c.img, cx, cy, s * 0.45, rgb(210, 20, 40));
}

// The values go by position, so two colours swapped still compile.
const theme_registrar registered{theme{
    "s_Mesa_Poker", "Pinball_Poker", "PÓKER", "", rgb(90, 50, 24), rgb(50, 26, 10), rgb(24, 118, 54),
    rgb(10, 72, 32), rgb(96, 54, 24), rgb(230, 196, 100), rgb(246, 212, 100), rgb(240, 210, 110), rgb(30, 20, 10),
    rgb(250, 220, 110), rgb(60, 30, 10), rgb(50, 30, 14), rgb(210, 170, 80), rgb(255, 235, 170), poker_back,
    poker_field, suits_emblem, nullptr,
    1500, 3500, tile_grid{3, 7, 500, 500, 1}, 70
}};

}  // namespace
