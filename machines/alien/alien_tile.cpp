// The Alien machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_alien(image& im) {
    for (int k = 0; k < 40; ++k) {
        // The remainders spread the stars without random draws, so the sky is the same at each
        // painting: k = 4 gives x = 332.4 - 300 + 10 = 42.4. Star centres stay within x 10..310
        // and y 5..235.
        const double x = std::fmod(k * 83.1, 300) + 10, y = std::fmod(k * 47.9, 230) + 5;
        im.fill_circle(x, y, 1 + (k % 2), rgba{255, 255, 255, 180});
    }
    kit::planet(im, 70, 70, 34, rgb(230, 120, 60), rgb(255, 220, 160));
    // The translucent beam is painted before the ufo, which therefore covers it where they
    // overlap.
    im.fill_polygon({{130, 150}, {190, 150}, {240, 250}, {80, 250}}, rgba{120, 255, 160, 70});
    kit::ufo(im, 160, 130, 150);
    // The little passenger.
    im.fill_circle(160, 98, 14, rgb(120, 230, 120));
    im.fill_ellipse(154, 96, 4, 6, rgb(0, 0, 0));
    im.fill_ellipse(166, 96, 4, 6, rgb(0, 0, 0));
}

const tables::tile_look_registrar registered{{
    .mesa = 18,
    .top = rgb(12, 40, 70),
    .bottom = rgb(0, 4, 14),
    .frame = rgb(90, 255, 160),
    .scene = scene_alien,
}};

}  // namespace
