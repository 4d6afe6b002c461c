// Dracula's gift lamps and reel symbols: night, blood and gold.
#include <string>

#include "machines/dracula/gift_art.h"
#include "tables/art_kit.h"

namespace {

using engine::image;
using engine::rgb;
namespace kit = tables::kit;

// The jaw starts at 0.3 s, above the cranium's lower edge at 0.6 s, so the two shapes of one
// colour join into a single outline. Sockets, nose and teeth then go on top.
void skull(image& im, double cx, double cy, double s) {
    im.fill_circle(cx, cy - s * 0.15, s * 0.75, rgb(235, 230, 215));
    im.fill_round_rect(cx - s * 0.42, cy + s * 0.3, s * 0.84, s * 0.45, 6, rgb(235, 230, 215));
    im.fill_circle(cx - s * 0.3, cy - s * 0.15, s * 0.2, rgb(30, 10, 10));
    im.fill_circle(cx + s * 0.3, cy - s * 0.15, s * 0.2, rgb(30, 10, 10));
    im.fill_polygon({{cx, cy + s * 0.08}, {cx - s * 0.1, cy + s * 0.28}, {cx + s * 0.1, cy + s * 0.28}}, rgb(30, 10, 10));
    // The gaps between the teeth scale with `s`, but the strokes stay 2 pixels thick.
    for (int k = -1; k <= 1; ++k) im.line(cx + k * s * 0.16, cy + s * 0.45, cx + k * s * 0.16, cy + s * 0.72, 2, rgb(60, 40, 40));
}

// The corners run around the outline in order, as a polygon needs. The widest pair, 0.6 s to each
// side, sits at 0.4 s above the centre and makes the shoulders.
void coffin(image& im, double cx, double cy, double s) {
    const std::vector<engine::pt> p = {{cx - s * 0.35, cy - s * 0.95}, {cx + s * 0.35, cy - s * 0.95},
                                       {cx + s * 0.6, cy - s * 0.4},   {cx + s * 0.35, cy + s * 0.95},
                                       {cx - s * 0.35, cy + s * 0.95}, {cx - s * 0.6, cy - s * 0.4}};
    kit::outlined(im, p, rgb(110, 60, 30), rgb(40, 15, 5), 3);
    im.line(cx, cy - s * 0.6, cx, cy + s * 0.4, 5, rgb(230, 190, 90));
    im.line(cx - s * 0.25, cy - s * 0.3, cx + s * 0.25, cy - s * 0.3, 5, rgb(230, 190, 90));
}

// The triangle's lower corners, 0.5 s to each side, lie just inside the circle, which is about
// 0.53 s wide there on each side. That keeps the join free of notches; changing one shape's size
// means checking the other.
void drop(image& im, double cx, double cy, double s) {
    im.fill_circle(cx, cy + s * 0.3, s * 0.55, rgb(200, 10, 25));
    im.fill_polygon({{cx, cy - s * 0.9}, {cx - s * 0.5, cy + s * 0.15}, {cx + s * 0.5, cy + s * 0.15}}, rgb(200, 10, 25));
    im.fill_ellipse(cx - s * 0.18, cy + s * 0.2, s * 0.1, s * 0.2, rgb(255, 150, 150));
}

// The outer flame spans 0.9 s to 0.3 s above the centre, so it just touches the top of the wax.
// The dish comes last and covers the foot of the candle.
void candle(image& im, double cx, double cy, double s) {
    im.fill_round_rect(cx - s * 0.25, cy - s * 0.3, s * 0.5, s * 1.2, 4, rgb(245, 240, 220));
    im.fill_ellipse(cx, cy - s * 0.6, s * 0.14, s * 0.3, rgb(255, 170, 30));
    im.fill_ellipse(cx, cy - s * 0.55, s * 0.07, s * 0.16, rgb(255, 240, 160));
    im.fill_round_rect(cx - s * 0.45, cy + s * 0.85, s * 0.9, s * 0.15, 3, rgb(200, 160, 60));
}

// The number chooses the drawing, and `s` is scaled per shape because the kit's shapes and the
// local ones measure size differently. The skull is the default, so it stands for 9 and also for
// any number without a case.
void symbol(image& im, int k, double cx, double cy, double s) {
    switch (k) {
        case 0: kit::bat(im, cx, cy, s * 1.2, rgb(40, 20, 50)); break;
        case 1: kit::crescent(im, cx, cy, s * 0.85, rgb(250, 225, 120), rgb(235, 225, 205)); break;
        case 2: candle(im, cx, cy, s); break;
        case 3: drop(im, cx, cy, s); break;
        case 4: coffin(im, cx, cy, s); break;
        case 5: kit::heart(im, cx, cy, s * 1.6, rgb(210, 20, 40)); break;
        case 6: kit::diamond(im, cx, cy, s * 1.6, rgb(190, 20, 60)); break;
        case 7: kit::coin(im, cx, cy, s * 0.85); break;
        case 8: gift_art::seven(im, cx, cy, s, rgb(210, 10, 20), rgb(250, 215, 90)); break;
        default: skull(im, cx, cy, s); break;
    }
}

// The theme is filled completely before `register_theme` receives it, and this happens once, while
// the file's constants are initialised. The motif enlarges the bat by 1.3 for the lamps, and
// `symbol` serves the reels.
const bool registered = [] {
    gift_art::theme t;
    t.suffix = "dracula";
    t.lamp_body = rgb(225, 222, 228);
    t.lamp_mark = rgb(120, 10, 20);
    t.motif = [](image& im, double cx, double cy, double s) { kit::bat(im, cx, cy, s * 1.3, rgb(60, 10, 20)); };
    t.reel_paper = rgb(240, 232, 215);
    t.reel_edge = rgb(120, 20, 30);
    t.symbol = symbol;
    gift_art::register_theme(t);
    return true;
}();

}  // namespace
