// The Halloween machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_halloween(image& im) {
    kit::crescent(im, 70, 60, 34, rgb(255, 240, 200), rgb(40, 10, 60));
    kit::bat(im, 230, 50, 44, rgb(10, 0, 20));
    kit::bat(im, 270, 100, 28, rgb(10, 0, 20));
    kit::pumpkin(im, 160, 150, 78, true);
    kit::ghost(im, 60, 170, 60, rgba{240, 240, 255, 220});
}

const tables::tile_look_registrar registered{{
    .mesa = 5,
    .top = rgb(70, 20, 100),
    .bottom = rgb(12, 0, 24),
    .frame = rgb(255, 140, 30),
    .scene = scene_halloween,
}};

}  // namespace
