// The Dinosaurs machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_dinos(image& im) {
    im.fill_circle(230, 96, 46, rgb(255, 220, 120));
    im.fill_polygon({{30, 240}, {120, 90}, {150, 96}, {230, 240}}, rgb(120, 60, 40));
    im.fill_polygon({{112, 100}, {158, 100}, {146, 80}, {122, 80}}, rgb(250, 90, 20));
    // The glow fades to zero alpha at its edge, so it blends into the sky, and it comes after the
    // crater to tint the lava too.
    im.radial_gradient(135, 74, 30, rgba{255, 160, 40, 200}, rgba{255, 120, 20, 0});
    kit::sauropod(im, 190, 190, 120, rgb(60, 110, 50), true);
    // The ferns are painted last to stand in front of the volcano and the dinosaur.
    kit::fern(im, 30, 250, 90, -60, rgb(40, 120, 40));
    kit::fern(im, 290, 250, 80, -120, rgb(40, 120, 40));
}

// `mesa` ties the tile to the machine that dinosaurs.cpp registers under 19.
const tables::tile_look_registrar registered{{
    .mesa = 19,
    .top = rgb(255, 160, 70),
    .bottom = rgb(140, 50, 20),
    .frame = rgb(255, 220, 120),
    .scene = scene_dinos,
}};

}  // namespace
