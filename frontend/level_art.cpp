// The level menus' art, painted by code: each level's backdrop and ribbon, the menu buttons, the
// review star, and the levels chart with its tab.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "frontend/level_look.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"
#include "tables/lamp_art.h"

namespace {

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;
namespace kit = tables::kit;
using std::numbers::pi;

const rgba gold = rgb(255, 204, 64), gold_dark = rgb(150, 95, 10), white = rgb(255, 255, 255);

// ================================================================ level palettes

struct level_palette {
    // The name is both a label on the ribbon and the chart and the row's identity. Rows are
    // indexed by level - 1, so their order is the order of the levels.
    const char* name;
    // Top and bottom make the background gradient, accent the halo and large figures, and frame
    // the border. Glow tints the rays and keeps a low alpha, 22 to 50, because it lies over the
    // entire backdrop.
    rgba top, bottom, accent, glow, frame;
};
constexpr std::array<level_palette, 5> palettes = {{
    {"NOVATO", rgb(96, 6, 44), rgb(22, 0, 30), rgb(255, 204, 64), rgba{255, 200, 80, 22}, rgb(220, 170, 60)},
    {"PROFESIONAL", rgb(10, 50, 130), rgb(2, 8, 40), rgb(200, 220, 255), rgba{160, 200, 255, 24}, rgb(190, 205, 230)},
    {"MAESTRO", rgb(6, 90, 60), rgb(0, 22, 14), rgb(255, 215, 90), rgba{255, 230, 140, 24}, rgb(240, 200, 80)},
    {"DESQUICIADO", rgb(170, 30, 0), rgb(30, 0, 0), rgb(255, 150, 30), rgba{255, 120, 20, 30}, rgb(255, 110, 20)},
    {"DIOS", rgb(250, 226, 150), rgb(120, 70, 150), rgb(255, 250, 220), rgba{255, 255, 230, 50}, rgb(255, 236, 160)},
}};

// A flame, base at (cx, cy), `h` tall.
void flame(image& im, double cx, double cy, double h, rgba outer, rgba inner) {
    // Walks once round an ellipse in 24 steps and stretches its upper half. For h = 100 and s = 1
    // the tip ends 102 above cy and the foot 2.5 below it. The inner tongue has the same base at
    // 0.6 of the size, so it sits low inside the outer one.
    const auto tongue = [&](double s, rgba c) {
        std::vector<pt> v;
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0, a = t * 2 * pi;
            const double r = 0.3 * h * s * (1 - 0.55 * (std::sin(a) < 0 ? 0 : std::sin(a)));
            v.push_back({cx + r * std::cos(a), cy - 0.25 * h * s + 0.55 * h * s * (std::sin(a) < 0 ? std::sin(a) * 1.4 : std::sin(a) * 0.5)});
        }
        im.fill_polygon(v, c);
    };
    tongue(1, outer);
    tongue(0.6, inner);
}

void laurel(image& im, double cx, double cy, double r, rgba c) {
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 7; ++k) {
            // Seven leaves, 22 degrees apart. The second pass negates the x offset and so mirrors
            // the first, with leaf angles of its own.
            const double a = (200 + k * 22) * pi / 180;
            const double lx = cx + side * r * std::cos(a) * -1, ly = cy - r * std::sin(a) * -1;
            kit::leaf(im, lx, ly, r * 0.42, r * 0.16, side > 0 ? 120 - k * 20 : 60 + k * 20, c);
        }
}

// The whole backdrop of a level menu (levels 2 to 5), room pixels.
image paint_level_backdrop(int level, double k) {
    // The image measures 1200 x 2732 room pixels and k is its resolution, so all the coordinates
    // below hold at any scale.
    constexpr double W = 1200, H = 2732;
    const level_palette& p = palettes[level - 1];
    image im(static_cast<int>(W), static_cast<int>(H), k);
    // An opaque base comes first, so the translucent layers that follow never leave a see-through
    // backdrop.
    im.clear(rgba{0, 0, 0, 255});
    im.vertical_gradient(0, 0, W, H, p.top, p.bottom);
    kit::radial_rays(im, W / 2, H * 0.16, 0, 0, W, H, 28 + level * 4, p.glow, level * 7.0);
    im.radial_gradient(W / 2, H * 0.16, 760, with_alpha(p.accent, 70), rgba{0, 0, 0, 0});
    // The seed depends on the level alone, so every repaint scatters the ornaments in the same
    // places. Adding, removing or reordering draws from d moves all the ornaments after that
    // point.
    kit::dice d(static_cast<std::uint32_t>(300 + level));
    for (int i = 0; i < 36; ++i) {
        // Heights start at 300, which keeps ornament centres out of the strip at the top.
        const double x = d.range(40, W - 40), y = d.range(300, H - 40), s = d.range(30, 60);
        // Only levels 2 to 5 are requested, so the default branch stands for level 5.
        switch (level) {
            case 2:  // steel and sapphires
                if (i % 3) kit::diamond(im, x, y, s, rgba{150, 190, 255, 80});
                else im.fill_polygon(kit::star(x, y, s * 0.4, s * 0.1, 4, 45), rgba{230, 240, 255, 150});
                break;
            case 3:  // laurels and gold
                if (i % 3 == 0) laurel(im, x, y, s, rgba{120, 200, 110, 70});
                else kit::coin(im, x, y, s * 0.45);
                break;
            case 4:  // fire and lightning
                if (i % 2) flame(im, x, y, s * 1.6, rgba{255, 90, 0, 90}, rgba{255, 210, 60, 110});
                else kit::bolt(im, x, y, s, rgba{255, 230, 80, 110});
                break;
            default:  // clouds over a golden sky
                if (i % 3) kit::cloud(im, x, y, s * 1.8, rgba{255, 255, 255, 90});
                else im.fill_polygon(kit::star(x, y, s * 0.45, s * 0.12, 5), rgba{255, 240, 170, 170});
                break;
        }
    }
    if (level == 4) {
        for (int i = 0; i < 14; ++i)  // a wall of fire along the foot
            flame(im, 40 + i * 86, H - 10, 260 + 60 * std::sin(i * 1.7), rgba{230, 60, 0, 150}, rgba{255, 200, 40, 160});
    }
    if (level == 5) {
        im.radial_gradient(W / 2, 60, 520, rgba{255, 255, 255, 120}, rgba{255, 255, 255, 0});
        // The centre lies above the picture, so only the lower arc shows, down to about y 280.
        im.stroke_circle(W / 2, -140, 420, 18, rgba{255, 240, 180, 90});
    }
    // Darkens the edges before the two border lines are drawn, so the lines keep their full
    // colour. Level 5 gets a weaker one to stay bright.
    kit::vignette(im, 0, 0, W, H, level == 5 ? 0.6 : 1.1);
    im.stroke_round_rect(14, 14, W - 28, H - 28, 40, 10, p.frame);
    im.stroke_round_rect(28, 28, W - 56, H - 56, 30, 3, rgba{255, 255, 255, 90});
    return im;
}

// The backdrop is painted whole once per level and scale and cut into the 2 x 4 grid's tiles.
void paint_backdrop_tile(image& im, int f) {
    // One backdrop is kept at a time. Asking for the eight tiles of a level in a row paints it
    // once, while alternating between levels or scales repaints it on every change. The statics
    // are shared by all calls, which must therefore not run at the same time.
    static int cached_level = 0;
    static double cached_k = -1;
    static image whole;
    // Frames come in groups of eight per level, starting at level 2. Frame 13 gives level 3 and
    // tile 5, which is column 1 of row 2.
    const int level = 2 + f / 8, tile = f % 8;
    // The sprite is drawn enlarged by backdrop_scale, so dividing by it gives image pixels per
    // room pixel.
    const double k = im.scale() / level_look::backdrop_scale;
    // The scale comes out of a division, so it is compared with a tolerance; an exact test could
    // repaint the whole picture for a rounding difference.
    if (cached_level != level || std::abs(cached_k - k) > 1e-9) {
        whole = paint_level_backdrop(level, k);
        cached_level = level;
        cached_k = k;
    }
    // Each offset is worked out from the tile's index and rounded once, so rounding errors do not
    // add up from tile to tile.
    const int ox = static_cast<int>(std::lround((tile % 2) * level_look::backdrop_cell_w * k));
    const int oy = static_cast<int>(std::lround((tile / 2) * level_look::backdrop_cell_h * k));
    art::cut_tile(im, whole, ox, oy);
}

void stars_row(image& im, double cx, double cy, int n, double r, rgba c) {
    const double step = r * 2.3;
    for (int i = 0; i < n; ++i) {
        // Centres the row for odd and even counts alike. Two stars of radius 10 stand 23 apart, at
        // cx - 11.5 and cx + 11.5.
        const double x = cx + (i - (n - 1) / 2.0) * step;
        im.fill_polygon(kit::star(x + 2, cy + 3, r, r * 0.45, 5), rgba{0, 0, 0, 110});
        im.fill_polygon(kit::star(x, cy, r, r * 0.45, 5), c);
        im.fill_polygon(kit::star(x - r * 0.15, cy - r * 0.2, r * 0.45, r * 0.2, 5), rgba{255, 255, 255, 120});
    }
}

// The ribbon at the top of every level menu: "NIVEL n" with the level's name and stars.
void paint_ribbon(image& im, int f) {
    constexpr double W = 560, cx = W / 2, l = 40, w = W - 80;
    // Frames start at level 1 here, unlike the backdrop's, which start at level 2.
    const int level = f + 1;
    const level_palette& p = palettes[f];
    // Level 5 has a pale top colour on which light lettering would be lost, so it takes a darker
    // gold and brown of its own.
    const rgba body = level == 5 ? rgb(200, 150, 30) : shade(p.top, 1.25), edge = level == 5 ? rgb(120, 70, 0) : shade(p.bottom, 0.8);
    // Swallow-tail ends behind the plate.
    for (int side = -1; side <= 1; side += 2) {
        // The tails start 10 inside the plate, which is drawn later and hides the joint. They
        // reach 46 further out, to x 4 and 556, just inside the 560 wide picture. The middle point
        // at 22 cuts the notch.
        const double ex = cx + side * (w / 2 - 10);
        im.fill_polygon({{ex, 30}, {ex + side * 46, 30}, {ex + side * 22, 56}, {ex + side * 46, 82}, {ex, 82}},
                        shade(body, 0.7));
    }
    im.fill_round_rect(l + 4, 14, w, 84, 36, rgba{0, 0, 0, 120});
    kit::bevel_panel(im, l, 8, w, 84, 36, body, edge, 4);
    im.stroke_round_rect(l, 8, w, 84, 36, 4, p.frame);
    const std::string title = "NIVEL " + std::to_string(level) + " · " + p.name;
    kit::title_text(im, cx, 40, title, "", 32, level == 5 ? rgb(255, 255, 235) : white, edge, 3, rgba{0, 0, 0, 120});
    stars_row(im, cx, 76, level, 10, level == 5 ? white : gold);
}

// ================================================================ menu buttons

struct button_look {
    rgba top, bottom;
    const char* label;
    // Called with the disc's centre and radius, so an icon expressed in fractions of r suits every
    // button size.
    std::function<void(image&, double cx, double cy, double r)> icon;
};

// A disc button's picture, in room pixels at rest: the disc 90 across, centred in a picture wide
// enough for the longest label beside it.
constexpr double disc_picture_w = 190, disc_picture_h = 122;

constexpr double label_narrowing = 0.75;

// A label painted at `size` and narrowed across by `label_narrowing`, each pixel column the
// coverage-weighted mean of the columns it takes in.
image narrowed_label(double scale, std::string_view text, double size, double f) {
    // Paints the text at full width, then squeezes it sideways only, so the height and its
    // legibility are kept. The extra room around the text is for the outline, which would
    // otherwise be clipped.
    const double outline = 1.5 * f;
    const int tw = static_cast<int>(std::ceil(tables::board_text_width(text, size) + 4 * outline + 2));
    const int th = static_cast<int>(std::ceil(size * 1.3 + 4 * outline));
    image wide(tw, th, scale);
    kit::title_text(wide, tw / 2.0, th / 2.0, text, tables::board_font, size, white, rgba{0, 0, 0, 255}, outline,
                    rgba{0, 0, 0, 0});
    image narrow(static_cast<int>(std::ceil(tw * label_narrowing)), th, scale);
    // Source columns per target column, about 1.33 at a narrowing of 0.75. It is taken from the
    // real pixel widths, because both images are rounded up to whole pixels.
    const double step = static_cast<double>(wide.width()) / narrow.width();
    auto& out = narrow.pixels();
    for (int y = 0; y < narrow.height(); ++y)
        for (int x = 0; x < narrow.width(); ++x) {
            const double x0 = x * step, x1 = std::min<double>(wide.width(), x0 + step);
            double r = 0, g = 0, bl = 0, a = 0;
            for (int sx = static_cast<int>(x0); sx < x1; ++sx) {
                // The share of source column sx that falls inside the target column. With a step
                // of 4/3, column 1 covers 1.33 to 2.67 and takes 0.67 each of source columns 1 and
                // 2.
                const double w = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                const rgba p = wide.at(sx, y);
                // Colours are weighted by alpha, so transparent pixels do not darken the letters'
                // edges.
                const double pa = p.a * w;
                r += p.r * pa;
                g += p.g * pa;
                bl += p.b * pa;
                a += pa;
            }
            // Nothing visible was gathered, and the colour division below would be by zero.
            if (a <= 0) continue;
            const auto byte = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
            // Colour is divided by the gathered alpha and alpha by the column's width, so a
            // half-covered pixel keeps its full colour and only its opacity drops.
            out[static_cast<std::size_t>(y) * narrow.width() + x] = rgba{byte(r / a), byte(g / a), byte(bl / a), byte(a / step)};
        }
    return narrow;
}

// A round casino button: shadow, shaded body, gilt ring, gloss, the icon and a label under it.
// `f` scales the whole drawing, for buttons drawn smaller than their picture at rest.
void paint_disc_button(image& im, double f, const button_look& b) {
    // At f = 1 the disc spans y 5 to 95 and the pill 92 to 122, which is exactly the picture's
    // height. Moving or enlarging either needs a larger disc_picture_h.
    const double cx = disc_picture_w / 2 * f, cy = 50 * f, r = 45 * f;
    im.fill_circle(cx + 3 * f, cy + 6 * f, r, rgba{0, 0, 0, 120});
    im.fill_circle(cx, cy, r, b.bottom);
    im.radial_gradient(cx - 0.3 * r, cy - 0.35 * r, r * 1.2, b.top, with_alpha(b.bottom, 0));
    im.stroke_circle(cx, cy, r, 5 * f, gold);
    im.stroke_circle(cx, cy, r - 6 * f, 1.5 * f, gold_dark);
    b.icon(im, cx, cy, r);
    // Painted after the icon, so the gloss lies over it like glass.
    im.fill_ellipse(cx, cy - 0.52 * r, 0.62 * r, 0.28 * r, rgba{255, 255, 255, 50});
    // The label on a dark pill, so it reads over any backdrop: as high as a text that still reads
    // in the phone's window, in the boards' condensed type narrowed further, so that a row of
    // buttons a disc apart keeps its labels clear of each other.
    const double size = (tables::legible_text + 0.5) * f;
    const double lh = 30 * f, ly = 107 * f;
    // Made at the target's own scale, so the copy below needs no resampling.
    const image label = narrowed_label(im.scale(), b.label, size, f);
    // The pill follows the text with 5 to spare on each side, up to a limit just inside the
    // picture's edges.
    const double lw = std::min(label.sprite_width() + 10 * f, (disc_picture_w - 2) * f);
    im.fill_round_rect(cx - lw / 2, ly - lh / 2, lw, lh, lh / 2, rgba{0, 0, 0, 170});
    im.blit(label, cx - label.sprite_width() / 2.0, ly - label.sprite_height() / 2.0);
}

// Icons, drawn on a disc of radius r about (cx, cy).
void icon_pencil(image& im, double cx, double cy, double r) {
    const double a = -45 * pi / 180, c = std::cos(a), s = std::sin(a);
    // Turns the pencil's own axes, u along it and v across it, into picture points. At -45
    // degrees, with y growing downwards, the tip at u = 0.62r lands up and to the right.
    const auto at = [&](double u, double v) { return pt{cx + u * c - v * s, cy + u * s + v * c}; };
    im.fill_polygon({at(-0.55 * r, -0.15 * r), at(0.35 * r, -0.15 * r), at(0.35 * r, 0.15 * r), at(-0.55 * r, 0.15 * r)},
                    rgb(255, 200, 40));
    im.fill_polygon({at(0.35 * r, -0.15 * r), at(0.62 * r, 0), at(0.35 * r, 0.15 * r)}, rgb(250, 220, 170));
    im.fill_polygon({at(0.52 * r, -0.05 * r), at(0.62 * r, 0), at(0.52 * r, 0.05 * r)}, rgb(40, 40, 40));
    im.fill_polygon({at(-0.7 * r, -0.15 * r), at(-0.55 * r, -0.15 * r), at(-0.55 * r, 0.15 * r), at(-0.7 * r, 0.15 * r)},
                    rgb(240, 120, 150));
}

void icon_people(image& im, double cx, double cy, double r) {
    // The fainter figure is drawn first, so the white one stands in front of it.
    im.fill_circle(cx - 0.28 * r, cy - 0.22 * r, 0.2 * r, rgba{255, 255, 255, 170});
    im.fill_ellipse(cx - 0.28 * r, cy + 0.3 * r, 0.34 * r, 0.24 * r, rgba{255, 255, 255, 170});
    im.fill_circle(cx + 0.12 * r, cy - 0.28 * r, 0.25 * r, white);
    im.fill_ellipse(cx + 0.12 * r, cy + 0.32 * r, 0.42 * r, 0.3 * r, white);
    // Two bars crossing at (0.53r, -0.03r) form the plus sign.
    im.fill_rect(cx + 0.38 * r, cy - 0.08 * r, 0.3 * r, 0.1 * r, rgb(120, 255, 140));
    im.fill_rect(cx + 0.48 * r, cy - 0.18 * r, 0.1 * r, 0.3 * r, rgb(120, 255, 140));
}

void icon_video(image& im, double cx, double cy, double r) {
    im.fill_round_rect(cx - 0.55 * r, cy - 0.38 * r, 1.1 * r, 0.76 * r, 0.2 * r, white);
    im.fill_polygon({{cx - 0.15 * r, cy - 0.22 * r}, {cx + 0.25 * r, cy}, {cx - 0.15 * r, cy + 0.22 * r}}, rgb(220, 30, 40));
}

void icon_trophy(image& im, double cx, double cy, double r) {
    const rgba cup = rgb(255, 215, 60);
    // The handles are full circles; the cup drawn over them hides their inner parts.
    im.stroke_circle(cx - 0.36 * r, cy - 0.2 * r, 0.2 * r, 0.08 * r, cup);
    im.stroke_circle(cx + 0.36 * r, cy - 0.2 * r, 0.2 * r, 0.08 * r, cup);
    im.fill_polygon({{cx - 0.42 * r, cy - 0.5 * r}, {cx + 0.42 * r, cy - 0.5 * r}, {cx + 0.3 * r, cy + 0.05 * r},
                     {cx + 0.08 * r, cy + 0.18 * r}, {cx - 0.08 * r, cy + 0.18 * r}, {cx - 0.3 * r, cy + 0.05 * r}},
                    cup);
    im.fill_rect(cx - 0.08 * r, cy + 0.15 * r, 0.16 * r, 0.2 * r, cup);
    im.fill_round_rect(cx - 0.32 * r, cy + 0.33 * r, 0.64 * r, 0.18 * r, 0.05 * r, rgb(200, 140, 20));
    im.fill_polygon(kit::star(cx, cy - 0.2 * r, 0.16 * r, 0.07 * r, 5), white);
}

void icon_free_coins(image& im, double cx, double cy, double r) {
    kit::coin(im, cx - 0.18 * r, cy + 0.05 * r, 0.4 * r);
    im.fill_circle(cx + 0.36 * r, cy - 0.3 * r, 0.26 * r, white);
    im.fill_polygon({{cx + 0.28 * r, cy - 0.44 * r}, {cx + 0.5 * r, cy - 0.3 * r}, {cx + 0.28 * r, cy - 0.16 * r}},
                    rgb(30, 150, 60));
}

void icon_power(image& im, double cx, double cy, double r) {
    const double rr = 0.42 * r;
    for (int k = 0; k < 40; ++k) {  // the ring, open at the top
        const double a0 = (120 + k * 7.5) * pi / 180, a1 = (120 + (k + 1) * 7.5) * pi / 180;
        if ((120 + (k + 1) * 7.5) > 420) break;
        im.line(cx + rr * std::cos(a0), cy + rr * std::sin(a0), cx + rr * std::cos(a1), cy + rr * std::sin(a1),
                0.12 * r, white);
    }
    im.line(cx, cy - 0.55 * r, cx, cy - 0.05 * r, 0.13 * r, white);
}

void icon_star(image& im, double cx, double cy, double r) {
    im.fill_polygon(kit::star(cx + 2, cy + 4, 0.62 * r, 0.27 * r, 5), rgba{0, 0, 0, 90});
    im.fill_polygon(kit::star(cx, cy, 0.62 * r, 0.27 * r, 5), rgb(255, 220, 50));
    im.fill_polygon(kit::star(cx - 0.08 * r, cy - 0.1 * r, 0.3 * r, 0.13 * r, 5), rgba{255, 255, 255, 140});
}

void icon_levels(image& im, double cx, double cy, double r) {
    const rgba steps[] = {rgb(160, 120, 255), rgb(90, 170, 255), rgb(60, 210, 120), rgb(255, 120, 40)};
    for (int k = 0; k < 4; ++k) {
        // Bars rise from 0.2r to 0.68r. Their top is found by subtracting the height from a common
        // foot at 0.42r, so they all stand on one line. The crown sits just above the last one.
        const double h = (0.2 + 0.16 * k) * r, x = cx - 0.56 * r + k * 0.28 * r;
        im.fill_rect(x, cy + 0.42 * r - h, 0.26 * r, h, steps[k]);
    }
    im.fill_polygon({{cx + 0.2 * r, cy - 0.28 * r}, {cx + 0.28 * r, cy - 0.5 * r}, {cx + 0.38 * r, cy - 0.36 * r},
                     {cx + 0.48 * r, cy - 0.5 * r}, {cx + 0.56 * r, cy - 0.28 * r}},
                    rgb(255, 215, 60));
}

void icon_chat(image& im, double cx, double cy, double r) {
    im.fill_round_rect(cx - 0.55 * r, cy - 0.45 * r, 0.72 * r, 0.5 * r, 0.16 * r, rgba{255, 255, 255, 190});
    im.fill_polygon({{cx - 0.42 * r, cy}, {cx - 0.48 * r, cy + 0.18 * r}, {cx - 0.26 * r, cy}}, rgba{255, 255, 255, 190});
    im.fill_round_rect(cx - 0.12 * r, cy - 0.12 * r, 0.68 * r, 0.48 * r, 0.16 * r, white);
    im.fill_polygon({{cx + 0.38 * r, cy + 0.32 * r}, {cx + 0.48 * r, cy + 0.5 * r}, {cx + 0.22 * r, cy + 0.34 * r}}, white);
    // The dots at 0.06r, 0.22r and 0.38r are centred on the front bubble, which spans -0.12r to
    // 0.56r.
    for (int k = 0; k < 3; ++k) im.fill_circle(cx + (0.06 + k * 0.16) * r, cy + 0.12 * r, 0.05 * r, rgb(40, 120, 200));
}

void icon_speaker(image& im, double cx, double cy, double r) {
    im.fill_polygon({{cx - 0.5 * r, cy - 0.16 * r}, {cx - 0.28 * r, cy - 0.16 * r}, {cx, cy - 0.42 * r}, {cx, cy + 0.42 * r},
                     {cx - 0.28 * r, cy + 0.16 * r}, {cx - 0.5 * r, cy + 0.16 * r}},
                    white);
    for (int w = 1; w <= 2; ++w) {
        // Two waves, at 0.36r and 0.56r, each made of ten strokes of 9 degrees between -45 and 45,
        // so they open to the right.
        const double rr = (0.16 + 0.2 * w) * r;
        for (int k = 0; k < 10; ++k) {
            const double a0 = (-45 + k * 9) * pi / 180, a1 = (-45 + (k + 1) * 9) * pi / 180;
            im.line(cx + 0.05 * r + rr * std::cos(a0), cy + rr * std::sin(a0), cx + 0.05 * r + rr * std::cos(a1),
                    cy + rr * std::sin(a1), 0.08 * r, white);
        }
    }
}

void icon_store(image& im, double cx, double cy, double r) {
    im.fill_round_rect(cx - 0.42 * r, cy - 0.22 * r, 0.84 * r, 0.72 * r, 0.1 * r, white);
    // The handle is a whole ring centred on the bag's top edge; its lower half disappears into the
    // white of the bag.
    im.stroke_circle(cx, cy - 0.22 * r, 0.22 * r, 0.08 * r, white);
    im.fill_polygon({{cx - 0.12 * r, cy - 0.02 * r}, {cx + 0.2 * r, cy + 0.15 * r}, {cx - 0.12 * r, cy + 0.32 * r}},
                    rgb(40, 170, 90));
}

void paint_buttons(image& im, int f, double scale, const std::vector<button_look>& looks) {
    // Painting at 1 / scale cancels the shrinking at rest, so the disc appears 90 across on the
    // screen whatever the rest scale. Frames past the last look wrap round, and the list must not
    // be empty.
    paint_disc_button(im, 1 / scale, looks[static_cast<std::size_t>(f) % looks.size()]);
}

// Here rest is the scale at which the room draws the button at rest. For 0.7 the picture becomes
// 272 x 175, rounded up so that nothing is clipped. The list of looks sets the number of frames.
engine::sprite_def button_sprite(const char* name, double rest, std::vector<button_look> looks) {
    const double f = 1 / rest;
    const int w = static_cast<int>(std::ceil(disc_picture_w * f)), h = static_cast<int>(std::ceil(disc_picture_h * f));
    const double cx = disc_picture_w / 2 * f;
    // The touch area: the disc and a little more, so buttons a disc apart do not share a tap.
    engine::sprite_def d = art::circle_sprite(name, w, h, cx, 50 * f, static_cast<int>(looks.size()), tg::menu, cx,
                                              50 * f, 48 * f);
    // The list is captured by value because the painter is kept in the definition and runs after
    // this function has returned.
    d.paint = [rest, looks](image& im, int fr) { paint_buttons(im, fr, rest, looks); };
    return d;
}

const rgba blue_t = rgb(120, 190, 255), blue_b = rgb(20, 70, 170);
const rgba red_t = rgb(255, 130, 120), red_b = rgb(170, 20, 30);
const rgba green_t = rgb(130, 240, 140), green_b = rgb(20, 120, 50);
const rgba purple_t = rgb(210, 150, 255), purple_b = rgb(90, 30, 150);
const rgba orange_t = rgb(255, 210, 120), orange_b = rgb(200, 90, 10);
const rgba teal_t = rgb(120, 240, 230), teal_b = rgb(10, 110, 120);
const rgba pink_t = rgb(255, 160, 220), pink_b = rgb(170, 20, 110);
const rgba grey_t = rgb(200, 200, 215), grey_b = rgb(60, 60, 80);

// ================================================================ levels chart

void chart_card(image& im, rgba top, rgba bottom, rgba edge) {
    im.fill_round_rect(22, 26, 430, 460, 36, rgba{0, 0, 0, 140});
    kit::bevel_panel(im, 16, 16, 434, 464, 36, top, bottom, 6);
    im.stroke_round_rect(16, 16, 434, 464, 36, 6, edge);
    im.stroke_round_rect(30, 30, 406, 436, 26, 2, rgba{255, 255, 255, 80});
}

void paint_chart(image& im, int f) {
    // Frames 1 to 5 are the levels' cards; 0, 6 and 7 are text cards and share the purple
    // background further down.
    if (f >= 1 && f <= 5) {
        const level_palette& p = palettes[f - 1];
        chart_card(im, shade(p.top, 1.2), p.bottom, p.frame);
        im.radial_gradient(233, 190, 170, with_alpha(p.accent, 90), with_alpha(p.accent, 0));
        kit::title_text(im, 233, 84, "NIVEL", "", 46, white, rgba{0, 0, 0, 255}, 3, rgba{0, 0, 0, 120});
        kit::title_text(im, 233, 190, std::to_string(f), "", 150, p.accent, rgba{0, 0, 0, 255}, 6, rgba{0, 0, 0, 140});
        // Card 4 uses smaller type so that its name keeps within the card.
        kit::title_text(im, 233, 306, p.name, "", f == 4 ? 44 : 52, white, rgba{0, 0, 0, 255}, 3, rgba{0, 0, 0, 120});
        stars_row(im, 233, 378, f, 22, gold);
        const char* where = f == 1 ? "Menu principal" : f == 5 ? "El ultimo nivel" : "Menu propio";
        kit::title_text(im, 233, 436, where, "", 28, rgb(255, 240, 200), rgba{0, 0, 0, 255}, 2, rgba{0, 0, 0, 0});
        return;
    }
    chart_card(im, rgb(70, 20, 90), rgb(20, 4, 30), gold);
    const auto lines = [&](std::initializer_list<const char*> ls, double y0, double size) {
        // Lines advance by 1.35 times their size: at 34 that is 45.9, so five lines from y 190 end
        // at about 374. Longer texts must be checked against the card's inner border, which ends
        // at 466.
        double y = y0;
        for (const char* l : ls) {
            kit::title_text(im, 233, y, l, "", size, white, rgba{0, 0, 0, 255}, 2, rgba{0, 0, 0, 0});
            y += size * 1.35;
        }
    };
    if (f == 0) {
        kit::title_text(im, 233, 90, "NIVELES", "", 64, gold, rgb(90, 30, 0), 4, rgba{0, 0, 0, 140});
        lines({"Junta mas de", "100,000,000,000,", "000,000 monedas", "en tu menu", "para subir de nivel"}, 190, 34);
    } else if (f == 6) {
        kit::coin(im, 233, 130, 70);
        kit::title_text(im, 233, 250, "AL SUBIR", "", 54, gold, rgb(90, 30, 0), 3, rgba{0, 0, 0, 140});
        lines({"Tu saldo vuelve", "a 10,000 monedas", "y empiezas en", "un menu nuevo"}, 320, 32);
    } else {
        kit::title_text(im, 233, 90, "TOP 100", "", 64, gold, rgb(90, 30, 0), 4, rgba{0, 0, 0, 140});
        lines({"Tu saldo del nivel 1", "entra al ranking", "mundial. Al subir", "se guarda con", "10,000 monedas"}, 190, 32);
    }
}

// The chart's tab, hanging from the top right corner.
void paint_chart_tab(image& im, int) {
    im.fill_round_rect(14, 10, 286, 124, 30, rgba{0, 0, 0, 140});
    // The plate starts at y 0 with no margin, so it looks attached to the top edge of the screen.
    kit::bevel_panel(im, 8, 0, 292, 120, 30, rgb(90, 170, 255), rgb(20, 50, 150), 5);
    im.stroke_round_rect(8, 0, 292, 120, 30, 4, gold);
    icon_levels(im, 58, 60, 44);
    kit::title_text(im, 180, 60, "NIVELES", "", 36, white, rgb(10, 30, 90), 3, rgba{0, 0, 0, 120});
}

// ================================================================ registration

const engine::sprite_registrar r_backdrop{[] {
    // The 32 frames are four levels of eight tiles and must match the arithmetic in
    // paint_backdrop_tile. It takes no touches, hence no mask.
    engine::sprite_def d = art::sprite("s_fondo_nivel", level_look::backdrop_tile_w, level_look::backdrop_tile_h, 0, 0,
                                       32, tg::menu, engine::mask_shape::none, paint_backdrop_tile);
    return d;
}()};
// One frame per level, with the origin in the middle of the 560 x 100 picture.
const engine::sprite_registrar r_ribbon{
    art::sprite("s_insignia_nivel", 560, 100, 280, 50, 5, tg::menu, engine::mask_shape::none, paint_ribbon)};

const engine::sprite_registrar r_name{button_sprite("s_cambianombre", 1, {{orange_t, orange_b, "NOMBRE", icon_pencil}})};
// The order of the looks is the order of the frames, so swapping them would put each label and
// icon on the other button.
const engine::sprite_registrar r_social{button_sprite(
    "s_deco_02", 0.7, {{blue_t, blue_b, "SIGUENOS", icon_people}, {red_t, red_b, "VIDEOS", icon_video}})};
const engine::sprite_registrar r_top{button_sprite("s_deco_03", 1, {{purple_t, purple_b, "TOP 100", icon_trophy}})};
const engine::sprite_registrar r_coins_exit{button_sprite(
    "s_deco_05", 1, {{green_t, green_b, "GRATIS", icon_free_coins}, {grey_t, grey_b, "SALIR", icon_power}})};
const engine::sprite_registrar r_review{button_sprite("s_deco_06", 0.75, {{pink_t, pink_b, "RESEÑA", icon_star}})};
const engine::sprite_registrar r_levels_group{button_sprite(
    "s_deco_07", 1, {{teal_t, teal_b, "NIVELES", icon_levels}, {blue_t, blue_b, "GRUPO", icon_chat}})};
const engine::sprite_registrar r_sound{button_sprite("s_mute_menu", 0.95, {{orange_t, orange_b, "SONIDO", icon_speaker}})};
const engine::sprite_registrar r_store{button_sprite("s_objfps", 0.95, {{green_t, green_b, "APP", icon_store}})};

// Eight cards with the origin at the top right corner, as for the tab below, so both can be placed
// by the same corner. Only the tab has a touch mask.
const engine::sprite_registrar r_chart{art::sprite("s_niveles", 466, 500, 466, 0, 8, tg::menu, engine::mask_shape::none,
                                                   paint_chart)};
const engine::sprite_registrar r_chart_tab{
    art::sprite("s_niveles_boton", 300, 140, 300, 0, 1, tg::menu, engine::mask_shape::rect, paint_chart_tab)};

}  // namespace
