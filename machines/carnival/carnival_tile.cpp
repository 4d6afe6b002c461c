// The Carnaval machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_carnaval(image& im) {
    for (int k = 0; k < 40; ++k) {
        const std::array<rgba, 5> c{rgb(255, 220, 40), rgb(40, 220, 255), rgb(255, 80, 160), rgb(120, 255, 80), rgb(255, 140, 30)};
        // Fixed remainders instead of random draws give the same confetti at each painting: k = 5
        // lands at x = 356.5 - 300 + 10 = 66.5 and y = 218.5 + 5 = 223.5.
        const double x = std::fmod(k * 71.3, 300) + 10, y = std::fmod(k * 43.7, 230) + 5;
        // Each piece is turned 37 further than the one before, and the five colours repeat in
        // order.
        im.fill_polygon(rect_pts(x, y, 10, 5, k * 37.0), c[static_cast<std::size_t>(k % 5)]);
    }
    kit::balloon(im, 54, 90, 48, rgb(255, 60, 120));
    kit::balloon(im, 268, 96, 48, rgb(60, 200, 255));
    // Painted last, so the mask lies over the confetti and any part of the balloons it reaches.
    kit::mask(im, 160, 140, 170, rgb(255, 200, 40), rgb(200, 30, 160));
}

const tables::tile_look_registrar registered{{
    .mesa = 23,
    .top = rgb(150, 30, 150),
    .bottom = rgb(50, 0, 70),
    .frame = rgb(255, 200, 40),
    .scene = scene_carnaval,
}};

}  // namespace
