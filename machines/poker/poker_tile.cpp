// The Poker machine's selector tile: its card's colours and the scene painted on it.
#include <array>
#include <cmath>
#include <numbers>

#include "tables/tile_art.h"

namespace {

using namespace tables::tile_kit;
namespace kit = tables::kit;
using std::numbers::pi;

// Draws one card centred on (cx, cy) and turned by deg: first the embossed body, then the rank
// near one corner, then the suit just below the middle.
void card(image& im, double cx, double cy, double deg, const char* rank, bool red) {
    kit::embossed(im, rect_pts(cx, cy, 96, 136, deg), rgb(252, 252, 248), rgb(60, 60, 70), 3, 6);
    const rgba ink = red ? rgb(210, 20, 30) : rgb(20, 20, 30);
    const double a = deg * pi / 180;
    // Turns an offset from the card's centre by the card's own angle. With deg 0 it only adds: the
    // king at (160, 118) has its rank at (130, 72).
    auto at = [&](double dx, double dy) { return pt{cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)}; };
    const pt corner = at(-30, -46), mid = at(0, 6);
    im.text(corner.x, corner.y, rank, "", 30, ink, 1, 1);
    if (red)
        kit::heart(im, mid.x, mid.y, 52, ink, -deg);
    else
        kit::spade(im, mid.x, mid.y, 52, ink);
}

void scene_poker(image& im) {
    kit::dots(im, 0, 0, T, T, 16, 1.5, rgba{255, 255, 255, 22});
    // The cards are 96 wide with centres 48 apart, so each covers part of the one before; the
    // calling order decides which lies on top.
    card(im, 112, 130, -14, "A", false);
    card(im, 160, 118, 0, "K", true);
    card(im, 208, 130, 14, "A", true);
    for (int k = 0; k < 3; ++k) {
        const double cx = 56 + k * 104;
        const rgba col = k == 0 ? rgb(200, 20, 30) : k == 1 ? rgb(20, 20, 24) : rgb(30, 80, 200);
        // The same ellipse six pixels lower in a darker shade serves as the chip's edge, so it
        // must be painted before the top.
        im.fill_ellipse(cx, 226, 34, 12, shade(col, 0.5));
        im.fill_ellipse(cx, 220, 34, 12, col);
        im.stroke_circle(cx, 220, 12, 3, rgba{255, 255, 255, 200});
    }
}

const tables::tile_look_registrar registered{{
    .mesa = 17,
    .top = rgb(28, 130, 60),
    .bottom = rgb(8, 60, 24),
    .frame = gold,
    .scene = scene_poker,
}};

}  // namespace
