// The Misterio machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_misterio(image& im) {
    // The remainders spread the dots without a random source, so the sky is the same on each
    // painting. Dot 4 lands at x 99.2, y 36.8 with radius 2.5.
    for (int k = 0; k < 30; ++k) {
        const double x = std::fmod(k * 97.3, 300) + 10, y = std::fmod(k * 61.7, 220) + 10;
        im.fill_circle(x, y, 1.5 + (k % 3), rgba{220, 220, 255, 170});
    }
    // The halo fades to nothing at radius 110 and must come before the question mark, which stands
    // on it.
    im.radial_gradient(160, 124, 110, rgba{140, 90, 255, 150}, rgba{60, 20, 160, 0});
    kit::title_text(im, 160, 130, "?", "", 190, rgb(255, 214, 60), rgb(90, 40, 0), 6, rgba{0, 0, 0, 120});
    sparkle(im, 60, 60, 14);
    sparkle(im, 262, 190, 10);
    sparkle(im, 250, 52, 8);
}

const tables::tile_look_registrar registered{{
    .mesa = 13,
    .top = rgb(30, 36, 120),
    .bottom = rgb(4, 4, 30),
    .frame = rgb(150, 120, 255),
    .scene = scene_misterio,
}};

}  // namespace
