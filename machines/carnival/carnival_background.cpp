// The Carnaval table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Each piece takes its position, colour, shape and size from the shared generator in turn, so
// changing the number or order of draws alters whatever is painted later from it.
void confetti(ctx& c, const box& b, int n, std::uint8_t alpha) {
    const rgba cols[6] = {rgb(255, 60, 120), rgb(255, 210, 40), rgb(60, 200, 255), rgb(120, 255, 120),
                          rgb(255, 140, 40), rgb(200, 120, 255)};
    for (int i = 0; i < n; ++i) {
        const double x = c.d.range(b.left, b.right), y = c.d.range(b.top, b.bottom);
        const rgba col = with_alpha(cols[c.d.below(6)], alpha);
        // One outcome in three gives a disc; the others give an 18 by 8 strip turned by a random
        // angle.
        if (c.d.below(3) == 0) c.img.fill_circle(x, y, c.d.range(4, 8), col);
        else c.img.fill_polygon(place({{-9, -4}, {9, -4}, {9, 4}, {-9, 4}}, x, y, 1, c.d.range(0, 180)), col);
    }
}

void carnival_back(ctx& c) {
    confetti(c, {0, 0, c.W, c.H}, 900, 220);
    for (const box& m : margins(c)) {
        for (int i = 0; i < 2; ++i) {
            std::vector<pt> v;
            const bool tall = m.height() > m.width();
            // Sixty segments need 61 points, so that t reaches exactly 1 and the streamer spans
            // the whole margin. Dividing by 60.0 avoids integer division.
            for (int k = 0; k <= 60; ++k) {
                const double t = k / 60.0;
                // The streamer runs along the longer side and swings across the shorter one by 0.3
                // of its width on either side of the middle. The i * 2 term shifts the second wave
                // so that the two do not coincide.
                v.push_back(tall ? pt{m.cx() + std::sin(t * 20 + i * 2) * m.width() * 0.3, m.top + t * m.height()}
                                 : pt{m.left + t * m.width(), m.cy() + std::sin(t * 14 + i * 2) * m.height() * 0.3});
            }
            polyline(c.img, v, 8, i ? rgba{255, 220, 60, 200} : rgba{60, 220, 255, 200});
        }
        // The masks are drawn after the streamers and lie over them; a margin too small for them
        // keeps only streamers and confetti.
        if (m.width() > 150 && m.height() > 100)
            scatter(c, m, 2, 60, [&](double x, double y) {
                mask(c.img, x, y, 130, rgb(230, 40, 130), rgb(255, 210, 50));
            }, false);
    }
}

void carnival_field(ctx& c) {
    const box& F = c.F;
    radial_rays(c.img, F.cx(), F.cy(), F.left, F.top, F.right, F.bottom, 24, rgba{255, 200, 255, 16});
    // Far fewer and fainter pieces than on the backdrop, 420 at alpha 90 against 900 at 220, so
    // the field stays calmer.
    confetti(c, F, 420, 90);
    // The inset of 8 applies to all four sides, hence 16 off both width and height.
    bulbs(c.img, F.left + 8, F.top + 8, F.width() - 16, F.height() - 16, 66, rgb(255, 220, 120), rgb(120, 40, 120));
}

void mask_emblem(ctx& c, double cx, double cy, double s) { mask(c.img, cx, cy, s * 0.95, rgb(40, 190, 230), rgb(255, 210, 50)); }


// Both masks are measured from the left edge, 290 apart, so a wider plate leaves its extra room on
// the right.
void carnival_plate(ctx& c, const box& b) {
    mask(c.img, b.left + 170, b.cy(), 240, rgb(230, 40, 130), rgb(255, 210, 50));
    mask(c.img, b.left + 460, b.cy() + 40, 180, rgb(40, 190, 230), rgb(255, 210, 50));
}

const theme_registrar registered{theme{
    "s_Mesa_Carnaval", "Pinball_Carnaval", "CARNAVAL", "", rgb(126, 22, 126), rgb(40, 0, 62), rgb(72, 12, 94),
    rgb(26, 0, 42), rgb(210, 160, 40), rgb(255, 90, 200), rgb(250, 214, 90), rgb(255, 215, 0), rgb(30, 0, 40),
    rgb(255, 215, 0), rgb(180, 0, 120), rgb(50, 8, 70), rgb(255, 200, 60), rgb(255, 230, 140), carnival_back,
    carnival_field, mask_emblem, carnival_plate
}};

}  // namespace
