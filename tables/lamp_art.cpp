/*
 * Paints the lamp art of the tables: the dark boards, sockets and texts of a room's legend, and
 * the lit bulbs, numbers and plates that show over them. At program start a static initialiser
 * registers the sprites with paint callbacks that hold no more than a room's name and zoom; the
 * room callbacks look up layout and theme again when a frame is painted. Dark and lit art share
 * the palette, the themes and the outline function, so a lamp keeps its colour and shape when it
 * lights. Legend text takes its size from one function and is then shrunk to its width, and the
 * measuring functions offered to callers follow the same path as the painters.
 */
#include "tables/lamp_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"
#include "tables/lamp_layout.h"

namespace tables {

namespace {

using engine::image;
using engine::mix;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;
using namespace kit;

constexpr std::string_view lamp_font = board_font;
[[maybe_unused]] const engine::font_registrar lamp_font_reg{
    engine::font_def{std::string(lamp_font), "DejaVuSansCondensed-Bold.ttf", 28}};

// The outline of a room's bulbs; shape_pts turns each value into a polygon.
enum class shape { circle, heart, star, gem, hex, signal, egg };

struct lamp_theme {
    std::string_view key;
    // Used for both the dark socket and the lit bulb, so the two have matching outlines.
    shape bulb;
    rgba glass_top, glass_bottom;  // the boards
    rgba trim;                     // the boards' rims and titles
    rgba text;                     // the payouts' outline and plain texts
    rgba disc;                     // a lit number
    rgba disc_text;
};

constexpr lamp_theme themes[] = {
    {"monkey", shape::circle, rgb(44, 24, 8), rgb(18, 10, 2), rgb(250, 200, 70), rgb(255, 232, 160),
     rgb(255, 208, 60), rgb(70, 30, 0)},
    {"jungle", shape::circle, rgb(10, 42, 18), rgb(2, 18, 6), rgb(200, 240, 90), rgb(224, 255, 180),
     rgb(255, 226, 70), rgb(30, 50, 0)},
    {"777", shape::circle, rgb(48, 0, 8), rgb(18, 0, 2), rgb(255, 214, 60), rgb(255, 226, 140),
     rgb(255, 204, 40), rgb(110, 0, 0)},
    {"payaso", shape::circle, rgb(36, 28, 96), rgb(16, 10, 52), rgb(255, 215, 40), rgb(255, 240, 170),
     rgb(255, 90, 90), rgb(60, 0, 10)},
    {"halloween", shape::circle, rgb(30, 8, 44), rgb(10, 0, 18), rgb(255, 140, 30), rgb(255, 206, 130),
     rgb(255, 150, 30), rgb(50, 10, 0)},
    {"misterio", shape::gem, rgb(12, 14, 58), rgb(2, 2, 24), rgb(110, 220, 255), rgb(190, 240, 255),
     rgb(130, 230, 255), rgb(10, 20, 80)},
    {"dracula", shape::circle, rgb(34, 0, 6), rgb(8, 0, 0), rgb(240, 56, 66), rgb(255, 196, 196),
     rgb(255, 70, 70), rgb(50, 0, 0)},
    {"metro", shape::signal, rgb(36, 40, 52), rgb(14, 16, 24), rgb(250, 190, 20), rgb(255, 255, 255),
     rgb(250, 196, 30), rgb(20, 30, 60)},
    {"alien", shape::hex, rgb(6, 20, 32), rgb(0, 4, 12), rgb(90, 255, 140), rgb(180, 255, 210),
     rgb(120, 255, 150), rgb(0, 50, 20)},
    {"dinosaurs", shape::egg, rgb(60, 36, 18), rgb(28, 16, 6), rgb(240, 220, 170), rgb(255, 240, 210),
     rgb(255, 160, 60), rgb(60, 20, 0)},
    {"cute", shape::heart, rgb(104, 46, 112), rgb(64, 24, 78), rgb(255, 160, 210), rgb(255, 255, 255),
     rgb(255, 130, 190), rgb(90, 0, 60)},
    {"rock", shape::star, rgb(26, 6, 36), rgb(6, 0, 12), rgb(255, 70, 200), rgb(210, 250, 255),
     rgb(70, 230, 255), rgb(0, 30, 60)},
    {"carnaval", shape::gem, rgb(48, 0, 70), rgb(20, 0, 36), rgb(255, 215, 0), rgb(255, 234, 150),
     rgb(255, 215, 0), rgb(90, 0, 70)},
};

// Linear search by key. An unknown key gets the first theme, so callers always receive a valid
// reference to static data.
const lamp_theme& theme_of(std::string_view key) {
    for (const lamp_theme& t : themes)
        if (t.key == key) return t;
    return themes[0];
}

// Sixteen entries on purpose: colours are picked with index & 15, so a different length would
// break the wrap. Reordering entries recolours the bulb frames and the legend marks together,
// since both index this table.
constexpr rgba palette[16] = {
    rgb(255, 46, 46),   rgb(255, 140, 20),  rgb(255, 228, 30),  rgb(160, 240, 40),
    rgb(30, 210, 90),   rgb(30, 226, 236),  rgb(60, 150, 255),  rgb(160, 90, 255),
    rgb(246, 60, 210),  rgb(255, 130, 180), rgb(255, 200, 50),  rgb(240, 240, 255),
    rgb(0, 190, 170),   rgb(255, 116, 90),  rgb(170, 220, 255), rgb(255, 176, 0),
};

// ---- shapes, around (cx, cy), about 2r across

std::vector<pt> shape_pts(shape s, double cx, double cy, double r) {
    // The factors on r differ per shape to even out how large they look: a star or gem fills less
    // of its circle than a disc, so its points reach past r.
    switch (s) {
        case shape::heart: {
            std::vector<pt> v;
            for (int i = 0; i < 64; ++i) {
                const double t = 2 * std::numbers::pi * i / 64;
                const double x = 16 * std::pow(std::sin(t), 3);
                // The curve's y points up, from 5 at the notch (t = 0) down to -17 at the tip (t =
                // pi), while picture y points down, hence the subtraction below.
                const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                // x spans -16 to 16, so dividing by 16.5 keeps the heart just inside r. The lift
                // of 0.08 r offsets the long tip: it ends at about cy + 0.95 r instead of cy +
                // 1.03 r.
                v.push_back({cx + x * r / 16.5, cy - y * r / 16.5 - r * 0.08});
            }
            return v;
        }
        case shape::star:
            return star(cx, cy, r * 1.18, r * 0.55, 5);
        case shape::gem:
            return {{cx, cy - r * 1.12}, {cx + r, cy}, {cx, cy + r * 1.12}, {cx - r, cy}};
        case shape::hex:
            return ngon(cx, cy, r * 1.06, 6, 30);
        case shape::signal: {
            // A rounded square, like a signal lamp: the corners clockwise from the top right.
            std::vector<pt> v;
            // h is half the square's side and k the corner radius, so each arc's centre lies h - k
            // from the middle on both axes.
            const double h = r * 0.9, k = r * 0.38;
            const pt centres[4] = {{cx + h - k, cy - h + k}, {cx + h - k, cy + h - k}, {cx - h + k, cy + h - k},
                                   {cx - h + k, cy - h + k}};
            for (int q = 0; q < 4; ++q)
                for (int i = 0; i <= 6; ++i) {
                    // Each corner sweeps a quarter turn in seven points, starting at -90 degrees
                    // (straight up) for the top right. The order of the centres must match this
                    // sweep, or the outline would cross itself.
                    const double a = -std::numbers::pi / 2 + q * std::numbers::pi / 2 + (std::numbers::pi / 2) * i / 6;
                    v.push_back({centres[q].x + k * std::cos(a), centres[q].y + k * std::sin(a)});
                }
            return v;
        }
        case shape::egg:
            return ellipse_pts(cx, cy, r * 0.86, r * 1.1, 0, 40);
        case shape::circle:
        default:
            return ellipse_pts(cx, cy, r, r, 0, 48);
    }
}

// Text width in the image's own units: rendered at device size, then divided by the scale. Without
// a rasterizer it estimates half the size per byte, so 10 characters at size 24 count as 120.
double text_w(const image& img, std::string_view s, double size) {
    engine::text_rasterizer* r = engine::get_text_rasterizer();
    if (!r) return s.size() * size * 0.5;
    return r->render(s, lamp_font, size * img.scale(), rgba{255, 255, 255}).width() / img.scale();
}

// A size shrunk to fit a width.
double fitted(const image& img, std::string_view s, double size, double max_w) {
    // Width is taken as proportional to size, so one division is enough: a text 200 wide at size
    // 24 with room for 100 comes out at 12. An empty or zero-width text keeps its size.
    const double w = text_w(img, s, size);
    return w > max_w && w > 0 ? size * max_w / w : size;
}

// Every text of the boards is drawn at least this high, so it still reads in the phone's window.
constexpr double readable = legible_text + 1;

// The size a legend mark's text is drawn at, and the width it must fit in.
struct text_fit {
    double size = 0, max_w = 0;
};
// Gives the wanted size before fitted() narrows it. What m.w means depends on the kind: a full
// width for boards, badges and pills, but a radius for cells, which is why a cell's text may be
// 2.2 times m.w wide.
text_fit mark_text(const legend_mark& m, double z) {
    switch (m.kind) {
        case mark_kind::board: return {std::max(readable, 22 * z), m.room_for_text > 0 ? m.room_for_text : m.w};
        case mark_kind::badge: return {std::max(readable, (m.text.size() > 2 ? 17 : 24) * z), m.w - 4 * z};
        case mark_kind::cell: return {std::max(readable, m.w * (m.text.size() > 1 ? 1.0 : 1.2)), 2.2 * m.w};
        case mark_kind::pill: return {std::max(readable, 22 * z), m.w - 20 * z};
        // For plain text m.h is the font size and not a box height; a width of zero means none was
        // given, and 160 room pixels at zoom 1 stand in.
        case mark_kind::text: return {std::max(readable, m.h), m.w > 0 ? m.w : 160 * z};
        // Sockets carry no text; their zero size is what makes legend_text_size report 0 for them.
        default: return {};
    }
}

void fit_text(image& img, double x, double y, std::string_view s, const text_fit& f, rgba c, int align,
              double outline, rgba oc) {
    img.text(x, y, s, lamp_font, fitted(img, s, f.size, f.max_w), c, align, 1, outline, oc);
}

// ---- a lit bulb: glow, bright body, hot centre, glint

void paint_bulb(image& im, const lamp_theme& t, int frame, double z) {
    // Bulb frames are palette indices, so frame n has the same colour as a legend mark with colour
    // n.
    const rgba c = palette[frame & 15];
    // Lit, a lamp stands a little larger than its socket, with a strong halo round it.
    const double cx = lamp_sprite * z / 2, cy = cx, r = (bulb_radius + 2) * z;
    // The halo's radius is half the sprite, and it fades to nothing there, so the square edge of
    // the sprite never shows.
    im.radial_gradient(cx, cy, cx, with_alpha(mix(c, rgb(255, 255, 255), 0.2), 235), with_alpha(c, 0));
    im.fill_polygon(shape_pts(t.bulb, cx, cy, r + 1.5 * z), shade(c, 0.35));
    im.fill_polygon(shape_pts(t.bulb, cx, cy, r - 0.5 * z), c);
    im.radial_gradient(cx - 3 * z, cy - 4 * z, r * 0.85, with_alpha(mix(c, rgb(255, 255, 255), 0.85), 250),
                       with_alpha(mix(c, rgb(255, 255, 255), 0.3), 0));
    // The rim goes on after the hot centre, whose offset glow could otherwise wash out the edge.
    polyline(im, shape_pts(t.bulb, cx, cy, r + 0.5 * z), 2 * z, shade(c, 0.3), true);
    im.fill_ellipse(cx - 5 * z, cy - 7 * z, 4.5 * z, 2.6 * z, rgba{255, 255, 255, 230});
}

// ---- a lit number: glow, disc, the number in dark

void paint_number(image& im, const lamp_room& room, const lamp_theme& t, int n, double z) {
    // Same halo and layering as paint_bulb, but with the theme's disc colour, since numbers are
    // not told apart by colour.
    const double cx = lamp_sprite * z / 2, cy = cx, r = (number_radius + 1) * z;
    const rgba c = t.disc;
    im.radial_gradient(cx, cy, cx, with_alpha(mix(c, rgb(255, 255, 255), 0.2), 235), with_alpha(c, 0));
    im.fill_circle(cx, cy, r + 1.5 * z, shade(c, 0.4));
    im.fill_circle(cx, cy, r - 0.5 * z, c);
    im.radial_gradient(cx - 4 * z, cy - 6 * z, r * 0.9, with_alpha(mix(c, rgb(255, 255, 255), 0.8), 230),
                       with_alpha(c, 0));
    const std::string s = std::to_string(n);
    // lit_number_size gives a size at zoom 1, so it is multiplied by z here like the other
    // measures.
    im.text(cx, cy + z, s, lamp_font, lit_number_size(room, n) * z, t.disc_text, 1, 1);
}

// ---- Alien's run plate, lit

int run_pay(int k) { return 1 << (k - 1); }

void paint_run(image& im, int k, double z) {
    // m is the margin left for the glow; it must match the 12 added on each side when
    // register_run_plates sizes the sprite and sets its origin.
    const double w = pill_w * z, h = pill_h * z, m = 12 * z;
    const rgba c = rgb(120, 255, 150);
    // Four nested layers build the glow. Each is inset by 2.5 and more opaque than the last, from
    // alpha 30 at 10 pixels out to 78 at 2.5 pixels out.
    for (int i = 0; i < 4; ++i)
        im.fill_round_rect(m - 10 + i * 2.5, m - 10 + i * 2.5, w + 20 - i * 5, h + 20 - i * 5, h / 2 + 8,
                           with_alpha(c, 30 + i * 16));
    im.fill_round_rect(m, m, w, h, h / 2, shade(c, 0.55));
    im.fill_round_rect(m + 2, m + 2, w - 4, h - 4, h / 2 - 2, c);
    im.fill_round_rect(m + 8, m + 4, w - 16, h * 0.38, h * 0.2, rgba{255, 255, 255, 110});
    // Frame k stands for a run of k + 3: frame 1 reads 4 with x1, frame 8 reads 11 with x128.
    // Frame 0 stays a plate without text.
    if (k >= 1 && k <= 8) {
        const std::string s = std::to_string(k + 3) + " SEGUIDOS  x" + std::to_string(run_pay(k));
        im.text(m + w / 2, m + h / 2 + z, s, lamp_font, 24 * z, rgb(0, 50, 20), 1, 1);
    }
}

// ---- Payaso's multiplier reel (frame k shows k)

void paint_reel(image& im, int k) {
    // Fixed pixels, equal to the size s_azar is registered with; change both together.
    const double w = 56, h = 72;
    im.fill_round_rect(1, 2, w - 2, h - 3, 8, rgba{0, 0, 0, 120});
    im.vertical_gradient(3, 3, w - 6, h / 2, rgb(190, 190, 196), rgb(255, 255, 255));
    im.vertical_gradient(3, h / 2, w - 6, h / 2 - 3, rgb(255, 255, 255), rgb(180, 180, 188));
    im.stroke_round_rect(1, 1, w - 2, h - 2, 8, 3, rgb(150, 20, 30));
    im.line(4, 10, w - 4, 10, 1, rgba{0, 0, 0, 50});
    im.line(4, h - 10, w - 4, h - 10, 1, rgba{0, 0, 0, 50});
    // Frame 0 is an empty reel. Only 10 has two digits, and it drops from size 46 to 34 to stay
    // inside the 56 pixel width.
    if (k >= 1 && k <= 10) {
        const std::string s = std::to_string(k);
        im.text(w / 2, h / 2 + 1, s, lamp_font, s.size() > 1 ? 34 : 46, rgb(220, 20, 30), 1, 1, 2, rgb(90, 0, 10));
    }
}

// ---- the prize-lamp board's strips

void paint_board_base(image& im, double s) {
    im.fill_circle(s / 2, s / 2, s / 2 - 2, rgb(40, 44, 56));
    im.stroke_circle(s / 2, s / 2, s / 2 - 2, 3, rgb(150, 160, 180));
    im.fill_ellipse(s / 2 - 6, s / 2 - 9, 8, 4, rgba{255, 255, 255, 50});
}
void paint_board_symbol(image& im, int f, double s) {
    const double c = s / 2;
    const rgba w = rgb(255, 255, 255);
    // Symbols repeat every six frames, so frames 1, 7 and 13 are all hearts. Frames 0 and 10 never
    // arrive here because paint_tablero takes them first.
    switch (f % 6) {
        case 0: im.fill_polygon(star(c, c, s * 0.32, s * 0.14, 5), w); break;
        case 1: heart(im, c, c, s * 0.55, w); break;
        case 2: diamond(im, c, c, s * 0.55, w); break;
        case 3: im.fill_circle(c, c, s * 0.22, w); break;
        case 4: im.fill_polygon(ngon(c, c, s * 0.26, 3), w); break;
        default: im.fill_polygon(ngon(c, c, s * 0.24, 4, 45), w); break;
    }
}
void paint_tablero(image& im, int f) {
    const double s = 48;
    // The first and last of the 18 frames are the bare lamp base; the symbols and the ring are
    // drawn without one, on a transparent ground.
    if (f == 0 || f == 17) {
        paint_board_base(im, s);
    } else if (f == 10) {  // the Metro overlay: a bright ring
        im.stroke_circle(s / 2, s / 2, s / 2 - 3, 5, rgb(250, 200, 30));
    } else {
        paint_board_symbol(im, f, s);
    }
}
// ---- the legend

void paint_board(image& im, const lamp_theme& t, const legend_mark& m, double z) {
    const double r = 18 * z;
    im.fill_round_rect(m.x + 4 * z, m.y + 7 * z, m.w, m.h, r, rgba{0, 0, 0, 120});
    im.fill_round_rect(m.x, m.y, m.w, m.h, r, with_alpha(t.glass_bottom, 236));
    im.fill_round_rect(m.x + 3 * z, m.y + 3 * z, m.w - 6 * z, m.h * 0.5, r - 3 * z, with_alpha(t.glass_top, 200));
    // The sheen is 26 high at zoom 1 but at most a fifth of the board, so a low board is not
    // covered by it: one 80 high gets 16.
    im.fill_round_rect(m.x + 8 * z, m.y + 5 * z, m.w - 16 * z, std::min(26.0 * z, m.h * 0.2), 10 * z,
                       rgba{255, 255, 255, 16});
    im.stroke_round_rect(m.x, m.y, m.w, m.h, r, 4 * z, t.trim);
    im.stroke_round_rect(m.x + 6 * z, m.y + 6 * z, m.w - 12 * z, m.h - 12 * z, r - 5 * z, 1.5 * z,
                         with_alpha(t.trim, 80));
    // A board without a title also loses the rule beneath it.
    if (!m.text.empty()) {
        fit_text(im, m.x + 18 * z, m.y + 25 * z, m.text, mark_text(m, z), t.trim, 0, 0, rgba{});
        im.line(m.x + 12 * z, m.y + 40 * z, m.x + m.w - 12 * z, m.y + 40 * z, 1.5 * z, with_alpha(t.trim, 90));
    }
}

// m.w is the bulb's radius here, and m.h is not read. The fill holds only a little of the lamp's
// colour, so the socket hints at it without looking lit.
void paint_socket(image& im, const lamp_theme& t, const legend_mark& m, double z) {
    const rgba c = palette[m.colour & 15];
    im.fill_polygon(shape_pts(t.bulb, m.x, m.y + z, m.w + 3 * z), rgba{0, 0, 0, 140});
    im.fill_polygon(shape_pts(t.bulb, m.x, m.y, m.w), mix(rgb(6, 6, 10), c, 0.12));
    polyline(im, shape_pts(t.bulb, m.x, m.y, m.w - z), 2 * z, with_alpha(c, 105), true);
    im.fill_ellipse(m.x - 5 * z, m.y - 7 * z, 5 * z, 2.6 * z, rgba{255, 255, 255, 36});
}

void paint_badge(image& im, const legend_mark& m, double z) {
    const rgba c = palette[m.colour & 15];
    // Badges wider than tall by more than 4 get corners of 10; the others are rounded by half
    // their height, so a 30 by 30 badge becomes a circle of radius 15.
    const double rr = m.w > m.h + 4 ? 10 : m.h / 2;
    const double x = m.x - m.w / 2, y = m.y - m.h / 2;
    im.fill_round_rect(x + z, y + 3 * z, m.w, m.h, rr, rgba{0, 0, 0, 110});
    im.fill_round_rect(x, y, m.w, m.h, rr, shade(c, 0.45));
    im.fill_round_rect(x + 2 * z, y + 2 * z, m.w - 4 * z, m.h - 4 * z, rr - 2 * z, shade(c, 0.85));
    im.fill_round_rect(x + 5 * z, y + 4 * z, m.w - 10 * z, m.h * 0.36, rr * 0.6, rgba{255, 255, 255, 70});
    fit_text(im, m.x, m.y + z, m.text, mark_text(m, z), rgb(255, 255, 255), 1, 2 * z, shade(c, 0.25));
}

void paint_cell(image& im, const lamp_theme& t, const legend_mark& m, double z) {
    // Colour 10 on a cell means the theme's disc colour, the one paint_number lights it with, so
    // that palette entry cannot be used for a cell. Other marks with colour 10 still read the
    // palette.
    const rgba c = m.colour == 10 ? t.disc : palette[m.colour & 15];
    im.fill_circle(m.x, m.y + z, m.w + 3 * z, rgba{0, 0, 0, 120});
    im.fill_circle(m.x, m.y, m.w, mix(rgb(8, 8, 12), c, 0.12));
    im.stroke_circle(m.x, m.y, m.w, 2 * z, with_alpha(c, 100));
    // Dark, the number still reads plainly on its socket; lit, the lamp's disc covers it.
    fit_text(im, m.x, m.y + z, m.text, mark_text(m, z), with_alpha(c, 205), 1, 1.5 * z, rgba{0, 0, 0, 160});
}

// Centred on m.x, m.y. The text keeps 10 clear at each end at zoom 1, through the width mark_text
// allows.
void paint_pill(image& im, const legend_mark& m, double z) {
    const rgba c = palette[m.colour & 15];
    const double x = m.x - m.w / 2, y = m.y - m.h / 2;
    im.fill_round_rect(x, y + 2 * z, m.w, m.h, m.h / 2, rgba{0, 0, 0, 120});
    im.fill_round_rect(x, y, m.w, m.h, m.h / 2, mix(rgb(8, 10, 12), c, 0.12));
    im.stroke_round_rect(x, y, m.w, m.h, m.h / 2, 2 * z, with_alpha(c, 120));
    fit_text(im, m.x, m.y + z, m.text, mark_text(m, z), with_alpha(c, 200), 1, 0, rgba{});
}

void paint_text(image& im, const lamp_theme& t, const legend_mark& m, double z) {
    // A negative colour asks for the theme's trim with no outline. The test has to come before the
    // mask, since -1 & 15 would pick entry 15. Palette colours are lightened and get a black
    // outline.
    const rgba c = m.colour < 0 ? with_alpha(t.trim, 220) : mix(palette[m.colour & 15], rgb(255, 255, 255), 0.25);
    const double outline = m.colour < 0 ? 0 : 2.5 * z;
    fit_text(im, m.x, m.y + z, m.text, mark_text(m, z), c, m.align, outline, rgb(0, 0, 0));
}

void paint_room_legend(const lamp_room& r, image& im) {
    const lamp_theme& t = theme_of(r.theme);
    const double z = r.zoom;
    // Room coordinates, shifted so the legend's top left is the picture's origin.
    auto shifted = [&](legend_mark m) {
        m.x -= r.left;
        m.y -= r.top;
        return m;
    };
    // Marks are painted in list order, so a board has to come before the sockets and texts that
    // lie on it, or its glass would cover them.
    for (const legend_mark& raw : r.legend) {
        const legend_mark m = shifted(raw);
        switch (m.kind) {
            case mark_kind::board: paint_board(im, t, m, z); break;
            case mark_kind::socket: paint_socket(im, t, m, z); break;
            case mark_kind::badge: paint_badge(im, m, z); break;
            case mark_kind::cell: paint_cell(im, t, m, z); break;
            case mark_kind::text: paint_text(im, t, m, z); break;
            case mark_kind::pill: paint_pill(im, m, z); break;
        }
    }
}

// ---- registration

engine::sprite_def def(std::string name, int w, int h, double xo, double yo, int frames) {
    return art::sprite(std::move(name), w, h, xo, yo, frames, tg::tableros, engine::mask_shape::none);
}

// Rounds up, so a fractional zoom never cuts the last row or column of the art.
int px(double v) { return static_cast<int>(std::ceil(v)); }

// The run plates, at the zoom of the room that shows them (Alien's).
void register_run_plates(double rz) {
    // Nine frames, 0 to 8, with the origin at the plate's centre, so an instance is placed by its
    // middle and not by the corner of the glow.
    auto run = def("s_luz_racha", px((pill_w + 24) * rz), px((pill_h + 24) * rz), (pill_w / 2 + 12) * rz,
                   (pill_h / 2 + 12) * rz, 9);
    run.group = tg::fx;
    run.paint = [rz](image& im, int f) { paint_run(im, f, rz); };
    engine::register_sprite(std::move(run));
}

void register_room_lamps(const lamp_room& r) {
    const std::string room = r.room;
    const double z = r.zoom;
    // Captures its own copy of the room's name and finds the layout on each call. The lookup is
    // dereferenced unchecked, so the room must still be findable under this name whenever a lamp
    // frame is painted.
    auto theme = [room]() -> const lamp_theme& { return theme_of(find_lamp_room(room)->theme); };
    // Lamps light over the table like its other glows.
    auto strip = def("s_luz_" + room, px(lamp_sprite * z), px(lamp_sprite * z), lamp_sprite * z / 2,
                     lamp_sprite * z / 2, number_frame(17) + 1);
    strip.group = tg::fx;
    strip.paint = [theme, room, z](image& im, int f) {
        if (f < number_frame(0))
            paint_bulb(im, theme(), f, z);
        else
            paint_number(im, *find_lamp_room(room), theme(), f - number_frame(0), z);
    };
    engine::register_sprite(std::move(strip));
    // Origin at the top left, matching the shift in paint_room_legend: drawn at the legend's left
    // and top, the picture lands on its room coordinates.
    auto p = def("s_panel_luces_" + room, px(r.right - r.left), px(r.bottom - r.top), 0, 0, 1);
    p.paint = [room](image& im, int) {
        if (const lamp_room* lr = find_lamp_room(room)) paint_room_legend(*lr, im);
    };
    engine::register_sprite(std::move(p));
    // Run plates are registered at this room's zoom only if the room places one; the break avoids
    // registering them again for each further piece.
    for (const lamp_piece& piece : r.pieces)
        if (piece.sprite == "s_luz_racha") {
            register_run_plates(z);
            break;
        }
}

// Runs during static initialisation, for its side effects; the value itself carries nothing.
const bool registered = [] {
    for_each_lamp_room(register_room_lamps);
    // Has to follow the loop over the rooms: only then is it known whether one of them supplied
    // the plates at its own zoom. Otherwise they are registered at zoom 1, so the sprite exists
    // either way.
    if (!engine::find_sprite("s_luz_racha")) register_run_plates(1);
    auto reel = def("s_azar", 56, 72, 28, 36, 11);
    reel.group = tg::fx;
    reel.paint = [](image& im, int f) { paint_reel(im, f); };
    engine::register_sprite(std::move(reel));
    // 18 frames, since paint_tablero treats 17 as the last one.
    auto board = def("stablero", 48, 48, 24, 24, 18);
    board.paint = [](image& im, int f) { paint_tablero(im, f); };
    engine::register_sprite(std::move(board));
    return true;
}();

}  // namespace

// Any index is accepted and wraps: 16 gives entry 0 and -1 gives entry 15.
engine::rgba lamp_colour(int index) { return palette[index & 15]; }

// Size of a lit number at zoom 1. The room's number lamps share one sprite, so its smallest piece
// sets the floor for all of them: at zoom 1 with a piece scaled to 0.5, the floor is twice the
// readable size.
double lit_number_size(const lamp_room& r, int n) {
    // The room's smallest numbered lamp still shows its number at the readable size.
    double smallest = 1;
    // Starting from 1 means pieces scaled up do not lower the floor; only those scaled below 1
    // raise it. Bulb frames are left out, as they carry no number.
    for (const lamp_piece& p : r.pieces)
        if (p.sprite == "s_luz_" + r.room && p.frame >= number_frame(0)) smallest = std::min(smallest, p.scale);
    return std::max(n >= 10 ? 28.0 : 32.0, readable / (r.zoom * smallest));
}

double board_text_width(std::string_view s, double size) {
    // Serves only to supply a scale for text_w, and is built once because measuring may be called
    // often.
    static const image probe(1, 1);
    return text_w(probe, s, size);
}

// The size the mark's text is painted at after fitting, before any room zoom is added again:
// mark_text has already applied it. Returns 0 for a mark with no text or of a kind that shows
// none.
double legend_text_size(const lamp_room& r, const legend_mark& m) {
    if (m.text.empty()) return 0;
    const text_fit f = mark_text(m, r.zoom);
    if (f.size <= 0) return 0;
    static const image probe(1, 1);
    return fitted(probe, m.text, f.size, f.max_w);
}

// Paints the same picture as the room's panel sprite into the caller's image, with the legend's
// top left at the image's origin. An unknown room leaves the image untouched.
void paint_legend(std::string_view room, engine::image& img) {
    if (const lamp_room* r = find_lamp_room(room)) paint_room_legend(*r, img);
}

}  // namespace tables
