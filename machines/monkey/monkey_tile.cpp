// The Monkey machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>
#include <numbers>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;
using std::numbers::pi;

// Here s is the radius of the head itself, unlike the background's face, where the head is only
// 0.42 s. At s = 70 the ears reach 1.27 s, about 89 pixels, to each side of the centre.
void monkey_face(image& im, double cx, double cy, double s) {
    const rgba fur = rgb(120, 70, 30), face = rgb(240, 200, 150);
    im.fill_circle(cx - 0.95 * s, cy - 0.05 * s, 0.32 * s, fur);
    im.fill_circle(cx + 0.95 * s, cy - 0.05 * s, 0.32 * s, fur);
    im.fill_circle(cx - 0.95 * s, cy - 0.05 * s, 0.18 * s, face);
    im.fill_circle(cx + 0.95 * s, cy - 0.05 * s, 0.18 * s, face);
    im.fill_circle(cx, cy, s, fur);
    im.radial_gradient(cx - 0.3 * s, cy - 0.4 * s, 0.9 * s, rgba{255, 255, 255, 50}, rgba{255, 255, 255, 0});
    // Three overlapping ellipses of one colour merge into the pale mask, so eyes, nostrils and
    // grin have to follow them.
    im.fill_ellipse(cx - 0.33 * s, cy - 0.12 * s, 0.36 * s, 0.42 * s, face);
    im.fill_ellipse(cx + 0.33 * s, cy - 0.12 * s, 0.36 * s, 0.42 * s, face);
    im.fill_ellipse(cx, cy + 0.35 * s, 0.62 * s, 0.45 * s, face);
    im.fill_circle(cx - 0.3 * s, cy - 0.15 * s, 0.11 * s, rgb(30, 16, 6));
    im.fill_circle(cx + 0.3 * s, cy - 0.15 * s, 0.11 * s, rgb(30, 16, 6));
    // Both glints sit up and to the right of their pupils, as if lit from one side.
    im.fill_circle(cx - 0.27 * s, cy - 0.19 * s, 0.04 * s, rgb(255, 255, 255));
    im.fill_circle(cx + 0.33 * s, cy - 0.19 * s, 0.04 * s, rgb(255, 255, 255));
    im.fill_ellipse(cx - 0.12 * s, cy + 0.2 * s, 0.05 * s, 0.04 * s, rgb(90, 50, 20));
    im.fill_ellipse(cx + 0.12 * s, cy + 0.2 * s, 0.05 * s, 0.04 * s, rgb(90, 50, 20));
    // Ten segments of 14 degrees run from 200 to 340. The sine is negative there and is
    // subtracted, so the points fall below the base line; the lowest, at 270 degrees, is 0.6 s
    // under the centre.
    for (int k = 0; k <= 10; ++k) {  // grin
        const double a0 = (200 + k * 14) * pi / 180, a1 = (200 + (k + 1) * 14) * pi / 180;
        if (k < 10)
            im.line(cx + 0.36 * s * std::cos(a0), cy + 0.3 * s - 0.3 * s * std::sin(a0), cx + 0.36 * s * std::cos(a1),
                    cy + 0.3 * s - 0.3 * s * std::sin(a1), 0.07 * s, rgb(110, 40, 20));
    }
}

void scene_monkey(image& im) {
    kit::radial_rays(im, 160, 120, 0, 0, T, T, 18, rgba{255, 220, 120, 30});
    // Leaves stand 65 pixels apart at heights 30 and 50 by turns, before the face so that it stays
    // in front.
    for (int k = 0; k < 5; ++k) kit::leaf(im, 30 + k * 65, 30 + (k % 2) * 20, 70, 24, 30 + k * 40, rgba{40, 120, 40, 160});
    monkey_face(im, 160, 128, 70);
    kit::banana(im, 62, 190, 60, -30);
    kit::banana(im, 262, 186, 60, 40);
}

const tables::tile_look_registrar registered{{
    .mesa = 1,
    .top = rgb(150, 96, 40),
    .bottom = rgb(62, 32, 10),
    .frame = gold,
    .scene = scene_monkey,
}};

}  // namespace
