#pragma once
// Small drawing kit for the painted table art: polygons with outlines, motifs (suits, stars,
// hearts, leaves...) and fast whole-area textures. Coordinates are sprite coordinates of the
// image (room pixels for the backgrounds).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/paint.h"
#include "resources/art_kit.h"

namespace tables::kit {

using engine::image;
using engine::pt;
using engine::rgba;

// A small deterministic generator, so every painting of a picture is the same picture.
struct dice {
    std::uint32_t s;
    explicit dice(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

std::vector<pt> ngon(double cx, double cy, double r, int n, double rot_deg = 0);
using art::star;
std::vector<pt> ellipse_pts(double cx, double cy, double rx, double ry, double rot_deg = 0, int n = 48);
// Turns and moves a shape given around (0, 0).
std::vector<pt> place(const std::vector<pt>& shape, double cx, double cy, double scale, double rot_deg = 0);

void polyline(image& img, const std::vector<pt>& pts, double width, rgba c, bool closed = false);
void outlined(image& img, const std::vector<pt>& pts, rgba fill, rgba line, double width);
// A filled shape with a drop shadow, an outline and a lighter inner highlight.
void embossed(image& img, const std::vector<pt>& pts, rgba fill, rgba line, double width, double shadow = 6);
// Rounded panel with a bevel: shadow, dark edge, body gradient, light top line.
void bevel_panel(image& img, double x, double y, double w, double h, double r, rgba body, rgba edge,
                 double edge_w = 6);

// Motifs, centred on (cx, cy), `s` about their height.
void heart(image& img, double cx, double cy, double s, rgba c, double rot_deg = 0);
void spade(image& img, double cx, double cy, double s, rgba c);
void club(image& img, double cx, double cy, double s, rgba c);
void diamond(image& img, double cx, double cy, double s, rgba c);
void banana(image& img, double cx, double cy, double s, double rot_deg);
void leaf(image& img, double cx, double cy, double len, double wid, double rot_deg, rgba c);
void pumpkin(image& img, double cx, double cy, double r, bool face);
void bat(image& img, double cx, double cy, double s, rgba c);
void crescent(image& img, double cx, double cy, double r, rgba c, rgba sky);
void ufo(image& img, double cx, double cy, double s);
void planet(image& img, double cx, double cy, double r, rgba c, rgba ring);
void guitar(image& img, double cx, double cy, double s, double rot_deg, rgba body, rgba line);
void bolt(image& img, double cx, double cy, double s, rgba c);
void note(image& img, double cx, double cy, double s, rgba c);
void ghost(image& img, double cx, double cy, double s, rgba c);
void chomper(image& img, double cx, double cy, double r, double mouth_deg, double facing_deg, rgba c);
void cloud(image& img, double cx, double cy, double s, rgba c);
void balloon(image& img, double cx, double cy, double s, rgba c);
void cherries(image& img, double cx, double cy, double s);
void coin(image& img, double cx, double cy, double r);
void mask(image& img, double cx, double cy, double s, rgba c, rgba trim);
void sauropod(image& img, double cx, double cy, double s, rgba c, bool facing_left);
void footprint(image& img, double cx, double cy, double s, double rot_deg, rgba c);
void fern(image& img, double x, double y, double len, double rot_deg, rgba c);
void flower(image& img, double cx, double cy, double r, rgba petal, rgba centre);
void bulbs(image& img, double x, double y, double w, double h, double step, rgba on, rgba off);
// A pin: shadow, peg of exactly radius r with rim and highlight.
void peg(image& img, double cx, double cy, double r, rgba c);

// Fast area textures over a box (room coordinates), straight on the pixels.
void noise(image& img, double l, double t, double r, double b, double amount, std::uint32_t seed);
void stripes(image& img, double l, double t, double r, double b, double period, double angle_deg, rgba c,
             double duty = 0.5);
void radial_rays(image& img, double cx, double cy, double l, double t, double r, double b, int rays, rgba c,
                 double rot_deg = 0);
void dots(image& img, double l, double t, double r, double b, double step, double rad, rgba c);
void tiles(image& img, double l, double t, double r, double b, double w, double h, double grout, rgba c);
void vignette(image& img, double l, double t, double r, double b, double strength);

// Text with a drop shadow and an outline, centred on (x, y).
void title_text(image& img, double x, double y, std::string_view text, std::string_view font, double size,
                rgba fill, rgba line, double outline, rgba shadow);

}  // namespace tables::kit
