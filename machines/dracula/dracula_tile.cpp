// The Dracula machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_dracula(image& im) {
    kit::crescent(im, 232, 70, 44, rgb(255, 240, 200), rgb(60, 4, 14));
    // A castle on the hill.
    const rgba ink = rgb(16, 0, 4);
    im.fill_ellipse(160, 260, 190, 70, ink);
    im.fill_rect(92, 120, 136, 120, ink);
    for (double x : {92.0, 150.0, 206.0}) {
        im.fill_rect(x, 88, 22, 60, ink);
        im.fill_polygon({{x - 4, 92}, {x + 26, 92}, {x + 11, 58}}, ink);
    }
    for (double x : {110.0, 170.0, 190.0}) im.fill_rect(x, 150, 10, 16, rgb(255, 200, 60));
    kit::bat(im, 86, 62, 46, rgb(10, 0, 0));
    kit::bat(im, 150, 40, 30, rgb(10, 0, 0));
    // Two drops of red.
    im.fill_circle(60, 200, 7, rgb(200, 10, 20));
    im.fill_polygon({{53, 198}, {67, 198}, {60, 184}}, rgb(200, 10, 20));
}

const tables::tile_look_registrar registered{{
    .mesa = 15,
    .top = rgb(100, 8, 24),
    .bottom = rgb(12, 0, 2),
    .frame = rgb(230, 40, 50),
    .scene = scene_dracula,
}};

}  // namespace
