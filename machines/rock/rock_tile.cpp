// The Rock machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_rock(image& im) {
    kit::radial_rays(im, 160, 260, 0, 0, T, T, 14, rgba{200, 80, 255, 50});
    kit::guitar(im, 160, 140, 200, -35, rgb(220, 30, 50), rgb(30, 10, 10));
    kit::bolt(im, 62, 80, 70, rgb(255, 220, 40));
    kit::note(im, 255, 70, 50, rgb(120, 220, 255));
    kit::note(im, 270, 180, 36, rgb(255, 120, 220));
}

const tables::tile_look_registrar registered{{
    .mesa = 21,
    .top = rgb(60, 16, 80),
    .bottom = rgb(8, 0, 14),
    .frame = rgb(200, 90, 255),
    .scene = scene_rock,
}};

}  // namespace
