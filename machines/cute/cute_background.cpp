// The Cute table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Each colour is a half circle of 41 points, running from the left foot over the top to the right
// foot, since y grows downward. The radius shrinks by `width` per colour, so a width of 18 puts
// the innermost arc 90 pixels inside the outermost. `r` has to exceed five widths, or the inner
// arcs would turn over and hang below `cy`.
void rainbow(ctx& c, double cx, double cy, double r, double width) {
    const rgba cols[6] = {rgb(255, 120, 140), rgb(255, 180, 110), rgb(255, 235, 130), rgb(150, 225, 150),
                          rgb(140, 190, 255), rgb(200, 160, 255)};
    for (int i = 0; i < 6; ++i) {
        std::vector<pt> v;
        for (int k = 0; k <= 40; ++k) {
            const double a = 3.14159 * k / 40;
            const double rr = r - i * width;
            v.push_back({cx - std::cos(a) * rr, cy - std::sin(a) * rr});
        }
        // One extra pixel of width makes neighbouring arcs overlap, which hides gaps between the
        // colours.
        polyline(c.img, v, width + 1, with_alpha(cols[i], 200));
    }
}

void cute_back(ctx& c) {
    dots(c.img, 0, 0, c.W, c.H, 70, 10, rgba{255, 255, 255, 110});
    // The count follows the longer side of the margin: 600 pixels ask for 600 / 150 + 1 = 5
    // shapes, and the + 1 keeps the request at one for a margin shorter than 150.
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 150) + 1, 34, [&](double x, double y) {
            switch (c.d.below(3)) {
                case 0: heart(c.img, x, y, 56, rgb(255, 120, 170)); break;
                case 1: c.img.fill_polygon(star(x, y, 30, 13, 5), rgb(255, 220, 110)); break;
                default: cloud(c.img, x, y, 90, rgb(255, 255, 255)); break;
            }
        }, false);
}

void cute_field(ctx& c) {
    const box& F = c.F;
    dots(c.img, F.left, F.top, F.right, F.bottom, 90, 6, rgba{255, 170, 210, 60});

    // Clouds are painted before the hearts and stars, so these stay visible where they meet.
    scatter(c, F, 10, 50, [&](double x, double y) { cloud(c.img, x, y, 110, rgba{255, 255, 255, 140}); }, false);
    scatter(c, F, 14, 26, [&](double x, double y) {
        // A five-pointed star looks the same after 72 degrees, so turns from 0 to 70 cover nearly
        // all its distinct positions, while the heart only tilts a little to stay upright.
        if (c.d.below(2)) heart(c.img, x, y, 40, rgba{255, 120, 170, 110}, c.d.range(-20, 20));
        else c.img.fill_polygon(star(x, y, 22, 10, 5, c.d.range(0, 70)), rgba{255, 205, 90, 120});
    });
}

void cute_plate(ctx& c, const box& pb) {
    // A plate lower than 200 pixels gets no rainbow at all. Above that, the tighter of the two
    // sides sets the radius: 600 by 250 gives min(240, 200) = 200.
    if (pb.height() < 200) return;
    const double r = std::min(pb.width() * 0.4, pb.height() * 0.8);
    rainbow(c, pb.cx() - 50, pb.bottom - 16, r, 18);
    // The clouds are centred 20 pixels inside the outer arc's feet and come after the rainbow, so
    // that they cover its cut ends.
    cloud(c.img, pb.cx() - 50 - r + 20, pb.bottom - 40, 140, rgb(255, 255, 255));
    cloud(c.img, pb.cx() - 50 + r - 20, pb.bottom - 40, 140, rgb(255, 255, 255));
}

// The layers go from back to front: an offset shadow, a dark heart, then a smaller light one that
// leaves the dark one showing as a rim. Sizes are shares of `s`, so the emblem scales as a whole.
void heart_emblem(ctx& c, double cx, double cy, double s) {
    heart(c.img, cx + s * 0.05, cy + s * 0.06, s * 0.8, rgba{0, 0, 0, 60});
    heart(c.img, cx, cy, s * 0.8, rgb(200, 60, 120));
    heart(c.img, cx, cy, s * 0.68, rgb(255, 120, 170));
    c.img.fill_circle(cx - s * 0.15, cy - s * 0.15, s * 0.08, rgba{255, 255, 255, 170});
}

// The fields are filled by position. The colours share one type, as do the backdrop and field
// painters, so swapping two of them still compiles and only shows in the picture.
const theme_registrar registered{theme{
    "s_Mesa_Cute", "Pinball_Cute", "ADORABLE", "", rgb(255, 200, 226), rgb(214, 190, 255), rgb(255, 238, 246),
    rgb(236, 226, 255), rgb(170, 140, 230), rgb(255, 150, 200), rgb(176, 40, 116), rgb(255, 160, 210),
    rgb(200, 180, 240), rgb(255, 120, 180), rgb(130, 50, 120), rgb(190, 160, 240), rgb(255, 255, 255),
    rgb(255, 255, 255), cute_back, cute_field, heart_emblem, cute_plate
}};

}  // namespace
