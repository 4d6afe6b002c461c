// The front rooms' art, painted by code: the welcome picture, the machine tiles of the selector,
// the progress bar, the navigation buttons, the shop's skin sockets and the tutorial's arrow.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "core/machine.h"
#include "tables/art_kit.h"
#include "tables/tile_art.h"

namespace {

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;
namespace kit = tables::kit;

using std::numbers::pi;
using tables::tile_kit::gold;
using tables::tile_kit::gold_dark;
using tables::tile_kit::rect_pts;
using tables::tile_kit::sparkle;
using tables::tile_kit::T;

// Keeps what lies inside a rounded rectangle (sprite coordinates), with a soft one-pixel edge.
void cut_round_rect(image& im, double x, double y, double w, double h, double r) {
    const double s = im.scale();
    auto& px = im.pixels();
    for (int py = 0; py < im.height(); ++py)
        for (int qx = 0; qx < im.width(); ++qx) {
            // The half pixel samples each pixel at its centre, and dividing by the scale turns
            // pixel indexes into sprite coordinates.
            const double sx = (qx + 0.5) / s, sy = (py + 0.5) / s;
            // dx and dy tell how far the sample lies outside the rectangle shrunk by r on each
            // side. With x 10 and r 34, a sample at sx 20 gives dx 24; if dy is 0, d is 24 - 34 =
            // -10, well inside. Only near a corner are both above 0, and there hypot makes the
            // curve.
            const double dx = std::max({x + r - sx, sx - (x + w - r), 0.0});
            const double dy = std::max({y + r - sy, sy - (y + h - r), 0.0});
            const double d = std::hypot(dx, dy) - r;  // < 0 inside
            // d * s is the distance in image pixels: half a pixel inside the edge gives full
            // cover, the edge itself 0.5, half a pixel outside 0.
            const double cover = std::clamp(0.5 - d * s, 0.0, 1.0);
            rgba& q = px[static_cast<std::size_t>(py) * im.width() + qx];
            // Only alpha changes, and by multiplication, so pixels that were already transparent
            // stay so.
            q.a = static_cast<std::uint8_t>(std::lround(q.a * cover));
        }
}

// ================================================================ machine tiles

constexpr double card_x = 10, card_y = 8, card_w = 300, card_h = 300, card_r = 34;

// The card around the machine's own scene, titled with the descriptor's title.
void paint_tile(image& im, int f) {
    // A frame without a machine, or a machine without a tile look, leaves the image as it came.
    const machine_descriptor* m = machine_of_tile(f);
    const tables::tile_look* t = m ? tables::tile_look_of(m->mesa) : nullptr;
    if (!t) return;
    // The scene gets a layer of its own because cut_round_rect trims the whole image it is given.
    // Done on im, it would also cut the shadow, which reaches past the card.
    image body(im.sprite_width(), im.sprite_height(), im.scale());
    body.clear();
    body.vertical_gradient(0, 0, T, T, t->top, t->bottom);
    body.radial_gradient(160, 110, 190, rgba{255, 255, 255, 40}, rgba{255, 255, 255, 0});
    t->scene(body);
    // The name on a dark ribbon along the foot of the card.
    body.vertical_gradient(0, 232, T, 80, rgba{0, 0, 0, 150}, rgba{0, 0, 0, 220});
    body.fill_rect(0, 232, T, 3, with_alpha(t->frame, 200));
    const double n = static_cast<double>(m->title.size());
    // Long titles shrink to fit the ribbon: 10 characters give 262 / 8 = 32.75, while up to 7 keep
    // the full 46. An empty title divides by zero as a double, and min then picks 46.
    const double size = std::min(46.0, 262 / (n * 0.8));
    kit::title_text(body, 160, 271, m->title, "", size, rgb(255, 255, 255), shade(t->frame, 0.35), 3, rgba{0, 0, 0, 160});
    cut_round_rect(body, card_x, card_y, card_w, card_h, card_r);

    // The shadow must come before the blit, so that the card covers all of it but the offset edge.
    im.fill_round_rect(card_x + 5, card_y + 9, card_w, card_h, card_r, rgba{0, 0, 0, 120});  // shadow
    im.blit(body, 0, 0);
    // The frames follow the blit because they lie over the trimmed edge of the card.
    im.stroke_round_rect(card_x, card_y, card_w, card_h, card_r, 7, t->frame);
    im.stroke_round_rect(card_x + 1, card_y + 1, card_w - 2, card_h - 2, card_r - 1, 2, shade(t->frame, 0.45));
    im.stroke_round_rect(card_x + 9, card_y + 9, card_w - 18, card_h - 18, card_r - 8, 2, rgba{255, 255, 255, 90});
    // Glass gloss over the top half.
    im.fill_round_rect(card_x + 16, card_y + 12, card_w - 32, 46, 20, rgba{255, 255, 255, 34});
}

// ================================================================ progress bar

void paint_bar(image& im, int f) {
    // Frame 0 is a dark trough, the other frame a striped green bar. Both keep the same 350 by 40
    // outline and radius, so one fits exactly over the other.
    if (f == 0) {
        im.fill_round_rect(0, 0, 350, 40, 20, rgb(20, 10, 30));
        im.vertical_gradient(4, 4, 342, 16, rgba{0, 0, 0, 120}, rgba{0, 0, 0, 0});
        im.stroke_round_rect(0, 0, 350, 40, 20, 3, gold);
        // An inset of 3 takes 3 off the radius as well, 20 to 17, which keeps the two outlines
        // concentric.
        im.stroke_round_rect(3, 3, 344, 34, 17, 1.5, gold_dark);
    } else {
        im.fill_round_rect(0, 0, 350, 40, 20, rgb(60, 200, 60));
        // The stripes run past the ends of the bar, so they are painted on a separate layer that
        // can be trimmed to the rounded outline.
        image g(350, 40, im.scale());
        g.clear();
        g.vertical_gradient(0, 0, 350, 40, rgb(150, 255, 110), rgb(20, 140, 40));
        // Stripes 9 wide repeat every 18 and lean 10 to the right from foot to top. Starting at -2
        // puts the first foot at -36 and the last starts at 414, so neither end of the bar is left
        // bare.
        for (int k = -2; k < 24; ++k)
            g.fill_polygon({{k * 18.0, 40}, {k * 18.0 + 9, 40}, {k * 18.0 + 19, 0}, {k * 18.0 + 10, 0}}, rgba{255, 255, 255, 40});
        g.fill_round_rect(8, 5, 334, 9, 5, rgba{255, 255, 255, 110});
        cut_round_rect(g, 0, 0, 350, 40, 20);
        im.clear();
        im.blit(g, 0, 0);
        im.stroke_round_rect(0, 0, 350, 40, 20, 3, gold);
    }
}

// ================================================================ navigation buttons

void pill_button(image& im, const char* label, rgba top, rgba bottom, bool ball_icon) {
    // r is half of h, which makes the ends of the button full half circles.
    const double x = 20, y = 18, w = 400, h = 118, r = 59;
    im.fill_round_rect(x + 4, y + 10, w, h, r, rgba{0, 0, 0, 120});
    im.fill_round_rect(x, y, w, h, r, shade(bottom, 0.7));
    // The gradient fills a square-cornered area, so it is painted on its own layer and cut to the
    // pill before it joins the shadow and the dark base.
    image g(440, 160, im.scale());
    g.clear();
    g.vertical_gradient(x, y, w, h, top, bottom);
    g.fill_round_rect(x + 30, y + 8, w - 60, 34, 17, rgba{255, 255, 255, 80});
    cut_round_rect(g, x, y, w, h, r);
    im.blit(g, 0, 0);
    im.stroke_round_rect(x, y, w, h, r, 6, gold);
    im.stroke_round_rect(x + 6, y + 6, w - 12, h - 12, r - 6, 2, shade(bottom, 0.4));
    // Without the ball the label sits at 220, the middle of the 440 wide canvas; the ball on the
    // left pushes it 30 to the right.
    const double tx = ball_icon ? 250 : 220;
    kit::title_text(im, tx, y + h / 2 + 2, label, "", 54, rgb(255, 255, 255), shade(bottom, 0.3), 4, rgba{0, 0, 0, 110});
    if (ball_icon) {
        im.shaded_circle(90, y + h / 2, 36, rgb(200, 205, 220));
        im.fill_polygon(kit::star(90, y + h / 2, 16, 7, 5), rgb(255, 200, 40));
    } else {
        // A triangle with its tip on the left, at x 86, and its base at x 122.
        im.fill_polygon({{86, y + h / 2}, {122, y + h / 2 - 26}, {122, y + h / 2 + 26}}, rgb(255, 255, 255));
    }
}

// Frames 0 and 1 are labelled buttons that share pill_button; any other frame is the plate without
// a label.
void paint_nav(image& im, int f) {
    if (f == 0) {
        pill_button(im, "MENÚ", rgb(90, 170, 255), rgb(20, 60, 170), false);
    } else if (f == 1) {
        pill_button(im, "TIENDA", rgb(255, 120, 200), rgb(160, 20, 110), true);
    } else {
        // The preview's showcase: a velvet plate under a spotlight.
        im.radial_gradient(220, 80, 160, rgba{255, 230, 150, 80}, rgba{255, 230, 150, 0});
        im.fill_round_rect(24, 18, 392, 124, 40, rgba{0, 0, 0, 110});
        kit::bevel_panel(im, 20, 12, 400, 124, 40, rgb(110, 20, 60), rgb(40, 0, 20), 5);
        im.stroke_round_rect(20, 12, 400, 124, 40, 4, gold);
        im.fill_ellipse(220, 126, 90, 12, rgba{0, 0, 0, 90});
        for (double sx : {70.0, 370.0}) {
            sparkle(im, sx, 60, 14);
            // The smaller sparkle steps 30 towards the middle on either side, to x 100 and x 340.
            sparkle(im, sx + (sx < 200 ? 30 : -30), 98, 8);
        }
    }
}

// The shop's socket behind each skin.
void paint_socket(image& im, int) {
    // The shadow disc has the socket's own radius, 68, and is moved by (2, 6), so only a rim at
    // the lower right remains visible.
    im.fill_circle(82, 86, 68, rgba{0, 0, 0, 110});
    im.fill_circle(80, 80, 68, rgb(60, 14, 40));
    im.radial_gradient(80, 90, 64, rgb(24, 4, 16), rgb(90, 26, 60));
    im.stroke_circle(80, 80, 68, 5, gold);
    im.stroke_circle(80, 80, 62, 1.5, gold_dark);
}

// The tutorial's arrow, pointing right (it is drawn turned toward the button).
void paint_arrow(image& im, int) {
    // The same outline as the white arrow below, moved by (4, 4) and painted first to serve as its
    // shadow.
    im.fill_polygon({{4, 34}, {70, 34}, {70, 12}, {116, 50}, {70, 88}, {70, 66}, {4, 66}}, rgba{0, 0, 0, 90});
    im.fill_polygon({{0, 30}, {66, 30}, {66, 8}, {112, 46}, {66, 84}, {66, 62}, {0, 62}}, rgb(255, 255, 255));
    im.fill_polygon({{0, 30}, {66, 30}, {66, 8}, {90, 28}, {0, 40}}, rgba{255, 255, 255, 200});
}

// The carousel's arrows: 0 left, 1 right.
void paint_change(image& im, int f) {
    im.fill_circle(62, 66, 56, rgba{0, 0, 0, 110});
    im.shaded_circle(60, 60, 56, rgb(200, 40, 60));
    im.stroke_circle(60, 60, 56, 5, gold);
    // The sign mirrors the triangle about x 60: frame 0 has its tip at 36 and its base at 74,
    // frame 1 its tip at 84 and its base at 46.
    const double d = f == 0 ? -1 : 1;
    im.fill_polygon({{60 + 24 * d, 60}, {60 - 14 * d, 30}, {60 - 14 * d, 90}}, rgb(255, 255, 255));
}

// ================================================================ welcome picture

constexpr double WW = 1200, WH = 2576;  // the picture, room pixels

// Paints a chip from back to front: shadow, body, six edge blocks, ring, darker centre, sign and
// rim. Sizes follow r, except the shadow's offset and the rim's width, which stay fixed.
void chip(image& im, double cx, double cy, double r, rgba body) {
    im.fill_circle(cx + 6, cy + 8, r, rgba{0, 0, 0, 120});
    im.fill_circle(cx, cy, r, body);
    // The blocks stand 60 degrees apart at 0.85 of the radius. The position uses radians and the
    // block's own turn uses degrees, both stepping together so that each block faces the rim in
    // the same way.
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        im.fill_polygon(rect_pts(cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85, r * 0.26, r * 0.4, i * 60 + 90),
                        rgb(245, 240, 230));
    }
    im.stroke_circle(cx, cy, r * 0.66, r * 0.06, rgb(245, 240, 230));
    im.fill_circle(cx, cy, r * 0.55, shade(body, 0.82));
    im.text(cx, cy, "$", "", r * 0.7, rgb(245, 240, 230), 1, 1);
    im.stroke_circle(cx, cy, r, 3, shade(body, 0.5));
}

// A pinball cabinet seen from the front, its playfield tilted up.
void cabinet(image& im, double cx, double top) {
    // Every part is placed from l, cx and top, so the cabinet moves as a whole. With cx 600 and
    // top 880 it covers x 290 to 910 and y 880 to 1900, bounds that paint_welcome relies on.
    const double w = 620, h = 1020, l = cx - w / 2;
    im.fill_round_rect(l + 14, top + 24, w, h, 40, rgba{0, 0, 0, 140});
    kit::bevel_panel(im, l, top, w, h, 40, rgb(150, 14, 40), rgb(60, 0, 14), 8);
    // The backglass.
    kit::bevel_panel(im, l + 40, top + 34, w - 80, 250, 26, rgb(30, 6, 60), rgb(10, 0, 20), 5);
    // The box given to the rays is the backglass panel less 6 on each side.
    kit::radial_rays(im, cx, top + 160, l + 46, top + 40, l + w - 46, top + 278, 20, rgba{255, 200, 80, 40});
    kit::bulbs(im, l + 60, top + 52, w - 120, 214, 40, rgb(255, 220, 90), rgb(110, 60, 30));
    kit::title_text(im, cx, top + 160, "777", "", 150, rgb(255, 210, 60), rgb(120, 20, 0), 6, rgba{0, 0, 0, 140});
    // The playfield.
    const double ft = top + 320, fl = l + 46, fw = w - 92, fh = h - 380;
    // The field is 528 wide and 640 high and ends at top + 960, just above the coin panel that
    // starts at top + 964.
    im.vertical_gradient(fl, ft, fw, fh, rgb(30, 70, 150), rgb(10, 20, 60));
    im.stroke_rect(fl, ft, fw, fh, 6, gold);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            // Odd rows shift by 31, half the column spacing, to stagger the pegs. The last peg of
            // an odd row would stand at 505, past the limit of 498, so those rows hold 7 pegs and
            // the even ones 8.
            const double px = fl + 40 + c * 62 + (r % 2) * 31, py = ft + 50 + r * 46;
            if (px < fl + fw - 30) kit::peg(im, px, py, 6, rgb(255, 210, 90));
        }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            // The second row shifts by 40. Its last hole is centred 494 from the field's left
            // edge, and with radius 30 it still ends inside the 528 width.
            const double hx = fl + 70 + c * 96 + (r % 2) * 40, hy = ft + 360 + r * 120;
            im.fill_circle(hx, hy, 30, rgb(8, 6, 16));
            im.radial_gradient(hx, hy + 4, 26, rgb(0, 0, 0), rgb(40, 40, 70));
            // The pink rims fall on columns 0 and 3 of the first row and column 2 of the second.
            im.stroke_circle(hx, hy, 30, 5, (c + r) % 3 == 0 ? rgb(255, 90, 200) : gold);
        }
    // The ball on its way up and its light trail.
    for (int k = 0; k < 8; ++k) im.fill_circle(fl + fw - 60 - k * 4, ft + 230 + k * 30, 22 - k * 2, rgba{255, 255, 255, static_cast<std::uint8_t>(60 - k * 7)});
    // Painted after the trail so that it covers the trail's start. The trail shrinks from radius
    // 22 to 8 and fades from alpha 60 to 11, so the narrowing cast never sees a negative value.
    im.shaded_circle(fl + fw - 60, ft + 230, 24, rgb(220, 224, 236));
    im.fill_circle(fl + fw - 68, ft + 220, 6, rgba{255, 255, 255, 220});
    // The plunger at the foot.
    im.fill_round_rect(l + w - 86, top + h - 90, 40, 70, 12, rgb(230, 30, 40));
    im.stroke_round_rect(l + w - 86, top + h - 90, 40, 70, 12, 3, rgb(90, 0, 10));
    // Coin slot panel.
    im.fill_round_rect(cx - 80, top + h - 56, 160, 40, 10, rgb(30, 20, 30));
    im.fill_rect(cx - 4, top + h - 48, 8, 24, gold);
}

// Paints the whole picture in room pixels, with k image pixels to each. The calls run from back to
// front and later ones cover earlier ones, so moving a section changes what overlaps what.
image paint_welcome(double k) {
    image im(static_cast<int>(WW), static_cast<int>(WH), k);
    im.clear(rgba{0, 0, 0, 255});
    im.vertical_gradient(0, 0, WW, WH, rgb(70, 0, 40), rgb(12, 0, 24));
    // The rays and the glow share the centre (600, 520), which lies behind the marquee, so they
    // seem to spread from it.
    kit::radial_rays(im, WW / 2, 520, 0, 0, WW, WH, 40, rgba{255, 190, 90, 26}, 4);
    im.radial_gradient(WW / 2, 520, 900, rgba{255, 120, 80, 90}, rgba{0, 0, 0, 0});
    kit::dots(im, 0, 0, WW, WH, 60, 2, rgba{255, 220, 160, 26});
    // The marquee with the name.
    const double mx = 110, my = 150, mw = 980, mh = 600;
    im.fill_round_rect(mx + 12, my + 24, mw, mh, 70, rgba{0, 0, 0, 160});
    kit::bevel_panel(im, mx, my, mw, mh, 70, rgb(120, 0, 30), rgb(50, 0, 12), 10);
    im.stroke_round_rect(mx, my, mw, mh, 70, 12, gold);
    im.stroke_round_rect(mx + 24, my + 24, mw - 48, mh - 48, 50, 3, gold_dark);
    kit::bulbs(im, mx + 40, my + 40, mw - 80, mh - 80, 64, rgb(255, 220, 100), rgb(120, 60, 20));
    im.radial_gradient(WW / 2, my + 250, 360, rgba{255, 210, 120, 70}, rgba{255, 210, 120, 0});
    kit::title_text(im, WW / 2, my + 230, "PINBALL", "", 172, gold, rgb(90, 30, 0), 8, rgba{0, 0, 0, 150});
    kit::title_text(im, WW / 2, my + 430, "CASINO", "", 170, rgb(255, 255, 255), rgb(160, 0, 30), 8, rgba{0, 0, 0, 150});
    // The six centres lie just outside the marquee, which spans x 110 to 1090 and y 150 to 750.
    for (pt s : std::array<pt, 6>{{{170, 120}, {1040, 110}, {1100, 700}, {120, 760}, {600, 110}, {930, 800}}})
        sparkle(im, s.x, s.y, 26);
    // The cabinet, with cards and chips around it.
    kit::embossed(im, rect_pts(250, 1500, 200, 290, -18), rgb(252, 252, 248), rgb(60, 60, 70), 4, 10);
    kit::spade(im, 250, 1500, 110, rgb(20, 20, 30));
    im.text(196, 1390, "A", "", 60, rgb(20, 20, 30), 1, 1);
    kit::embossed(im, rect_pts(960, 1480, 200, 290, 16), rgb(252, 252, 248), rgb(60, 60, 70), 4, 10);
    kit::heart(im, 960, 1480, 110, rgb(210, 20, 30), -16);
    im.text(1010, 1370, "K", "", 60, rgb(210, 20, 30), 1, 1);
    cabinet(im, WW / 2, 880);
    chip(im, 180, 1900, 90, rgb(200, 20, 30));
    chip(im, 1020, 1880, 90, rgb(20, 120, 60));
    chip(im, 300, 2010, 70, rgb(30, 60, 170));
    chip(im, 900, 2010, 70, rgb(30, 30, 30));
    for (int k = 0; k < 14; ++k) {
        // Wrapping multiples of 167 and 331 scatters the coins without a random source, so each
        // repaint gives the same picture. Coin 1 lands at (247, 1151) and is drawn; coin 2 lands
        // at (414, 1482), on the cabinet, and is skipped.
        const double x = 80 + std::fmod(k * 167.0, 1040), y = 820 + std::fmod(k * 331.0, 1200);
        // These are the cabinet's bounds widened by 10 at the sides and 20 above and below; they
        // must follow if the cabinet is moved or resized.
        if (x > 280 && x < 920 && y > 860 && y < 1920) continue;  // not over the cabinet
        kit::coin(im, x, y, 26);
    }
    // What waits inside.
    im.fill_round_rect(120, 2130, 960, 250, 60, rgba{0, 0, 0, 120});
    kit::bevel_panel(im, 110, 2110, 980, 240, 60, rgb(30, 10, 70), rgb(10, 0, 30), 6);
    im.stroke_round_rect(110, 2110, 980, 240, 60, 6, gold);
    kit::title_text(im, WW / 2, 2190, "15 MÁQUINAS DE PINBALL", "", 58, gold, rgb(90, 30, 0), 4, rgba{0, 0, 0, 150});
    kit::title_text(im, WW / 2, 2280, "Premios, bonus diario y 40 pelotas", "", 46, rgb(255, 255, 255), rgb(60, 0, 60), 3,
                    rgba{0, 0, 0, 150});
    // Comes last so that it lies over the panel and its text too.
    kit::vignette(im, 0, 0, WW, WH, 0.9);
    return im;
}

// The picture is painted whole once per scale and cut into its eight tiles.
struct welcome_cache {
    // No real scale is negative, so the first tile asked for finds a mismatch and paints the
    // picture.
    double k = -1;
    image whole;
};

// Paints one tile of the welcome picture, two across and four down. The static cache keeps the
// whole picture between calls, so eight frames at one scale cost a single paint_welcome; another
// scale repaints it and replaces the old one.
void paint_welcome_tile(image& im, int f) {
    static welcome_cache cache;
    constexpr double tile_scale = 1.298701298701299;
    // A tile is 462 sprite pixels wide and stands for 600 room pixels, a ratio of 1.2987. At an
    // image scale of 1, k is therefore 0.77.
    const double k = im.scale() / tile_scale;  // picture pixels per room pixel
    // Both values come from a division, so they are compared with a tolerance; an exact test could
    // repaint the picture for a rounding difference.
    if (std::abs(cache.k - k) > 1e-9) {
        cache.whole = paint_welcome(k);
        cache.k = k;
    }
    // The column is f % 2 and the row f / 2, in cells of 600 by 644 room pixels. Tile 5 at k 0.77
    // starts at (462, 992), where 991.76 has been rounded.
    const int ox = static_cast<int>(std::lround((f % 2) * 600 * k)), oy = static_cast<int>(std::lround((f / 2) * 644 * k));
    art::cut_tile(im, cache.whole, ox, oy);
}

// ================================================================ registration

using engine::mask_shape;

// One frame per machine that takes a tile, as the machines register.
engine::sprite_def tile_sprite(int frames) {
    auto d = art::sprite("s_selector_maquinas", 320, 320, 160, 160, frames, tg::menu, mask_shape::rect, paint_tile);
    // Narrows the box to the card, 10 to 310 across and 8 to 308 down, leaving out the margin that
    // holds the shadow.
    d.box_left = card_x;
    d.box_top = card_y;
    d.box_right = card_x + card_w;
    d.box_bottom = card_y + card_h;
    return d;
}
[[maybe_unused]] const bool r_tiles = [] {
    for_each_machine([](const machine_descriptor& m) {
        // A negative tile marks a machine that takes no place in the selector.
        if (m.tile < 0) return;
        const engine::sprite_def* now = engine::find_sprite("s_selector_maquinas");
        // Tile 4 needs frames 0 to 4, hence the + 1. The sprite is registered again only when it
        // has too few frames, so the order in which machines arrive does not matter.
        if (!now || now->frames <= m.tile) engine::register_sprite(tile_sprite(m.tile + 1));
    });
    // The value only gives the constant an initialiser; the call itself does the work during
    // static initialisation.
    return true;
}();
// The size and frame count must agree with the painter: 350 by 40 is the outline that paint_bar
// fills, and 2 covers its two branches.
const engine::sprite_registrar r_bar{art::sprite("s_barr_progress", 350, 40, 175, 20, 2, tg::menu, mask_shape::none, paint_bar)};
// The point 220, 77 is the centre of the pill's face, which starts at (20, 18) and measures 400 by
// 118, and not the centre of the canvas.
const engine::sprite_registrar r_nav{art::sprite("s_Botones_2_alv", 440, 160, 220, 77, 3, tg::menu, mask_shape::rect, paint_nav)};
const engine::sprite_registrar r_socket{art::sprite("s_bola_roja", 160, 160, 80, 80, 1, tg::menu, mask_shape::none, paint_socket)};
// The tutorial stands over the tables: no group.
const engine::sprite_registrar r_arrow{art::sprite("flechames", 120, 96, 56, 46, 1, "", mask_shape::none, paint_arrow)};
// 60, 60 is the centre of the disc; the canvas is a little larger to make room for the shadow
// below it.
const engine::sprite_registrar r_change{art::sprite("s_cambio_select", 124, 124, 60, 60, 2, tg::menu, mask_shape::circle, paint_change)};
// Eight frames match the two by four grid that paint_welcome_tile cuts, so a change to one needs
// the other.
const engine::sprite_registrar r_welcome{art::sprite("sanuncio", 462, 496, 0, 0, 8, tg::menu, mask_shape::none, paint_welcome_tile)};
const engine::sprite_registrar r_band{art::sprite("s_anuncio_banda", 360, 70, 0, 0, 1, tg::menu, mask_shape::none,
                                                  [](image& im, int) { im.fill_rect(0, 0, 360, 70, rgb(255, 255, 255)); })};

}  // namespace
