// The shared pictures (the glow, the wall lamp, the reel's bezel) and the themed sets.
#include "machines/dracula/gift_art.h"

#include <cmath>

#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"

namespace gift_art {

namespace {

using engine::image;
using engine::rgb;
using engine::rgba;
using engine::shade;

// Piles up ten translucent discs, from radius 40 with alpha 14 down to radius 11.2 with alpha 68,
// so the glow is densest in the middle and fades at its rim.
void paint_glow(image& im, int) {
    const double c = 40;
    for (int k = 0; k < 10; ++k) {
        const double r = 40 - k * 3.2;
        im.fill_circle(c, c, r, rgb(255, 210, 60, 14 + k * 6));
    }
}

// The dome of a lamp: pale, so that its tint is what the player reads.
void dome(image& im, double c, double r, rgba body) {
    // The layers go from back to front: a shadow two pixels lower, a dark base disc, the lit body,
    // a pale rim and a highlight at the upper left. Changing the order would cover the finer
    // layers. `c` serves as both x and y, so the picture must be square.
    im.fill_circle(c, c + 2, r, rgb(0, 0, 0, 110));
    im.fill_circle(c, c, r, shade(body, 0.55));
    im.radial_gradient(c - r * 0.25, c - r * 0.3, r * 0.92, shade(body, 1.15), shade(body, 0.75));
    im.stroke_circle(c, c, r, 2.5, rgb(250, 250, 250));
    im.fill_ellipse(c - r * 0.3, c - r * 0.45, r * 0.35, r * 0.18, rgb(255, 255, 255, 150));
}

void paint_wall(image& im, int) {
    const double c = lamp_size / 2.0, r = c - 3;
    dome(im, c, r, rgb(215, 210, 200));
    // Bricks of the wall.
    const rgba mortar = rgb(90, 80, 75);
    // With lamp_size 44 the centre is 22, so the courses start at y 11, 19 and 27. The joints
    // stand at x 13, 22 and 31, and the middle course shifts them by 4.5 to 17.5, 26.5 and 35.5,
    // which gives the brick bond.
    for (int row = 0; row < 3; ++row) {
        const double y = c - 11 + row * 8;
        im.line(c - 13, y, c + 13, y, 1.6, mortar);
        for (int k = -1; k <= 1; ++k) {
            const double x = c + k * 9 + (row % 2 ? 4.5 : 0);
            im.line(x, y, x, y + 8, 1.6, mortar);
        }
    }
}

// Frame 0 is the panel behind the symbol and frame 1 the glass in front; Rodillos_5x5::on_draw
// paints the symbol between the two. The picture is 16 pixels larger than a reel each way, which
// leaves a border of 8 on every side.
void paint_reel_frame(image& im, int f) {
    const double w = reel_w + 16, h = reel_h + 16;
    if (f == 0) {
        im.fill_round_rect(0, 0, w, h, 12, rgb(10, 8, 8));
        tables::kit::bevel_panel(im, 0, 0, w, h, 12, rgb(40, 34, 30), rgb(230, 190, 90), 5);
        return;
    }
    // The glass: a shade at the top and the bottom, a shine, the gold rim over the symbol's edge.
    im.vertical_gradient(8, 8, reel_w, 26, rgb(0, 0, 0, 170), rgb(0, 0, 0, 0));
    // The lower shade starts at 8 + 120 - 26 = 102 and ends at 128, the bottom edge of the symbol
    // window.
    im.vertical_gradient(8, 8 + reel_h - 26, reel_w, 26, rgb(0, 0, 0, 0), rgb(0, 0, 0, 170));
    im.fill_round_rect(14, 12, reel_w - 12, 10, 5, rgb(255, 255, 255, 45));
    im.stroke_round_rect(6, 6, reel_w + 4, reel_h + 4, 8, 3, rgb(255, 215, 110));
}

void register_shared() {
    engine::register_sprite(art::sprite("s_logica_brillo", 80, 80, 40, 40, 1, tg::fx, engine::mask_shape::none, paint_glow));
    engine::register_sprite(
        art::sprite("s_logica_mur", lamp_size, lamp_size, lamp_size / 2.0, lamp_size / 2.0, 1, tg::fx,
                    engine::mask_shape::none, paint_wall));
    // The origin is the middle of the enlarged picture, so drawing the frame at the reel's own x
    // and y centres it on the symbol.
    engine::register_sprite(art::sprite("s_rodillo_marco", reel_w + 16, reel_h + 16, (reel_w + 16) / 2.0,
                                        (reel_h + 16) / 2.0, 2, tg::fx, engine::mask_shape::none, paint_reel_frame));
}

// The initialiser exists for its side effect: it registers the shared sprites during static
// initialisation. C++ sets no order between the initialisers of different source files, so nothing
// there may count on these sprites being registered already.
const bool shared = [] {
    register_shared();
    return true;
}();

}  // namespace

// The painters capture the theme by value, so they don't depend on the caller's object still
// existing when they run. `symbol` must be set, because calling an empty std::function throws;
// `motif` may be left empty.
void register_theme(const theme& t) {
    const double lc = lamp_size / 2.0;
    engine::register_sprite(art::sprite("s_logica_" + t.suffix, lamp_size, lamp_size, lc, lc, 1, tg::fx,
                                        engine::mask_shape::none, [t, lc](image& im, int) {
                                            dome(im, lc, lc - 3, t.lamp_body);
                                            // The motif is centred one pixel below the middle with
                                            // size 22 - 8 = 14, inside the dome's radius of 19.
                                            if (t.motif) t.motif(im, lc, lc + 1, lc - 8);
                                        }));
    const double rc = ring_size / 2.0;
    engine::register_sprite(art::sprite("s_logica_medio_" + t.suffix, ring_size, ring_size, rc, rc, 1, tg::fx,
                                        engine::mask_shape::none, [t, rc](image& im, int) {
                                            // A ring round the line's badge, with a gem at its top.
                                            im.stroke_circle(rc, rc, rc - 5, 6, rgb(0, 0, 0, 120));
                                            // The coloured ring is 4 wide over a dark one of 6 on
                                            // the same radius, so a thin dark outline shows on
                                            // both sides.
                                            im.stroke_circle(rc, rc, rc - 5, 4, shade(t.lamp_body, 1.1));
                                            // The ring's top lies at y 29 - 24 = 5; the gem sits
                                            // at y 6 with radius 5, which keeps it inside the
                                            // picture.
                                            im.fill_circle(rc, 6, 5, shade(t.lamp_body, 1.2));
                                            im.stroke_circle(rc, 6, 5, 1.5, t.lamp_mark);
                                        }));
    // The ten frames are the ten reel symbols in order, and Rodillos_5x5 uses its image index as
    // the symbol number. Reordering the frames would therefore change which picture goes with
    // which prize.
    engine::register_sprite(art::sprite("s_rodillo_" + t.suffix, reel_w, reel_h, reel_w / 2.0, reel_h / 2.0, 10,
                                        tg::fx, engine::mask_shape::none, [t](image& im, int k) {
                                            im.vertical_gradient(0, 0, reel_w, reel_h, shade(t.reel_paper, 0.8),
                                                                 t.reel_paper);
                                            // This second gradient covers the lower half of the
                                            // first, so the paper darkens towards the bottom edge
                                            // as well as the top.
                                            im.vertical_gradient(0, reel_h / 2.0, reel_w, reel_h / 2.0, t.reel_paper,
                                                                 shade(t.reel_paper, 0.8));
                                            im.line(0, 1, reel_w, 1, 2, t.reel_edge);
                                            im.line(0, reel_h - 1, reel_w, reel_h - 1, 2, t.reel_edge);
                                            t.symbol(im, k % 10, reel_w / 2.0, reel_h / 2.0, 36);
                                        }));
}

}  // namespace gift_art
