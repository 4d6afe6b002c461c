// The PAC machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

// Shapes painted later cover earlier ones, so the maze walls come first and the figures last.
void scene_pac(image& im) {
    const rgba wall = rgb(40, 60, 255);
    im.stroke_round_rect(20, 20, 280, 220, 20, 6, wall);
    im.stroke_round_rect(60, 60, 80, 40, 10, 6, wall);
    im.stroke_round_rect(180, 60, 80, 40, 10, 6, wall);
    // The six centres run from x = 150 to 280 in steps of 26. The larger dot at x = 270 covers
    // 260..280, so it merges with the last small one, which spans 275..285.
    for (int k = 0; k < 6; ++k) im.fill_circle(150 + k * 26, 150, 5, rgb(255, 220, 180));
    im.fill_circle(300 - 30, 150, 10, rgb(255, 220, 180));
    kit::chomper(im, 96, 150, 44, 60, 0, rgb(255, 220, 20));
    kit::ghost(im, 232, 200, 50, rgb(255, 60, 80));
}

const tables::tile_look_registrar registered{{
    .mesa = 22,
    .top = rgb(10, 10, 40),
    .bottom = rgb(0, 0, 0),
    .frame = rgb(255, 220, 20),
    .scene = scene_pac,
}};

}  // namespace
