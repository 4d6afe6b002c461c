// The Metro table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// The tiles cover the whole image, so the noise has to come after them to be seen.
void metro_back(ctx& c) {
    tiles(c.img, 0, 0, c.W, c.H, 60, 30, 3, rgba{150, 155, 160, 255});
    noise(c.img, 0, 0, c.W, c.H, 6, 9);
}

// Draws five coloured lines from top to bottom, starting at 12, 31, 50, 69 and 88 percent of the
// field's width.
void metro_field(ctx& c) {
    const box& F = c.F;
    const rgba lines[5] = {rgba{230, 40, 50, 120}, rgba{20, 110, 220, 120}, rgba{40, 170, 70, 120},
                           rgba{250, 190, 20, 130}, rgba{160, 60, 190, 120}};
    for (int i = 0; i < 5; ++i) {
        std::vector<pt> v;
        double x = F.left + F.width() * (0.12 + 0.19 * i), y = F.top;
        v.push_back({x, y});
        // Each turn adds a vertical stretch of 180 to 320 and then a slanted one. The y always
        // grows, so the loop ends, though the last points may lie below the field.
        while (y < F.bottom) {
            y += c.d.range(180, 320);
            v.push_back({x, y});
            const double dx = c.d.range(-160, 160);
            x = std::clamp(x + dx, F.left + 40, F.right - 40);
            // Going down as far as sideways gives a 45 degree slant; where the clamp shortened the
            // sideways move, the slant is steeper.
            y += std::abs(dx);
            v.push_back({x, y});
        }
        polyline(c.img, v, 16, lines[i]);
        // Odd indexes are the lower ends of the vertical stretches, so a station sits where each
        // slant begins.
        for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
            c.img.fill_circle(v[k].x, v[k].y, 14, rgba{255, 255, 255, 200});
            c.img.stroke_circle(v[k].x, v[k].y, 14, 4, with_alpha(lines[i], 200));
        }
    }
}

// The shadow goes first, slightly right and down. At s = 100 the red disc has radius 40 and the
// white one 30, leaving a ring 10 wide.
void metro_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_circle(cx + s * 0.04, cy + s * 0.05, s * 0.4, rgba{0, 0, 0, 90});
    c.img.fill_circle(cx, cy, s * 0.4, rgb(220, 30, 40));
    c.img.fill_circle(cx, cy, s * 0.3, rgb(255, 255, 255));
    c.img.text(cx, cy, "M", title_font, s * 0.42, rgb(20, 60, 160), 1, 1);
}

const theme_registrar registered{theme{
    "s_Mesa_Metro", "Pinball_Metro", "METRO", "", rgb(226, 230, 232), rgb(196, 200, 204), rgb(246, 246, 238),
    rgb(226, 228, 220), rgb(110, 118, 130), rgb(20, 70, 170), rgb(48, 54, 66), rgb(250, 190, 20), rgb(70, 76, 88),
    rgb(255, 255, 255), rgb(20, 60, 160), rgb(34, 64, 140), rgb(230, 190, 30), rgb(255, 255, 255), metro_back,
    metro_field, metro_emblem
}};

}  // namespace
