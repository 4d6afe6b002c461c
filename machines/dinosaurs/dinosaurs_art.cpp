// The Dinosaurs table's gift lamps and reel symbols: jungle green, amber and bone.
#include <vector>

#include "machines/dracula/gift_art.h"
#include "tables/art_kit.h"

namespace {

using engine::image;
using engine::rgb;
namespace kit = tables::kit;

// The spots are offsets in shares of `s`, chosen so that their centres fall inside the shell; they
// must be painted after it.
void egg(image& im, double cx, double cy, double s) {
    im.fill_ellipse(cx, cy + s * 0.1, s * 0.6, s * 0.82, rgb(245, 235, 200));
    for (auto [dx, dy] : std::vector<std::pair<double, double>>{{-0.25, -0.3}, {0.2, 0.05}, {-0.1, 0.45}, {0.3, -0.45}})
        im.fill_circle(cx + dx * s, cy + dy * s, s * 0.11, rgb(110, 160, 60));
}

// The shaft climbs from lower left to upper right. `k` picks the end: -1 gives the lower left, +1
// the upper right, because its sign moves x and y in opposite directions. Two overlapping circles
// at each end make the knuckle.
void bone(image& im, double cx, double cy, double s) {
    const engine::rgba c = rgb(240, 232, 210);
    im.line(cx - s * 0.6, cy + s * 0.45, cx + s * 0.6, cy - s * 0.45, s * 0.32, c);
    for (double k : {-1.0, 1.0}) {
        im.fill_circle(cx + k * s * 0.62 - s * 0.12, cy - k * s * 0.45 - s * 0.1, s * 0.22, c);
        im.fill_circle(cx + k * s * 0.62 + s * 0.12, cy - k * s * 0.45 + s * 0.12, s * 0.22, c);
    }
}

// One pad and three toes. A toe's base is centred at 0.32 s times `k` but its tip at 0.55 s, so
// the outer toes splay by 0.23 s while the middle one points straight up.
void footprint(image& im, double cx, double cy, double s) {
    const engine::rgba c = rgb(90, 55, 25);
    im.fill_ellipse(cx, cy + s * 0.3, s * 0.38, s * 0.45, c);
    for (int k = -1; k <= 1; ++k)
        im.fill_polygon({{cx + k * s * 0.32 - s * 0.13, cy - s * 0.05}, {cx + k * s * 0.32 + s * 0.13, cy - s * 0.05},
                         {cx + k * s * 0.55, cy - s * 0.85}},
                        c);
}

void volcano(image& im, double cx, double cy, double s) {
    im.fill_polygon({{cx - s * 0.9, cy + s * 0.8}, {cx - s * 0.25, cy - s * 0.4}, {cx + s * 0.25, cy - s * 0.4},
                     {cx + s * 0.9, cy + s * 0.8}},
                    rgb(110, 70, 45));
    // The lava reuses the two crater corners of the cone, so both shapes must move together, and
    // it comes second so that it runs over the slope.
    im.fill_polygon({{cx - s * 0.25, cy - s * 0.4}, {cx + s * 0.25, cy - s * 0.4}, {cx + s * 0.1, cy},
                     {cx - s * 0.05, cy - s * 0.15}},
                    rgb(255, 110, 20));
    // The two puffs rise to about 1.01 s above the centre, so the drawing fills its upper half
    // completely.
    im.fill_circle(cx - s * 0.15, cy - s * 0.7, s * 0.2, rgb(255, 160, 40));
    im.fill_circle(cx + s * 0.15, cy - s * 0.85, s * 0.16, rgb(255, 90, 20));
}

// The highlight goes up and to the left, over the finished hexagon and its outline.
void amber(image& im, double cx, double cy, double s) {
    const auto p = kit::ngon(cx, cy, s * 0.8, 6, 30);
    kit::outlined(im, p, rgb(240, 150, 20), rgb(150, 80, 10), 3);
    im.fill_ellipse(cx - s * 0.2, cy - s * 0.25, s * 0.2, s * 0.12, rgb(255, 230, 160));
}

// The half-transparent trail runs from the upper right to the centre and is painted first, so the
// rock hides its blunt end. The craters follow the rock.
void meteor(image& im, double cx, double cy, double s) {
    im.line(cx + s * 0.9, cy - s * 0.9, cx, cy, s * 0.35, rgb(255, 170, 40, 180));
    im.fill_circle(cx - s * 0.1, cy + s * 0.1, s * 0.5, rgb(90, 85, 80));
    im.fill_circle(cx - s * 0.25, cy + s * 0.05, s * 0.12, rgb(60, 55, 50));
    im.fill_circle(cx + s * 0.1, cy + s * 0.3, s * 0.09, rgb(60, 55, 50));
}

// Maps a symbol number to its drawing around one centre and scale. The factors on `s` bring shapes
// with different size conventions to a similar extent. Numbers 7 and 8 are the coin and the seven
// here and in dracula_art.cpp alike, and any number outside 0 to 8 falls to the meteor.
void symbol(image& im, int k, double cx, double cy, double s) {
    switch (k) {
        case 0: kit::leaf(im, cx, cy, s * 1.8, s * 0.8, -40, rgb(60, 170, 50)); break;
        case 1: egg(im, cx, cy, s); break;
        case 2: bone(im, cx, cy, s); break;
        case 3: footprint(im, cx, cy, s); break;
        case 4: volcano(im, cx, cy, s); break;
        case 5: amber(im, cx, cy, s); break;
        case 6: kit::sauropod(im, cx, cy + s * 0.2, s * 1.7, rgb(70, 150, 60), false); break;
        case 7: kit::coin(im, cx, cy, s * 0.85); break;
        case 8: gift_art::seven(im, cx, cy, s, rgb(40, 160, 50), rgb(250, 215, 90)); break;
        default: meteor(im, cx, cy, s); break;
    }
}

// Initialising this constant runs the lambda once, before the program can use the theme through
// it; the bool only gives the call a place to stand. The suffix is the same word that
// dinosaurs_lamps.cpp passes to `gift_lamps`, so the two must be renamed together.
const bool registered = [] {
    gift_art::theme t;
    t.suffix = "dinosaurs";
    t.lamp_body = rgb(228, 226, 205);
    t.lamp_mark = rgb(40, 110, 30);
    t.motif = [](image& im, double cx, double cy, double s) { footprint(im, cx, cy, s * 0.8); };
    t.reel_paper = rgb(236, 232, 205);
    t.reel_edge = rgb(40, 110, 30);
    t.symbol = symbol;
    gift_art::register_theme(t);
    return true;
}();

}  // namespace
