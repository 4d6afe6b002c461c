// The 777 machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_777(image& im) {
    kit::radial_rays(im, 160, 130, 0, 0, T, T, 24, rgba{255, 200, 80, 40});
    kit::bulbs(im, 34, 30, 252, 180, 28, rgb(255, 220, 90), rgb(120, 60, 20));
    // The dark panel goes over the rays and the bulbs, and the windows over the panel.
    im.fill_round_rect(48, 46, 224, 150, 20, rgb(40, 0, 6));
    for (int k = 0; k < 3; ++k) {
        // Windows 64 wide every 72 pixels start at 56, 128 and 200 and end at 264, which leaves 8
        // pixels to the panel on both sides. Each seven is centred 32 further in, hence 88.
        im.vertical_gradient(56 + k * 72, 56, 64, 130, rgb(255, 255, 255), rgb(210, 210, 220));
        kit::title_text(im, 88 + k * 72, 122, "7", "", 104, rgb(230, 20, 30), gold_dark, 3, rgba{0, 0, 0, 90});
    }
    kit::cherries(im, 70, 218, 40);
    kit::cherries(im, 252, 218, 40);
}

const tables::tile_look_registrar registered{{
    .mesa = 3,
    .top = rgb(170, 12, 24),
    .bottom = rgb(58, 0, 8),
    .frame = gold,
    .scene = scene_777,
}};

}  // namespace
