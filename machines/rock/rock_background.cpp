// The Rock table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Paints from back to front: shadow, box, then the two cones. Cone sizes follow the shorter side:
// a 140 by 220 box gets r = 44.8 for the lower cone and 17.9 for the upper.
void speaker(ctx& c, double x, double y, double w, double h) {
    c.img.fill_round_rect(x + 6, y + 8, w, h, 12, rgba{0, 0, 0, 120});
    c.img.fill_round_rect(x, y, w, h, 12, rgb(25, 22, 30));
    c.img.stroke_round_rect(x, y, w, h, 12, 3, rgb(90, 80, 110));
    const double r = std::min(w, h) * 0.32;
    c.img.fill_circle(x + w / 2, y + h * 0.65, r, rgb(10, 10, 12));
    c.img.stroke_circle(x + w / 2, y + h * 0.65, r, 4, rgb(120, 110, 140));
    c.img.fill_circle(x + w / 2, y + h * 0.65, r * 0.35, rgb(70, 60, 80));
    c.img.fill_circle(x + w / 2, y + h * 0.22, r * 0.4, rgb(10, 10, 12));
    c.img.stroke_circle(x + w / 2, y + h * 0.22, r * 0.4, 3, rgb(120, 110, 140));
}

void rock_back(ctx& c) {
    // Spotlights from the top.
    for (int i = 0; i < 4; ++i) {
        // The beams start at 15, 38, 61 and 84 % of the width.
        const double x = c.W * (0.15 + 0.23 * i);
        const rgba col = i % 2 ? rgba{255, 60, 200, 30} : rgba{60, 220, 255, 30};
        // The foot shifts left as i grows: from x - 100 to x + 300 for the first beam, from x -
        // 280 to x - 60 for the last, so the outer beams lean inwards.
        c.img.fill_polygon({{x - 20, 0}, {x + 20, 0}, {x + 300 - i * 120, c.H}, {x - 100 - i * 60, c.H}}, col);
    }
    // Margins wider than they are high get a row of speakers, upright ones get notes and bolts,
    // and upright ones 40 or less wide stay bare.
    for (const box& m : margins(c)) {
        if (m.width() > m.height()) {
            // The step of 170 is a 140 wide box and a gap of 30, and the test keeps the last box
            // inside. A margin from 0 to 400 gets two, at 20 and 190.
            for (double x = m.left + 20; x + 140 < m.right; x += 170) speaker(c, x, m.top + 10, 140, std::min(220.0, m.height() - 20));
        } else if (m.width() > 40) {
            // One figure for each full 240 pixels of height: 1000 gives 4, and under 240 gives
            // none.
            scatter(c, m, static_cast<int>(m.height() / 240), 30, [&](double x, double y) {
                if (c.d.below(2)) note(c.img, x, y, 60, rgb(255, 80, 220));
                else bolt(c.img, x, y, 70, rgb(255, 230, 60));
            }, false);
        }
    }
}

void rock_field(ctx& c) {
    const box& F = c.F;
    stripes(c.img, F.left, F.top, F.right, F.bottom, 100, 30, rgba{255, 60, 200, 12}, 0.5);
    // The glow fades to the same white at alpha 0, so its rim leaves no edge on the stripes.
    c.img.radial_gradient(F.cx(), F.top, F.width() * 0.8, rgba{255, 255, 255, 35}, rgba{255, 255, 255, 0});

    scatter(c, F, 14, 28, [&](double x, double y) {
        if (c.d.below(2)) note(c.img, x, y, 50, rgba{120, 240, 255, 100});
        else bolt(c.img, x, y, 56, rgba{255, 230, 60, 110});
    });
}

void guitar_emblem(ctx& c, double cx, double cy, double s) {
    // The sign of the tilt depends on the side of the field's centre, so emblems on either side
    // mirror each other; one exactly at the centre takes -30.
    guitar(c.img, cx, cy + s * 0.1, s * 0.85, cx < c.F.cx() ? 30 : -30, rgb(230, 40, 120), rgb(30, 0, 40));
}

void rock_plate(ctx& c, const box& b) {
    guitar(c.img, b.left + 120, b.cy() + 20, std::min(300.0, b.height() * 0.9), 35, rgb(220, 40, 120), rgb(20, 0, 30));
    // The notes stand 80 apart and the middle one hangs 50 lower, because i % 2 is 1 only there.
    for (int i = 0; i < 3; ++i) note(c.img, b.left + 280 + i * 80, b.top + 80 + (i % 2) * 50, 60, rgb(120, 240, 255));
    bolt(c.img, b.left + 540, b.cy(), 110, rgb(255, 230, 60));
}

// The values are positional: each must keep the place of its field in theme, and several
// neighbours share a type, so a swap of two colours would still compile.
const theme_registrar registered{theme{
    "s_Mesa_Rock", "Pinball_Rock", "ROCK", "EN VIVO", rgb(22, 8, 32), rgb(4, 0, 8), rgb(32, 12, 44),
    rgb(8, 2, 14), rgb(26, 24, 36), rgb(255, 60, 200), rgb(236, 236, 246), rgb(60, 230, 255), rgb(10, 4, 14),
    rgb(255, 70, 200), rgb(30, 0, 50), rgb(20, 16, 30), rgb(60, 230, 255), rgb(200, 250, 255), rock_back,
    rock_field, guitar_emblem, rock_plate
}};

}  // namespace
