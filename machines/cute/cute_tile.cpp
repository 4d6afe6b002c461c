// The Cute machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

void scene_cute(image& im) {
    // Multiples wrapped with fmod spread the hearts without a random source, so the tile looks the
    // same each time. For k = 3, 261 wraps to 1 and 159 stays, which puts the heart at (31, 189).
    // Sizes cycle through 22, 30 and 38.
    for (int k = 0; k < 8; ++k)
        kit::heart(im, 30 + std::fmod(k * 87.0, 260), 30 + std::fmod(k * 53.0, 200), 22 + (k % 3) * 8,
                   rgba{255, 90, 150, 150}, (k % 2 ? 15 : -15));
    // A round friend with pink cheeks.
    im.fill_circle(160, 136, 72, rgb(255, 250, 252));
    // The ears overlap the head in its own colour and so merge with it. The face is mirrored about
    // x = 160.
    im.fill_circle(110, 78, 22, rgb(255, 250, 252));
    im.fill_circle(210, 78, 22, rgb(255, 250, 252));
    im.fill_circle(110, 78, 12, rgb(255, 180, 210));
    im.fill_circle(210, 78, 12, rgb(255, 180, 210));
    im.fill_circle(134, 130, 9, rgb(50, 30, 40));
    im.fill_circle(186, 130, 9, rgb(50, 30, 40));
    // Both glints sit up and to the right of their pupils, as from one light, and must follow the
    // pupils to be seen.
    im.fill_circle(137, 127, 3, rgb(255, 255, 255));
    im.fill_circle(189, 127, 3, rgb(255, 255, 255));
    im.fill_ellipse(118, 154, 12, 7, rgba{255, 130, 170, 170});
    im.fill_ellipse(202, 154, 12, 7, rgba{255, 130, 170, 170});
    im.fill_polygon({{152, 146}, {168, 146}, {160, 156}}, rgb(230, 90, 120));
    kit::flower(im, 262, 200, 22, rgb(255, 210, 240), rgb(255, 200, 60));
}

// `mesa` has to equal the number that cute.cpp registers for this machine.
const tables::tile_look_registrar registered{{
    .mesa = 20,
    .top = rgb(255, 200, 228),
    .bottom = rgb(200, 170, 255),
    .frame = rgb(255, 110, 170),
    .scene = scene_cute,
}};

}  // namespace
