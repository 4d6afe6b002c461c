// The Metro machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;

// Painted back to front: the four lines, then the stations over them, then the train, which hides
// the stretch of the yellow line behind it.
void scene_metro(image& im) {
    const std::array<rgba, 4> lines{rgb(230, 40, 50), rgb(30, 120, 230), rgb(40, 180, 80), rgb(250, 180, 20)};
    im.line(20, 60, 300, 60, 10, lines[0]);
    im.line(60, 20, 60, 230, 10, lines[1]);
    im.line(30, 210, 180, 60, 10, lines[2]);
    im.line(130, 220, 300, 140, 10, lines[3]);
    // The centres follow the lines above: 60, 60 is where the red and blue ones cross, and 130,
    // 110 lies on the green one. Moving a line means moving its stations too.
    for (pt s : std::array<pt, 6>{{{60, 60}, {180, 60}, {60, 180}, {130, 110}, {255, 160}, {240, 60}}}) {
        im.fill_circle(s.x, s.y, 12, rgb(255, 255, 255));
        im.stroke_circle(s.x, s.y, 12, 4, rgb(40, 40, 50));
    }
    // The train's front.
    kit::bevel_panel(im, 170, 120, 120, 100, 26, rgb(60, 90, 170), rgb(20, 30, 70), 5);
    // Window and headlights balance around x 230, the middle of the panel.
    im.fill_round_rect(184, 134, 92, 40, 10, rgb(190, 230, 255));
    im.fill_circle(192, 198, 8, rgb(255, 240, 150));
    im.fill_circle(268, 198, 8, rgb(255, 240, 150));
    kit::title_text(im, 230, 198, "M", "", 30, rgb(255, 255, 255), rgb(20, 30, 70), 2, rgba{0, 0, 0, 0});
}

const tables::tile_look_registrar registered{{
    .mesa = 16,
    .top = rgb(232, 236, 242),
    .bottom = rgb(170, 178, 192),
    .frame = rgb(40, 120, 230),
    .scene = scene_metro,
}};

}  // namespace
