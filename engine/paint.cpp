/*
 * Paints anti-aliased shapes, gradients, text and other images into a buffer of straight-alpha
 * pixels. Drawing methods take positions in the image's own units and multiply them by scale_; the
 * helpers in the anonymous namespace work in pixels. Round shapes and lines hand raster a row
 * span, a signed distance and a colour, and raster turns the distance into coverage; plain
 * rectangles and polygons work out covered area instead. Both routes end in over, which blends one
 * pixel. Text also needs a rasterizer, set beforehand through set_text_rasterizer.
 */
#include "engine/paint.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

text_rasterizer* g_text = nullptr;

// The negated test also sends NaN to 0, which a plain v <= 0 would let through to an undefined
// conversion. Adding 0.5 rounds to nearest: 127.5 becomes 128.
inline std::uint8_t to_u8(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(v + 0.5);
}

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// std::hypot guards against overflow we never meet at pixel sizes, and is several times slower.
inline double dist(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// "Over" blend of colour s at effective opacity a (0..1) onto d; straight (not premultiplied)
// alpha. The common cases (opaque paint, opaque ground) take short paths.
inline void over(rgba& d, rgba s, float a) {
    if (a <= 0.0f) return;
    // Rounding up to opaque here shifts a channel by about a quarter of a level at most (255 *
    // 0.001), and spares the blend.
    if (a >= 0.999f) {
        d = rgba{s.r, s.g, s.b, 255};
        return;
    }
    // A clear ground has no colour worth mixing in, so the paint keeps its full colour and only
    // alpha carries the opacity: 200 at a = 0.5 is stored as 200 with alpha 128, not darkened to
    // 100.
    if (d.a == 0) {
        d = rgba{s.r, s.g, s.b, static_cast<std::uint8_t>(a * 255.0f + 0.5f)};
        return;
    }
    if (d.a == 255) {
        d.r = static_cast<std::uint8_t>(d.r + (s.r - d.r) * a + 0.5f);
        d.g = static_cast<std::uint8_t>(d.g + (s.g - d.g) * a + 0.5f);
        d.b = static_cast<std::uint8_t>(d.b + (s.b - d.b) * a + 0.5f);
        return;
    }
    // Both layers are partly clear, so the colours are weighted by what each contributes to the
    // joint opacity oa. With a = 0.5 over da = 0.5, oa is 0.75 and the weights are 2/3 and 1/3. ks
    // and kd add up to 1, which keeps the channels within 0 to 255.
    const float da = d.a * (1.0f / 255.0f);
    const float oa = a + da * (1.0f - a);
    const float kd = da * (1.0f - a) / oa, ks = a / oa;
    d.r = static_cast<std::uint8_t>(s.r * ks + d.r * kd + 0.5f);
    d.g = static_cast<std::uint8_t>(s.g * ks + d.g * kd + 0.5f);
    d.b = static_cast<std::uint8_t>(s.b * ks + d.b * kd + 0.5f);
    d.a = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
}

// Length of [a0, a1) inside [b0, b1).
inline double overlap(double a0, double a1, double b0, double b1) {
    // With unit-wide pixels the result is directly the covered fraction: pixel [3, 4) against
    // [3.25, 10) gives 0.75. Intervals that don't meet would come out negative, hence the floor at
    // 0.
    double v = std::min(a1, b1) - std::max(a0, b0);
    return v > 0 ? v : 0;
}

// Signed distance to an axis-aligned box centred at (0, 0) with half sizes hx, hy and corner
// radius r (0: sharp corners). Negative inside.
inline double box_sdf(double px, double py, double hx, double hy, double r) {
    // Measures to the box shrunk by r, then takes r off again, which rounds the corners. For hx =
    // 10, hy = 5, r = 2 the point (10, 0) has qx = 2 and qy = -3, giving 2 + 0 - 2 = 0, on the
    // edge; the centre gives 0 - 3 - 2 = -5.
    double qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// Distance from p to the segment a-b.
inline double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double l2 = dx * dx + dy * dy;
    // t is where p projects onto the segment, 0 at a and 1 at b; clamping it yields the round
    // ends. A segment of no length takes t = 0, so the distance is to the point a.
    double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
    t = clamp01(t);
    double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Rasterises a shape given by a signed distance (pixels, negative inside) over the pixel
// rectangle [x0, x1) x [y0, y1). `span(yc, lo, hi, hole_lo, hole_hi)` narrows each row (false:
// row empty) and may leave out a hole that the shape surely does not cover (a ring's inside);
// `paint(x, y)` gives the colour at a pixel centre. Templates, so the per-pixel calls inline.
template <class Span, class Sdf, class Paint>
void raster(image& im, double x0, double y0, double x1, double y1, Span span, Sdf sdf, Paint paint) {
    const int w = im.width(), h = im.height();
    // The bounds grow outward to whole pixels and are then clipped to the image. Row spans are
    // clipped against them again below, so a span may reach outside without a write beyond the
    // buffer.
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int iy1 = std::min(h, static_cast<int>(std::ceil(y1)));
    int bx0 = std::max(0, static_cast<int>(std::floor(x0)));
    int bx1 = std::min(w, static_cast<int>(std::ceil(x1)));
    if (iy0 >= iy1 || bx0 >= bx1) return;
    rgba* px = im.pixels().data();
    for (int y = iy0; y < iy1; ++y) {
        const double yc = y + 0.5;
        // A span that leaves the hole at 0, 0 yields skip0 = 0 and skip1 = -1, an empty range, so
        // nothing is skipped.
        double lo = x0, hi = x1, hlo = 0, hhi = 0;
        if (!span(yc, lo, hi, hlo, hhi)) continue;
        int ix0 = std::max(bx0, static_cast<int>(std::floor(lo)));
        int ix1 = std::min(bx1, static_cast<int>(std::ceil(hi)));
        // Pixels wholly inside the hole are skipped.
        int skip0 = static_cast<int>(std::ceil(hlo)), skip1 = static_cast<int>(std::floor(hhi)) - 1;
        rgba* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = ix0; x < ix1; ++x) {
            // Skips skip0 to skip1 inclusive, as the loop's own ++x steps past skip1. A hole from
            // 2.3 to 8.7 gives 3 and 7, so pixels 3 to 7 are left out. A hole one pixel wide fails
            // x < skip1 and is painted by distance as usual.
            if (x >= skip0 && x < skip1) {
                x = skip1;
                continue;
            }
            const double xc = x + 0.5;
            // Coverage falls from 1 to 0 across one pixel centred on the edge: distance -0.5 is
            // whole, 0 is half, 0.5 is nothing. Callers therefore have to give bounds that reach
            // at least half a pixel beyond the shape.
            const double cov = 0.5 - sdf(xc, yc);
            if (cov <= 0) continue;
            const rgba c = paint(xc, yc);
            over(row[x], c, static_cast<float>((cov >= 1 ? 1.0 : cov) * c.a * (1.0 / 255.0)));
        }
    }
}

inline auto whole_rows() {
    return [](double, double&, double&, double&, double&) { return true; };
}

// Row span of a disc of radius r (plus the anti-aliasing margin) centred at (cx, cy), less
// the hole of a ring whose inner radius is `inner` (0: none).
inline auto disc_rows(double cx, double cy, double r, double inner = 0) {
    return [=](double yc, double& lo, double& hi, double& hlo, double& hhi) {
        double R = r + 1, dy = yc - cy;
        if (std::fabs(dy) > R) return false;
        double s = std::sqrt(R * R - dy * dy);
        lo = cx - s;
        hi = cx + s;
        // The hole is one pixel smaller than the inner radius, so the soft inner edge stays in the
        // painted part. For r = 10 and inner = 6 the middle row spans cx - 11 to cx + 11 with a
        // hole from cx - 5 to cx + 5.
        double I = inner - 1;
        if (I > 0 && std::fabs(dy) < I) {
            double k = std::sqrt(I * I - dy * dy);
            hlo = cx - k;
            hhi = cx + k;
        }
        return true;
    };
}

inline auto solid(rgba c) {
    return [c](double, double) { return c; };
}

// Bilinear sample of `src` at pixel coordinates (fx, fy), premultiplied, out of range clear.
struct premul { float r = 0, g = 0, b = 0, a = 0; };
inline premul sample(const image& src, double fx, double fy) {
    // Pixel centres lie at half coordinates, so the shift makes fx = 2.5 fall exactly on pixel 2
    // with no share of pixel 3.
    fx -= 0.5;
    fy -= 0.5;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = static_cast<float>(fx - ix), ty = static_cast<float>(fy - iy);
    premul out;
    const int w = src.width(), h = src.height();
    const rgba* p = src.pixels().data();
    auto add = [&](int x, int y, float k) {
        if (x < 0 || y < 0 || x >= w || y >= h || k <= 0) return;
        const rgba& c = p[static_cast<std::size_t>(y) * w + x];
        // Weighting colour by alpha keeps the hidden colour of clear pixels from tinting the
        // result. Neighbours outside the source add nothing, so the borders fade out; the caller
        // must divide by a to get straight colour back.
        float a = c.a * (1.0f / 255.0f) * k;
        out.r += c.r * a;
        out.g += c.g * a;
        out.b += c.b * a;
        out.a += a;
    };
    add(ix, iy, (1 - tx) * (1 - ty));
    add(ix + 1, iy, tx * (1 - ty));
    add(ix, iy + 1, (1 - tx) * ty);
    add(ix + 1, iy + 1, tx * ty);
    return out;
}

// Copies src pixel for pixel with its top left at pixel (ox, oy) of dst, tinted alpha `k`.
void blit_pixels(image& dst, const image& src, int ox, int oy, float k = 1.0f) {
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    // Clips in source coordinates. With ox = -3, a source 10 wide and a target 5 wide, x runs from
    // 3 to 7 and lands on target columns 0 to 4. When the two don't meet, the range is empty and
    // the loops do nothing.
    int y0 = std::max(0, -oy), y1 = std::min(sh, dh - oy);
    int x0 = std::max(0, -ox), x1 = std::min(sw, dw - ox);
    const rgba* s = src.pixels().data();
    rgba* d = dst.pixels().data();
    for (int y = y0; y < y1; ++y) {
        const rgba* srow = s + static_cast<std::size_t>(y) * sw;
        rgba* drow = d + static_cast<std::size_t>(y + oy) * dw + ox;
        for (int x = x0; x < x1; ++x) {
            const rgba c = srow[x];
            if (c.a) over(drow[x], c, c.a * (1.0f / 255.0f) * k);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- colours

rgba mix(rgba a, rgba b, double t) {
    t = clamp01(t);
    return rgba{to_u8(a.r + (b.r - a.r) * t), to_u8(a.g + (b.g - a.g) * t), to_u8(a.b + (b.b - a.b) * t),
                to_u8(a.a + (b.a - a.a) * t)};
}

// 0 gives black, 1 leaves the colour alone, 2 or more gives white, and alpha is kept. A channel of
// 100 at f = 1.5 becomes 100 + 155 * 0.5 = 177.5, stored as 178. Negative or NaN factors count as
// 0.
rgba shade(rgba c, double f) {
    if (!(f >= 0)) f = 0;
    if (f <= 1) return rgba{to_u8(c.r * f), to_u8(c.g * f), to_u8(c.b * f), c.a};
    double k = std::min(1.0, f - 1);  // toward white
    return rgba{to_u8(c.r + (255 - c.r) * k), to_u8(c.g + (255 - c.g) * k), to_u8(c.b + (255 - c.b) * k), c.a};
}

rgba with_alpha(rgba c, std::uint8_t a) { return rgba{c.r, c.g, c.b, a}; }

// Only the pointer is kept and nothing here deletes it, so the rasterizer must outlive its use or
// be replaced first. Null turns text drawing off.
void set_text_rasterizer(text_rasterizer* r) { g_text = r; }
text_rasterizer* get_text_rasterizer() { return g_text; }

// ---------------------------------------------------------------- image

image::image(int w, int h, double scale) {
    // A zero, negative, NaN or infinite scale falls back to 1, since drawing multiplies by the
    // scale and some methods divide by it.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    scale_ = scale;
    // The small subtraction absorbs rounding noise: 100 at scale 1.1 comes out a hair above 110
    // and would otherwise gain an extra column. Real fractions still round up, so 10 at 1.25 takes
    // 13 pixels.
    pw_ = static_cast<int>(std::ceil(w_ * scale - 1e-6));
    ph_ = static_cast<int>(std::ceil(h_ * scale - 1e-6));
    // A tiny scale must not make a non-empty image vanish, so it keeps at least one pixel per
    // side.
    if (w_ > 0) pw_ = std::max(pw_, 1);
    if (h_ > 0) ph_ = std::max(ph_, 1);
    px_.assign(static_cast<std::size_t>(pw_) * static_cast<std::size_t>(ph_), rgba{0, 0, 0, 0});
}

rgba image::at(int px, int py) const {
    if (px < 0 || py < 0 || px >= pw_ || py >= ph_) return rgba{0, 0, 0, 0};
    return px_[static_cast<std::size_t>(py) * pw_ + px];
}

void image::clear(rgba c) { std::fill(px_.begin(), px_.end(), c); }

// Unlike the shape methods, this takes buffer pixels, not scaled units. Positions outside are
// ignored, and coverage is clamped before it multiplies the colour's alpha.
void image::blend_px(int px, int py, rgba c, double coverage) {
    if (px < 0 || py < 0 || px >= pw_ || py >= ph_) return;
    over(px_[static_cast<std::size_t>(py) * pw_ + px], c, static_cast<float>(clamp01(coverage) * c.a / 255.0));
}

void image::fill_span_sdf(double x0, double y0, double x1, double y1, const std::function<double(double, double)>& sdf,
                          rgba c) {
    const double s = scale_;
    // The callback works in image units, so pixel positions are divided by s on the way in and the
    // distance is multiplied by s on the way out; without that the soft edge would not be one
    // pixel wide. No margin is added, so the caller's rectangle has to include room for that edge.
    raster(*this, x0 * s, y0 * s, x1 * s, y1 * s, whole_rows(),
           [&](double x, double y) { return sdf(x / s, y / s) * s; }, solid(c));
}

void image::fill_rect(double x, double y, double w, double h, rgba c) {
    if (!(w > 0) || !(h > 0) || c.a == 0) return;
    const double s = scale_;
    const double x0 = x * s, y0 = y * s, x1 = (x + w) * s, y1 = (y + h) * s;
    int iy0 = std::max(0, static_cast<int>(std::floor(y0))), iy1 = std::min(ph_, static_cast<int>(std::ceil(y1)));
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))), ix1 = std::min(pw_, static_cast<int>(std::ceil(x1)));
    if (ix0 >= ix1 || iy0 >= iy1) return;
    const float ca = c.a / 255.0f;
    // Exact area coverage: the edge columns and rows are partial, the inside is whole.
    std::vector<float> colcov(static_cast<std::size_t>(ix1 - ix0));
    // Column shares are the same for each row, so they are worked out once. A rectangle from x =
    // 1.25 to 3.5 touches columns 1 to 3 with shares 0.75, 1 and 0.5; multiplied by the row's
    // share this is the covered area.
    for (int px = ix0; px < ix1; ++px) colcov[px - ix0] = static_cast<float>(overlap(px, px + 1, x0, x1));
    for (int py = iy0; py < iy1; ++py) {
        const float rc = static_cast<float>(overlap(py, py + 1, y0, y1)) * ca;
        rgba* row = px_.data() + static_cast<std::size_t>(py) * pw_;
        for (int px = ix0; px < ix1; ++px) over(row[px], c, rc * colcov[px - ix0]);
    }
}

void image::stroke_rect(double x, double y, double w, double h, double width, rgba c) {
    if (!(w > 0) || !(h > 0) || !(width > 0)) return;
    stroke_round_rect(x, y, w, h, 0, width, c);
}

void image::fill_round_rect(double x, double y, double w, double h, double r, rgba c) {
    if (!(w > 0) || !(h > 0) || c.a == 0) return;
    const double s = scale_;
    const double hx = w * s / 2, hy = h * s / 2, cx = x * s + hx, cy = y * s + hy;
    // The radius can't exceed half the shorter side, or the corners would overlap. A 20 by 10
    // pixel box asked for radius 50 gets 5, which makes its short ends half circles.
    const double rr = std::clamp(r * s, 0.0, std::min(hx, hy));
    // Pixels of a row whose centres lie half a pixel or more inside are wholly covered: they
    // are blended at once, and only the edge is worked out by distance (a dialog panel is
    // mostly inside). [a, b) in pixels; empty when a >= b.
    const double ri = rr - 0.5;
    // Both the raster's hole and the direct fill below take their range from here. They must agree
    // pixel for pixel: an overlap would blend a translucent colour twice, and a gap would leave
    // pixels unpainted.
    auto inside = [=](double yc, int& a, int& b) {
        const double ey = std::fabs(yc - cy) - (hy - rr);
        double half = -1;
        // ey tells how far the row reaches into the corner zone. For hx = 20, hy = 10, rr = 4, a
        // row 8 from the centre has ey = 2 and half = 16 + sqrt(3.5 * 3.5 - 4), about 18.9. Rows
        // in neither case keep half negative and are left wholly to the raster.
        if (ey <= 0 && std::fabs(yc - cy) <= hy - 0.5)
            half = hx - 0.5;
        else if (ey > 0 && ri > 0 && ey < ri)
            half = (hx - rr) + std::sqrt(ri * ri - ey * ey);
        half -= 1e-6;  // never a pixel the distance test would not cover wholly
        // Turns the range of centres into pixel indices, where pixel a has its centre at a + 0.5.
        // With cx = 10 and half = 4 (ignoring the tiny trim) a is 6 and b is 14, the centres
        // running from 6.5 to 13.5.
        a = static_cast<int>(std::ceil(cx - half - 0.5));
        b = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
        a = std::max(a, 0);
        b = std::min(b, pw_);
        if (b - a < 2) a = b = 0;  // the raster's hole is at least two pixels
    };
    auto rows = [=](double yc, double&, double&, double& hlo, double& hhi) {
        int a, b;
        inside(yc, a, b);
        if (a < b) {  // the raster leaves out [ceil(hlo), floor(hhi) - 1] inclusive
            hlo = a;
            hhi = b;
        }
        return true;
    };
    raster(*this, cx - hx - 1, cy - hy - 1, cx + hx + 1, cy + hy + 1, rows,
           [=](double px, double py) { return box_sdf(px - cx, py - cy, hx, hy, rr); }, solid(c));
    const int iy0 = std::max(0, static_cast<int>(std::floor(cy - hy - 1)));
    const int iy1 = std::min(ph_, static_cast<int>(std::ceil(cy + hy + 1)));
    // The same alpha arithmetic as raster uses at full coverage, so no seam shows between the
    // directly filled middle and the edge.
    const float k = static_cast<float>(1.0 * c.a * (1.0 / 255.0));
    for (int py = iy0; py < iy1; ++py) {
        int a, b;
        inside(py + 0.5, a, b);
        rgba* row = px_.data() + static_cast<std::size_t>(py) * pw_;
        for (int px = a; px < b; ++px) over(row[px], c, k);
    }
}

void image::stroke_round_rect(double x, double y, double w, double h, double r, double width, rgba c) {
    if (!(w > 0) || !(h > 0) || !(width > 0) || c.a == 0) return;
    const double s = scale_;
    const double hx = w * s / 2, hy = h * s / 2, cx = x * s + hx, cy = y * s + hy;
    const double rr = std::clamp(r * s, 0.0, std::min(hx, hy));
    const double ws = width * s;
    // The border lies inside the outline: a band of `width` within the shape. Rows skip the
    // inside, which the band cannot reach (a frame round a whole background is mostly inside).
    const double ri = std::max(0.0, rr - ws);  // the inner outline's corner radius
    auto rows = [=](double yc, double&, double&, double& hlo, double& hhi) {
        double dy = std::fabs(yc - cy), inner_x = -1;
        // Rows clear of the inner corners skip the full inner width; rows that cross them skip
        // only the part between the corners. For hx = 50, hy = 30, rr = 8, ws = 2, rows within 21
        // of the centre leave out 47 to either side, and those within 27 leave out 41. The extra
        // pixel of margin keeps the soft inner edge.
        if (dy < hy - ws - ri - 1)
            inner_x = hx - ws - 1;
        else if (dy < hy - ws - 1)
            inner_x = hx - ws - ri - 1;
        if (inner_x > 0) {
            hlo = cx - inner_x;
            hhi = cx + inner_x;
        }
        return true;
    };
    raster(*this, cx - hx - 1, cy - hy - 1, cx + hx + 1, cy + hy + 1, rows,
           [=](double px, double py) {
               double d = box_sdf(px - cx, py - cy, hx, hy, rr);
               // Cuts the inside away, so that only depths from 0 to ws remain. With ws = 2 a
               // depth of 1 gives max(-1, -1) = -1, inside the band; a depth of 5 gives max(-5, 3)
               // = 3, outside.
               return std::max(d, -(d + ws));
           },
           solid(c));
}

void image::fill_circle(double cx, double cy, double r, rgba c) {
    if (!(r > 0) || c.a == 0) return;
    const double s = scale_;
    const double X = cx * s, Y = cy * s, R = r * s;
    raster(*this, X - R - 1, Y - R - 1, X + R + 1, Y + R + 1, disc_rows(X, Y, R),
           [=](double px, double py) { return dist(px - X, py - Y) - R; }, solid(c));
}

void image::stroke_circle(double cx, double cy, double r, double width, rgba c) {
    if (!(r > 0) || !(width > 0) || c.a == 0) return;
    const double s = scale_;
    const double X = cx * s, Y = cy * s, R = r * s, W = width * s;
    // The inner radius is passed so that rows can skip the ring's middle. A width beyond the
    // radius makes it negative, and disc_rows then leaves no hole.
    raster(*this, X - R - 1, Y - R - 1, X + R + 1, Y + R + 1, disc_rows(X, Y, R, R - W),
           [=](double px, double py) {
               double d = dist(px - X, py - Y) - R;
               return std::max(d, -(d + W));
           },
           solid(c));
}

void image::fill_ellipse(double cx, double cy, double rx, double ry, rgba c) {
    if (!(rx > 0) || !(ry > 0) || c.a == 0) return;
    const double s = scale_;
    const double X = cx * s, Y = cy * s, RX = rx * s, RY = ry * s;
    auto rows = [=](double yc, double& lo, double& hi, double&, double&) {
        double ey = RY + 1, dy = yc - Y;
        if (std::fabs(dy) > ey) return false;
        // The row's half width on an ellipse grown by one pixel for the soft edge. The floor at 0
        // keeps rounding from putting a negative number under the root when dy is almost ey.
        double k = std::sqrt(std::max(0.0, 1 - (dy / ey) * (dy / ey)));
        lo = X - (RX + 1) * k;
        hi = X + (RX + 1) * k;
        return true;
    };
    // Distance estimate: the implicit function over its gradient's length.
    auto sdf = [=](double px, double py) {
        double dx = px - X, dy = py - Y;
        double u = dx / RX, v = dy / RY;
        double k = std::sqrt(u * u + v * v);
        // At the centre the gradient vanishes and the division below would fail, so the depth is
        // given as the shorter half axis.
        if (k < 1e-9) return -std::min(RX, RY);
        double gx = dx / (RX * RX), gy = dy / (RY * RY);
        // For a circle the estimate is exact: RX = RY = 10 and dx = 12 give k = 1.2, g = 0.1 and a
        // distance of 0.2 / 0.1 = 2. For a true ellipse it is close near the edge, where coverage
        // is decided.
        double g = std::sqrt(gx * gx + gy * gy) / k;
        return (k - 1) / g;
    };
    raster(*this, X - RX - 1, Y - RY - 1, X + RX + 1, Y + RY + 1, rows, sdf, solid(c));
}

void image::fill_polygon(const std::vector<pt>& pts, rgba c) {
    if (pts.size() < 3 || c.a == 0) return;
    const double s = scale_;
    struct edge { double x0, y0, x1, y1; int dir; };
    std::vector<edge> edges;
    double miny = 1e300, maxy = -1e300, minx = 1e300, maxx = -1e300;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const pt& a = pts[i];
        // The modulo joins the last point to the first, so callers needn't repeat the starting
        // point.
        const pt& b = pts[(i + 1) % pts.size()];
        double ax = a.x * s, ay = a.y * s, bx = b.x * s, by = b.y * s;
        // One non-finite corner drops the whole polygon before anything is drawn, and before the
        // bounds are converted to int.
        if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
        minx = std::min({minx, ax, bx});
        maxx = std::max({maxx, ax, bx});
        miny = std::min({miny, ay, by});
        maxy = std::max({maxy, ay, by});
        // A level edge has no height to divide by and crosses no sample row, so it counts toward
        // the bounds but not as an edge. The others are stored top to bottom, with dir keeping the
        // original direction for the winding count.
        if (ay == by) continue;
        if (ay < by)
            edges.push_back({ax, ay, bx, by, 1});
        else
            edges.push_back({bx, by, ax, ay, -1});
    }
    int iy0 = std::max(0, static_cast<int>(std::floor(miny))), iy1 = std::min(ph_, static_cast<int>(std::ceil(maxy)));
    int ix0 = std::max(0, static_cast<int>(std::floor(minx))), ix1 = std::min(pw_, static_cast<int>(std::ceil(maxx)));
    if (ix0 >= ix1 || iy0 >= iy1) return;
    // Scanline coverage: several sub-rows per pixel row, each span's horizontal coverage exact
    // (fractional ends), non-zero winding; accumulated per row in a difference array.
    constexpr int sub = 5;
    const float wsub = 1.0f / sub;
    const int n = ix1 - ix0;
    // acc holds the partly covered end pixels, while delta holds where whole coverage starts and
    // stops. A span reaching the right bound has ib = n, so the arrays must be longer than n.
    std::vector<float> acc(static_cast<std::size_t>(n) + 2), delta(static_cast<std::size_t>(n) + 2);
    std::vector<std::pair<double, int>> xs;
    auto add_span = [&](double a, double b) {
        a = std::max(a, static_cast<double>(ix0)) - ix0;
        b = std::min(b, static_cast<double>(ix1)) - ix0;
        if (!(b > a)) return;
        int ia = static_cast<int>(a), ib = static_cast<int>(b);
        if (ia == ib) {
            acc[ia] += static_cast<float>(b - a) * wsub;
            return;
        }
        // For a = 1.25 and b = 4.5, acc[1] gains 0.75 * 0.2, delta[2] goes up and delta[4] down by
        // 0.2, and acc[4] gains 0.5 * 0.2. That sums to 0.65, the span's length of 3.25 times the
        // sub-row's weight.
        acc[ia] += static_cast<float>(ia + 1 - a) * wsub;
        delta[ia + 1] += wsub;
        delta[ib] -= wsub;
        if (ib < n) acc[ib] += static_cast<float>(b - ib) * wsub;
    };
    for (int py = iy0; py < iy1; ++py) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        std::fill(delta.begin(), delta.end(), 0.0f);
        bool any = false;
        for (int k = 0; k < sub; ++k) {
            const double y = py + (k + 0.5) / sub;
            xs.clear();
            // The test includes an edge's top end but not its bottom, so a corner shared by two
            // edges running on downward is counted once. Counting it twice would upset the winding
            // for the rest of the row.
            for (const edge& e : edges)
                if (y >= e.y0 && y < e.y1) xs.emplace_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir);
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            // Sums the directions of the crossings from left to right and fills while the sum
            // isn't 0. The middle of a five-pointed star drawn in one stroke has winding 2 or -2
            // and is therefore filled.
            int wind = 0;
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                wind += xs[i].second;
                if (wind != 0) {
                    add_span(xs[i].first, xs[i + 1].first);
                    any = true;
                }
            }
        }
        if (!any) continue;
        rgba* row = px_.data() + static_cast<std::size_t>(py) * pw_;
        float run = 0;
        const float ca = c.a / 255.0f;
        for (int i = 0; i < n; ++i) {
            // The running sum of delta is the whole coverage at this pixel. The cap stops rounding
            // in the added fifths from exceeding full coverage.
            run += delta[i];
            float cov = std::min(1.0f, run + acc[i]);
            if (cov > 0.0005f) over(row[ix0 + i], c, cov * ca);
        }
    }
}

void image::line(double x1, double y1, double x2, double y2, double width, rgba c) {
    if (!(width > 0) || c.a == 0) return;
    // Hairlines: drawn a pixel wide, fainter by their width.
    double wp = width * scale_;
    if (wp < 1) {
        c.a = to_u8(c.a * wp);
        wp = 1;
    }
    const double s = scale_;
    const double ax = x1 * s, ay = y1 * s, bx = x2 * s, by = y2 * s, hw = wp / 2;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    const double R = hw + 1;
    const double dx = bx - ax, dy = by - ay, L = dist(dx, dy);
    // A line of no length gets an arbitrary direction to avoid dividing by 0. The straight part is
    // then skipped and the two equal discs leave a round dot.
    const double ux = L > 0 ? dx / L : 1, uy = L > 0 ? dy / L : 0;
    // Each row crosses the (convex) round-capped band in one interval: the union of the end
    // discs' chords and the straight part's.
    auto rows = [=](double yc, double& lo, double& hi, double&, double&) {
        // Starts as an inverted interval; if no part touches the row, l stays above h and the row
        // is reported empty.
        double l = 1e300, h = -1e300;
        auto disc = [&](double cx, double cy) {
            double d = yc - cy;
            if (std::fabs(d) > R) return;
            double k = std::sqrt(R * R - d * d);
            l = std::min(l, cx - k);
            h = std::max(h, cx + k);
        };
        disc(ax, ay);
        disc(bx, by);
        if (L > 0) {
            // t = (x - ax) * ux + (yc - ay) * uy in [0, L];  e = -(x - ax) * uy + (yc - ay) * ux in [-R, R]
            double a = -1e300, b = 1e300;
            // Narrows [a, b], measured from ax, to where coef * x + base lies between mn and mx. A
            // coefficient near 0 makes the condition the same along the whole row, so it either
            // changes nothing or empties the interval. A negative one reverses the two ends, hence
            // the swap. For a vertical line the first call tests the row's height and the second
            // gives -R to R.
            auto constrain = [&](double coef, double base, double mn, double mx) {
                if (std::fabs(coef) < 1e-12) {
                    if (base < mn || base > mx) a = 1e300;
                    return;
                }
                double p = (mn - base) / coef, q = (mx - base) / coef;
                if (p > q) std::swap(p, q);
                a = std::max(a, p);
                b = std::min(b, q);
            };
            constrain(ux, (yc - ay) * uy, 0, L);
            constrain(-uy, (yc - ay) * ux, -R, R);
            if (a <= b) {
                l = std::min(l, ax + a);
                h = std::max(h, ax + b);
            }
        }
        if (l > h) return false;
        lo = l;
        hi = h;
        return true;
    };
    raster(*this, std::min(ax, bx) - R, std::min(ay, by) - R, std::max(ax, bx) + R, std::max(ay, by) + R, rows,
           [=](double px, double py) { return segment_distance(px, py, ax, ay, bx, by) - hw; }, solid(c));
}

void image::vertical_gradient(double x, double y, double w, double h, rgba top, rgba bottom) {
    if (!(w > 0) || !(h > 0)) return;
    const double s = scale_;
    const double x0 = x * s, y0 = y * s, x1 = (x + w) * s, y1 = (y + h) * s;
    int iy0 = std::max(0, static_cast<int>(std::floor(y0))), iy1 = std::min(ph_, static_cast<int>(std::ceil(y1)));
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))), ix1 = std::min(pw_, static_cast<int>(std::ceil(x1)));
    if (ix0 >= ix1 || iy0 >= iy1) return;
    std::vector<float> colcov(static_cast<std::size_t>(ix1 - ix0));
    for (int px = ix0; px < ix1; ++px) colcov[px - ix0] = static_cast<float>(overlap(px, px + 1, x0, x1));
    for (int py = iy0; py < iy1; ++py) {
        // The position is taken at the pixel's centre from the unclipped top, so a rectangle
        // partly off the image keeps its colours in place. Four whole rows get 0.125, 0.375, 0.625
        // and 0.875.
        const rgba c = mix(top, bottom, (py + 0.5 - y0) / (y1 - y0));
        const float rc = static_cast<float>(overlap(py, py + 1, y0, y1)) * (c.a / 255.0f);
        rgba* row = px_.data() + static_cast<std::size_t>(py) * pw_;
        for (int px = ix0; px < ix1; ++px) over(row[px], c, rc * colcov[px - ix0]);
    }
}

void image::radial_gradient(double cx, double cy, double r, rgba inner, rgba outer) {
    if (!(r > 0)) return;
    const double s = scale_;
    const double X = cx * s, Y = cy * s, R = r * s;
    // Colours from a table of steps: finer than 8-bit colour can show, and no blend per pixel.
    constexpr int steps = 1024;
    std::vector<rgba> lut(steps + 1);
    for (int i = 0; i <= steps; ++i) lut[i] = mix(inner, outer, static_cast<double>(i) / steps);
    const rgba* tab = lut.data();
    // Maps distance to a table index: with R = 50, a pixel 25 from the centre reads entry 512, the
    // halfway colour.
    const double k = steps / R;
    raster(*this, X - R - 1, Y - R - 1, X + R + 1, Y + R + 1, disc_rows(X, Y, R),
           [=](double px, double py) { return dist(px - X, py - Y) - R; },
           [=](double px, double py) {
               double t = dist(px - X, py - Y) * k;
               // The soft rim paints pixels a little beyond R, so the index is held at the last
               // entry.
               return tab[t >= steps ? steps : static_cast<int>(t + 0.5)];
           });
}

void image::shaded_circle(double cx, double cy, double r, rgba base) {
    if (!(r > 0) || base.a == 0) return;
    const double s = scale_;
    const double X = cx * s, Y = cy * s, R = r * s;
    const double hx = X - 0.38 * R, hy = Y - 0.42 * R;  // the light comes from the upper left
    const rgba light = shade(base, 1.55), dark = shade(base, 0.45);
    const rgba specular = rgba{255, 255, 255, base.a};
    raster(*this, X - R - 1, Y - R - 1, X + R + 1, Y + R + 1, disc_rows(X, Y, R),
           [=](double px, double py) { return dist(px - X, py - Y) - R; },
           [=](double px, double py) {
               // The colour runs from light through base at t = 0.45 to dark at t = 1. The light
               // point lies about 0.57 R from the centre, so the far rim reaches t of about 1.1,
               // which mix clamps to dark.
               double t = dist(px - hx, py - hy) / (1.42 * R);
               rgba c = t < 0.45 ? mix(light, base, t / 0.45) : mix(base, dark, (t - 0.45) / 0.55);
               // A small soft specular spot near the highlight.
               double sd = dist(px - (X - 0.45 * R), py - (Y - 0.5 * R)) / (0.22 * R);
               // The squared falloff fades the spot softly: 85 percent toward white at its middle,
               // about 21 percent halfway out, nothing at its edge.
               if (sd < 1) c = mix(c, specular, (1 - sd) * (1 - sd) * 0.85);
               // Rim darkening toward the edge.
               double e = dist(px - X, py - Y) / R;
               if (e > 0.85) c = mix(c, dark, std::min(1.0, (e - 0.85) / 0.15) * 0.6);
               c.a = base.a;
               return c;
           });
}

void image::text(double x, double y, std::string_view utf8, std::string_view font, double size, rgba c, int halign,
                 int valign, double outline, rgba outline_c) {
    if (!g_text || utf8.empty() || !(size > 0)) return;
    const double s = scale_;
    // Rendering at the scaled size gives glyphs at the buffer's own resolution, instead of
    // enlarging a smaller picture.
    image t = g_text->render(utf8, font, size * s, c);
    if (t.width() <= 0 || t.height() <= 0) return;
    const double w = t.width(), h = t.height();
    double px = x * s, py = y * s;
    // Alignment uses the rendered size, which is already in pixels, so it follows the scaling.
    // Values other than 1 and 2 leave x at the left and y at the top.
    if (halign == 1) px -= w / 2;
    if (halign == 2) px -= w;
    if (valign == 1) py -= h / 2;
    if (valign == 2) py -= h;
    // Whole-pixel positions let the glyphs be copied without resampling, which would blur them.
    const int ox = static_cast<int>(std::lround(px)), oy = static_cast<int>(std::lround(py));
    const int o = static_cast<int>(std::lround(outline * s));
    if (outline > 0 && outline_c.a > 0) {
        // The outline: the text's coverage grown by a disc of the outline's radius.
        const int r = std::max(1, o);
        // The mask has r extra pixels on each side for the growth, which is why it is placed at ox
        // - r, oy - r below.
        const int mw = t.width() + 2 * r, mh = t.height() + 2 * r;
        image m(mw, mh, 1.0);
        std::vector<std::uint8_t> grown(static_cast<std::size_t>(mw) * mh, 0);
        const int tw = t.width();
        const auto& tp = t.pixels();
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                // The added r rounds the disc to the pixel grid: for r = 2 the limit is 6, so (2,
                // 1) with 5 belongs and (2, 2) with 8 doesn't.
                if (dx * dx + dy * dy > r * r + r) continue;
                for (int yy = 0; yy < t.height(); ++yy) {
                    const rgba* srow = tp.data() + static_cast<std::size_t>(yy) * tw;
                    std::uint8_t* grow = grown.data() + static_cast<std::size_t>(yy + r + dy) * mw + r + dx;
                    // Taking the maximum rather than a sum keeps soft glyph edges soft where the
                    // shifted copies overlap.
                    for (int xx = 0; xx < tw; ++xx) grow[xx] = std::max(grow[xx], srow[xx].a);
                }
            }
        auto& mp = m.pixels();
        for (std::size_t i = 0; i < mp.size(); ++i)
            mp[i] = rgba{outline_c.r, outline_c.g, outline_c.b,
                         static_cast<std::uint8_t>(grown[i] * outline_c.a / 255)};
        // The outline goes down first because its mask also covers the glyphs' own area and would
        // otherwise hide them.
        blit_pixels(*this, m, ox - r, oy - r);
    }
    blit_pixels(*this, t, ox, oy);
}

void image::blit(const image& src, double x, double y) {
    if (src.width() <= 0 || src.height() <= 0) return;
    const double s = scale_;
    const double ox = x * s, oy = y * s;
    // With equal scales and a whole-pixel position each source pixel matches one target pixel, so
    // a plain copy gives the exact result without sampling.
    if (std::fabs(src.scale() - s) < 1e-9 && ox == std::floor(ox) && oy == std::floor(oy)) {
        blit_pixels(*this, src, static_cast<int>(ox), static_cast<int>(oy));
        return;
    }
    // Resampled: each of our pixels reads the source at the same sprite point.
    const double k = src.scale() / s;  // source pixels per pixel of ours
    const double w = src.width() / k, h = src.height() / k;
    int iy0 = std::max(0, static_cast<int>(std::floor(oy))), iy1 = std::min(ph_, static_cast<int>(std::ceil(oy + h)));
    int ix0 = std::max(0, static_cast<int>(std::floor(ox))), ix1 = std::min(pw_, static_cast<int>(std::ceil(ox + w)));
    for (int py = iy0; py < iy1; ++py) {
        rgba* row = px_.data() + static_cast<std::size_t>(py) * pw_;
        const double fy = (py + 0.5 - oy) * k;
        for (int px = ix0; px < ix1; ++px) {
            premul p = sample(src, (px + 0.5 - ox) * k, fy);
            // Skips pixels that would barely show and keeps the division below away from zero.
            if (p.a <= 0.0005f) continue;
            const float inv = 1.0f / p.a;
            // The sample is divided back to straight colour because over expects that. Opacity
            // goes in as the separate argument; over doesn't read the 255 in the colour.
            over(row[px], rgba{to_u8(p.r * inv), to_u8(p.g * inv), to_u8(p.b * inv), 255}, std::min(1.0f, p.a));
        }
    }
}

}  // namespace engine
