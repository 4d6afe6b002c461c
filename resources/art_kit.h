#pragma once
// What every painter of the game's art starts from: the sprite's box, origin, frames, texture
// group and touch mask in one call, and the star outline that every layer's art draws. The other
// drawing motifs are in tables/art_kit.h.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/paint.h"
#include "engine/resources.h"

namespace art {

// A sprite `w` x `h` with its origin at (xo, yo); the painter and any mask numbers are set after
// (or passed here). `group` "" for sprites every room needs at once.
inline engine::sprite_def sprite(std::string name, int w, int h, double xo, double yo, int frames = 1,
                                 std::string group = {}, engine::mask_shape mask = engine::mask_shape::rect,
                                 std::function<void(engine::image&, int)> paint = {}) {
    engine::sprite_def d;
    d.name = std::move(name);
    d.width = w;
    d.height = h;
    d.xorigin = xo;
    d.yorigin = yo;
    d.frames = frames;
    d.mask = mask;
    d.group = std::move(group);
    d.paint = std::move(paint);
    return d;
}

// The same with a round touch area of radius `r` about (cx, cy) in sprite pixels.
inline engine::sprite_def circle_sprite(std::string name, int w, int h, double xo, double yo, int frames,
                                        std::string group, double cx, double cy, double r) {
    engine::sprite_def d = sprite(std::move(name), w, h, xo, yo, frames, std::move(group), engine::mask_shape::circle);
    d.cx = cx;
    d.cy = cy;
    d.radius = r;
    return d;
}

// A star of `points` points between radii `r_out` and `r_in` about (cx, cy), one point up at
// rotation 0.
inline std::vector<engine::pt> star(double cx, double cy, double r_out, double r_in, int points,
                                    double rot_deg = 0) {
    std::vector<engine::pt> v;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? r_in : r_out;
        const double a = (rot_deg + 180.0 * i / points) * std::numbers::pi / 180 - std::numbers::pi / 2;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

// Fills `tile` with the pixels of `whole` from pixel (ox, oy) on, one to one: the way a picture
// painted whole is cut into the frames of a sprite. Past the picture's edge its last row and column
// are repeated.
inline void cut_tile(engine::image& tile, const engine::image& whole, int ox, int oy) {
    auto& dst = tile.pixels();
    const auto& sp = whole.pixels();
    for (int y = 0; y < tile.height(); ++y) {
        const int sy = std::min(oy + y, whole.height() - 1);
        for (int x = 0; x < tile.width(); ++x) {
            const int sx = std::min(ox + x, whole.width() - 1);
            dst[static_cast<std::size_t>(y) * tile.width() + x] = sp[static_cast<std::size_t>(sy) * whole.width() + sx];
        }
    }
}

}  // namespace art
