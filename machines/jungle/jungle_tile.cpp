// The Jungle machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_jungle(image& im) {
    // Seven ferns stand from x 20 to 308, their sizes cycling through 150, 180 and 210. The angle
    // goes from -44 at the first through -80 in the middle to -116 at the last. Being painted
    // first, they lie behind the rest.
    for (int k = 0; k < 7; ++k) kit::fern(im, 20 + k * 48, 250, 150 + (k % 3) * 30, -80 - (k - 3) * 12, rgba{60, 170, 70, 200});
    kit::flower(im, 110, 120, 38, rgb(255, 80, 120), rgb(255, 220, 60));
    kit::flower(im, 215, 95, 30, rgb(255, 150, 40), rgb(255, 240, 120));
    kit::leaf(im, 160, 175, 120, 44, 90, rgb(40, 150, 60));
    kit::leaf(im, 80, 190, 100, 36, 40, rgb(30, 120, 50));
    kit::leaf(im, 245, 185, 100, 36, 140, rgb(30, 120, 50));
    sparkle(im, 260, 50, 10);
}

// The scene is handed over as a function, so registering the tile paints nothing by itself.
const tables::tile_look_registrar registered{{
    .mesa = 2,
    .top = rgb(30, 120, 56),
    .bottom = rgb(6, 40, 16),
    .frame = rgb(170, 230, 90),
    .scene = scene_jungle,
}};

}  // namespace
