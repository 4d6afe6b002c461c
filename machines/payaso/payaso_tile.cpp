// The Payaso machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>
#include <numbers>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;
using std::numbers::pi;

// The order of painting builds the head: the face hides the inner part of the hair discs, then the
// hat and the features go on top.
void scene_payaso(image& im) {
    kit::stripes(im, 0, 0, T, T, 40, 0, rgba{255, 255, 255, 70});
    kit::balloon(im, 60, 80, 50, rgb(40, 120, 240));
    kit::balloon(im, 262, 72, 50, rgb(255, 200, 30));
    // The clown: white face, red nose, orange hair, a cone hat.
    im.fill_circle(118, 128, 36, rgb(255, 120, 30));
    im.fill_circle(202, 128, 36, rgb(255, 120, 30));
    im.fill_circle(160, 140, 64, rgb(252, 250, 246));
    // The hat's base lies at y = 88, inside the face circle. The face is about 37 wide to each
    // side there, and the base is 38, so the two edges meet.
    im.fill_polygon({{122, 88}, {198, 88}, {160, 18}}, rgb(60, 170, 240));
    im.fill_circle(160, 18, 10, rgb(255, 220, 40));
    im.fill_circle(137, 126, 8, rgb(30, 30, 60));
    im.fill_circle(183, 126, 8, rgb(30, 30, 60));
    im.line(128, 110, 146, 112, 4, rgb(30, 30, 60));
    im.line(174, 112, 192, 110, 4, rgb(30, 30, 60));
    im.shaded_circle(160, 150, 15, rgb(230, 20, 30));
    // Twelve strokes of 12 degrees each run from 200 to 344 degrees, each starting where the last
    // one ended. Subtracting the sine puts these angles below the centre, with the lowest point
    // near y = 190.
    for (int k = 0; k < 12; ++k) {
        const double a0 = (200 + k * 12) * pi / 180, a1 = (212 + k * 12) * pi / 180;
        im.line(160 + 34 * std::cos(a0), 160 - 30 * std::sin(a0), 160 + 34 * std::cos(a1), 160 - 30 * std::sin(a1), 7,
                rgb(220, 30, 50));
    }
}

const tables::tile_look_registrar registered{{
    .mesa = 4,
    .top = rgb(225, 40, 50),
    .bottom = rgb(140, 10, 24),
    .frame = rgb(255, 240, 120),
    .scene = scene_payaso,
}};

}  // namespace
