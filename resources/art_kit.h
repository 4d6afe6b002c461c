#pragma once
// What every painter of the game's art starts from: the sprite's box, origin, frames, texture
// group and touch mask in one call, and the one value of pi. The drawing motifs are in
// tables/art_kit.h.
#include <functional>
#include <string>
#include <utility>

#include "engine/resources.h"

namespace art {

inline constexpr double pi = 3.14159265358979323846;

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

}  // namespace art
