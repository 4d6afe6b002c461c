#pragma once
// A machine's selector tile: the colours of its card and the painter of the scene on it. The
// machine's folder registers it from a static registrar; the menu paints the card around it (the
// gradient, the title's ribbon from the descriptor's `title`, the frame and the gloss).
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/paint.h"
#include "tables/art_kit.h"

namespace tables {

struct tile_look {
    int mesa = 0;  // the machine whose tile it is
    engine::rgba top, bottom, frame;
    void (*scene)(engine::image&) = nullptr;  // on the tile's 320 x 320 card
};

void register_tile_look(const tile_look& t);
struct tile_look_registrar {
    explicit tile_look_registrar(const tile_look& t) { register_tile_look(t); }
};
// nullptr when the machine registered no tile look.
const tile_look* tile_look_of(int mesa);

namespace tile_kit {

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;

inline constexpr double T = 320;  // tile sprite size
inline constexpr rgba gold = rgb(255, 204, 64), gold_dark = rgb(150, 95, 10);

// The corners of a w x h rectangle about (cx, cy) turned by `deg` degrees.
inline std::vector<pt> rect_pts(double cx, double cy, double w, double h, double deg) {
    const double a = deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<pt> v;
    for (auto [dx, dy] : std::array<std::pair<double, double>, 4>{{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}})
        v.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
    return v;
}

// A four-point glint with its glow.
inline void sparkle(image& im, double x, double y, double r, rgba c = rgb(255, 250, 220)) {
    im.radial_gradient(x, y, r * 1.6, with_alpha(c, 90), with_alpha(c, 0));
    im.fill_polygon(kit::star(x, y, r, r * 0.22, 4), c);
}

}  // namespace tile_kit
}  // namespace tables
