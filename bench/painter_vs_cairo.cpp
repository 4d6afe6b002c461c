// Our painter (engine/paint.cpp) against cairo on the shapes our art is made of, side by side in
// one run: the same picture painted by both, alternated, at the window's scale (0.45) and the
// room's (1.0). Besides the time it prints how far the two pictures differ (mean and largest
// channel difference, and the share of pixels more than 8 levels apart), so quality is judged
// on the same pixels.
//
//   bench_painter_vs_cairo [ROUNDS]
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/paint.h"

namespace {

using engine::image;
using engine::rgba;

// The steady clock cannot be set back during a run, so the difference of two readings is never
// negative. One reading alone means nothing.
double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A cairo surface with the scene's size and scale, read back as straight RGBA.
struct cairo_pic {
    cairo_surface_t* surf;
    cairo_t* cr;
    // Size in device pixels, rounded up so that a partly covered last row or column is kept: 1200
    // by 2732 at 0.45 gives 540 by 1230 (from 1229.4).
    int w, h;
    cairo_pic(int sw, int sh, double k) {
        w = static_cast<int>(std::ceil(sw * k));
        h = static_cast<int>(std::ceil(sh * k));
        surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surf);
        // From here on the scenes draw in their own units. Line widths are scaled too, so a 3 wide
        // line covers 1.35 pixels at 0.45.
        cairo_scale(cr, k, k);
    }
    ~cairo_pic() {
        cairo_destroy(cr);
        cairo_surface_destroy(surf);
    }
    void colour(rgba c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }
    // Builds only the path; the caller fills or strokes it. The radius is capped at half the
    // shorter side so that the corner arcs cannot overlap. The first glow band, 1036 by 114.56,
    // allows up to 57.28 and so keeps its 46.
    void round_rect(double x, double y, double w2, double h2, double r) {
        r = std::min({r, w2 / 2, h2 / 2});
        // A new sub-path has no current point, so no stray line leads into the first arc. Each
        // later arc is joined to the one before it by a straight line, which makes the sides.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w2 - r, y + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, x + w2 - r, y + h2 - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, x + r, y + h2 - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(cr);
    }
    // An ARGB32 pixel is a native-endian 32-bit word with colours already multiplied by alpha.
    // Reading whole words and shifting therefore works on either byte order, and the alpha has to
    // be divided out again. The flush must come first, so that pending drawing has reached the
    // memory.
    std::vector<rgba> pixels() {
        cairo_surface_flush(surf);
        std::vector<rgba> out(static_cast<std::size_t>(w) * h);
        const unsigned char* d = cairo_image_surface_get_data(surf);
        // A row may be longer than w * 4 bytes, so rows are found by the stride.
        const int stride = cairo_image_surface_get_stride(surf);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t p;
                std::memcpy(&p, d + y * stride + x * 4, 4);
                const int a = p >> 24;
                // Divides by alpha with rounding: a stored 50 at alpha 100 gives (12750 + 50) /
                // 100 = 128. Alpha 0 gives 0 instead of a division by zero, and the cap keeps a
                // result above 255 from wrapping in the byte.
                auto un = [&](int v) { return a ? static_cast<std::uint8_t>(std::min(255, (v * 255 + a / 2) / a)) : 0; };
                out[static_cast<std::size_t>(y) * w + x] =
                    rgba{un((p >> 16) & 255), un((p >> 8) & 255), un(p & 255), static_cast<std::uint8_t>(a)};
            }
        return out;
    }
};

struct scene {
    const char* name;
    int w, h;
    // Both functions draw the same shapes in scene units. A change made in only one of them shows
    // up as a picture difference and makes the times incomparable.
    std::function<void(image&)> ours;
    std::function<void(cairo_pic&)> theirs;
};

// Strokes lie inside the outline in our painter: cairo strokes on the path, so its path is
// inset by half the width.
std::vector<scene> scenes() {
    std::vector<scene> v;
    // A table background: gradient, diagonal lines, rings, bulbs, translucent shapes.
    v.push_back({"background", 1200, 2732,
                 [](image& im) {
                     im.vertical_gradient(0, 0, 1200, 2732, rgba{20, 10, 60, 255}, rgba{90, 20, 40, 255});
                     // The outermost lines miss the picture altogether: i = -30 runs from x =
                     // -2400 to -1200. The timing thus includes how shapes outside the picture are
                     // handled.
                     for (int i = -30; i < 30; ++i) im.line(i * 80.0, 0, i * 80.0 + 1200, 2732, 3, rgba{255, 255, 255, 40});
                     for (int i = 0; i < 40; ++i) im.stroke_circle(600, 1366, 40.0 + i * 30, 6, rgba{255, 200, 0, 60});
                     // Twenty columns by ten rows: i = 25 is column 5 of row 1, centred at (330,
                     // 310).
                     for (int i = 0; i < 200; ++i)
                         im.fill_circle(30 + (i % 20) * 60, 40 + (i / 20) * 270, 18, rgba{255, 60, 60, 255});
                     im.fill_round_rect(100, 200, 1000, 600, 60, rgba{0, 0, 0, 120});
                     im.fill_polygon({{0, 2732}, {600, 1800}, {1200, 2732}}, rgba{40, 200, 90, 160});
                     im.radial_gradient(600, 1366, 900, rgba{255, 255, 255, 60}, rgba{255, 255, 255, 0});
                 },
                 [](cairo_pic& p) {
                     cairo_t* cr = p.cr;
                     cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 2732);
                     cairo_pattern_add_color_stop_rgba(g, 0, 20 / 255.0, 10 / 255.0, 60 / 255.0, 1);
                     cairo_pattern_add_color_stop_rgba(g, 1, 90 / 255.0, 20 / 255.0, 40 / 255.0, 1);
                     cairo_set_source(cr, g);
                     cairo_rectangle(cr, 0, 0, 1200, 2732);
                     cairo_fill(cr);
                     // cairo_set_source holds its own reference, so this drops only the scene's;
                     // without it every round would leak a pattern.
                     cairo_pattern_destroy(g);
                     cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                     cairo_set_line_width(cr, 3);
                     p.colour(rgba{255, 255, 255, 40});
                     for (int i = -30; i < 30; ++i) {
                         cairo_move_to(cr, i * 80.0, 0);
                         cairo_line_to(cr, i * 80.0 + 1200, 2732);
                         // Each line is stroked on its own so that the translucent colour builds
                         // up where lines cross. A single stroke of all of them would cover a
                         // crossing only once.
                         cairo_stroke(cr);
                     }
                     cairo_set_line_width(cr, 6);
                     p.colour(rgba{255, 200, 0, 60});
                     for (int i = 0; i < 40; ++i) {
                         cairo_new_path(cr);
                         // The first ring has outer radius 40, so its centre line is at 37 and the
                         // 6 wide stroke covers 34 to 40.
                         cairo_arc(cr, 600, 1366, 40.0 + i * 30 - 3, 0, 2 * std::numbers::pi);
                         cairo_stroke(cr);
                     }
                     p.colour(rgba{255, 60, 60, 255});
                     for (int i = 0; i < 200; ++i) {
                         cairo_new_path(cr);
                         cairo_arc(cr, 30 + (i % 20) * 60, 40 + (i / 20) * 270, 18, 0, 2 * std::numbers::pi);
                         cairo_fill(cr);
                     }
                     p.colour(rgba{0, 0, 0, 120});
                     p.round_rect(100, 200, 1000, 600, 60);
                     cairo_fill(cr);
                     p.colour(rgba{40, 200, 90, 160});
                     cairo_move_to(cr, 0, 2732);
                     cairo_line_to(cr, 600, 1800);
                     cairo_line_to(cr, 1200, 2732);
                     cairo_close_path(cr);
                     cairo_fill(cr);
                     cairo_pattern_t* r = cairo_pattern_create_radial(600, 1366, 0, 600, 1366, 900);
                     cairo_pattern_add_color_stop_rgba(r, 0, 1, 1, 1, 60 / 255.0);
                     cairo_pattern_add_color_stop_rgba(r, 1, 1, 1, 1, 0);
                     cairo_set_source(cr, r);
                     // The disc ends the fill at the gradient's radius, where the last stop has
                     // already reached alpha 0, so no edge shows.
                     cairo_arc(cr, 600, 1366, 900, 0, 2 * std::numbers::pi);
                     cairo_fill(cr);
                     cairo_pattern_destroy(r);
                 }});
    // A dialog panel: shadows, body, glow bands and a gold frame of thin outlines.
    v.push_back({"panel", 1074, 1074,
                 [](image& im) {
                     // The four shadows overlap and add up: where all of them lie, the opacity is
                     // 1 - (1 - 41/255)^4, about one half, and it falls off in steps towards the
                     // lower right.
                     for (int i = 0; i < 4; ++i)
                         im.fill_round_rect(9 + 3 * i, 18 + 6 * i, 1056, 1038, 65 + 3 * i, rgba{0, 0, 0, 41});
                     im.fill_round_rect(0, 0, 1056, 1038, 56, rgba{30, 20, 52, 255});
                     // The bands share their top edge and grow from 114.56 to 332.54 in height, so
                     // the tint is strongest at the top and fades downwards.
                     for (int i = 0; i < 8; ++i)
                         im.fill_round_rect(10, 10, 1036, 1038 * (0.12 + 0.03 * i) - 10, 46, rgba{52, 36, 88, 31});
                     // Outlines 2.2 wide stand 2 apart, so neighbours overlap by 0.2 and the
                     // translucent gold is slightly denser there: the first covers 6 to 8.2, the
                     // second starts at 8.
                     for (int t = 0; t < 9; ++t)
                         im.stroke_round_rect(6 + t * 2, 6 + t * 2, 1056 - 12 - 4 * t, 1038 - 12 - 4 * t, 50 - 2 * t, 2.2,
                                              rgba{255, 200, 60, 230});
                 },
                 [](cairo_pic& p) {
                     cairo_t* cr = p.cr;
                     for (int i = 0; i < 4; ++i) {
                         p.colour(rgba{0, 0, 0, 41});
                         p.round_rect(9 + 3 * i, 18 + 6 * i, 1056, 1038, 65 + 3 * i);
                         cairo_fill(cr);
                     }
                     p.colour(rgba{30, 20, 52, 255});
                     p.round_rect(0, 0, 1056, 1038, 56);
                     cairo_fill(cr);
                     for (int i = 0; i < 8; ++i) {
                         p.colour(rgba{52, 36, 88, 31});
                         p.round_rect(10, 10, 1036, 1038 * (0.12 + 0.03 * i) - 10, 46);
                         cairo_fill(cr);
                     }
                     cairo_set_line_width(cr, 2.2);
                     for (int t = 0; t < 9; ++t) {
                         p.colour(rgba{255, 200, 60, 230});
                         // The outer edge plus half the line width. For t = 0 the path lies at 7.1
                         // with a width of 1041.8 and a radius of 48.9, and its stroke covers 6 to
                         // 8.2.
                         const double in = 6 + t * 2 + 1.1;
                         p.round_rect(in, in, 1056 - 2 * in, 1038 - 2 * in, 50 - 2 * t - 1.1);
                         cairo_stroke(cr);
                     }
                 }});
    // Lamps and balls: many small discs with a radial shade.
    v.push_back({"lamps", 600, 600,
                 [](image& im) {
                     for (int i = 0; i < 100; ++i) {
                         const double x = 30 + (i % 10) * 60, y = 30 + (i / 10) * 60;
                         im.radial_gradient(x, y, 26, rgba{255, 240, 180, 255}, rgba{200, 60, 20, 255});
                         im.stroke_circle(x, y, 26, 2, rgba{60, 20, 0, 255});
                     }
                 },
                 [](cairo_pic& p) {
                     cairo_t* cr = p.cr;
                     cairo_set_line_width(cr, 2);
                     for (int i = 0; i < 100; ++i) {
                         const double x = 30 + (i % 10) * 60, y = 30 + (i / 10) * 60;
                         // The gradient is tied to its centre, so each lamp builds its own, and
                         // that cost is part of cairo's time.
                         cairo_pattern_t* r = cairo_pattern_create_radial(x, y, 0, x, y, 26);
                         cairo_pattern_add_color_stop_rgb(r, 0, 1, 240 / 255.0, 180 / 255.0);
                         cairo_pattern_add_color_stop_rgb(r, 1, 200 / 255.0, 60 / 255.0, 20 / 255.0);
                         cairo_set_source(cr, r);
                         cairo_new_path(cr);
                         cairo_arc(cr, x, y, 26, 0, 2 * std::numbers::pi);
                         cairo_fill(cr);
                         cairo_pattern_destroy(r);
                         p.colour(rgba{60, 20, 0, 255});
                         cairo_new_path(cr);
                         // Radius 25 with a 2 wide line covers 24 to 26, flush with the rim of the
                         // disc.
                         cairo_arc(cr, x, y, 25, 0, 2 * std::numbers::pi);
                         cairo_stroke(cr);
                     }
                 }});
    return v;
}

// Takes a copy, so the caller's order is kept. With an even count it returns the upper of the two
// middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // At least three rounds, so that one slow round cannot become the median. Text that is not a
    // number reads as 0 and also gives three.
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    std::printf("%-12s %5s %10s %10s %8s   %s\n", "picture", "scale", "ours ms", "cairo ms", "c/ours",
                "difference: mean, largest, pixels > 8 apart");
    for (const scene& sc : scenes()) {
        for (double k : {0.45, 1.0}) {
            std::vector<double> ours, theirs;
            std::vector<rgba> a, b;
            for (int r = 0; r < rounds; ++r) {
                // Creating the picture is timed on both sides, not just painting into it.
                double t0 = now_ms();
                image im(sc.w, sc.h, k);
                sc.ours(im);
                double t1 = now_ms();
                cairo_pic p(sc.w, sc.h, k);
                sc.theirs(p);
                // The flush belongs to the timed span, so drawing cairo may have put off is still
                // charged to it.
                cairo_surface_flush(p.surf);
                double t2 = now_ms();
                ours.push_back(t1 - t0);
                theirs.push_back(t2 - t1);
                // The pixels are copied after t2 is taken, so reading them back costs neither side
                // time.
                if (r == 0) {
                    a = im.pixels();
                    b = p.pixels();
                }
            }
            double sum = 0;
            int worst = 0;
            std::size_t far = 0, n = std::min(a.size(), b.size());
            for (std::size_t i = 0; i < n; ++i) {
                // Compared as seen over black (colours weighted by their opacity).
                int d = 0;
                // Multiplying by alpha keeps the colour of invisible pixels from counting: 200 at
                // alpha 128 compares as 100, anything at alpha 0 as 0.
                auto pre = [](rgba c, int ch) { return (ch == 0 ? c.r : ch == 1 ? c.g : c.b) * c.a / 255; };
                for (int ch = 0; ch < 3; ++ch) d = std::max(d, std::abs(pre(a[i], ch) - pre(b[i], ch)));
                // Opacity is compared as well, otherwise opaque black and full transparency would
                // look equal.
                d = std::max(d, std::abs(int(a[i].a) - int(b[i].a)));
                sum += d;
                worst = std::max(worst, d);
                far += d > 8;
            }
            // The last ratio printed is cairo's median over ours, so above 1 ours is faster: 4 ms
            // against 6 ms prints 1.50.
            const double mo = median(ours), mc = median(theirs);
            std::printf("%-12s %5.2f %10.2f %10.2f %8.2f   %.2f, %d, %.2f %%\n", sc.name, k, mo, mc, mc / mo,
                        n ? sum / n : 0, worst, n ? 100.0 * far / n : 0);
        }
    }
    return 0;
}
