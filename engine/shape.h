#pragma once
// Collision shapes in room coordinates, built from an instance's mask sprite, origin, scales and
// angle. Engine-internal: the game asks through instance and runtime.
#include "engine/instance.h"

namespace engine::detail {

struct shape {
    enum kind_t { none, box, circle } kind = none;
    double cx = 0, cy = 0;  // centre
    // box: half extents along the instance's own axes ux = (c, -s), uy = (s, c)
    double hw = 0, hh = 0, c = 1, s = 0;
    double r = 0;           // circle radius
    bool axis_aligned() const { return s == 0; }
};

shape shape_of(const instance& i);
// The axis-aligned rectangle as a shape (corners in any order).
shape rect_shape(double x1, double y1, double x2, double y2);
bbox shape_bbox(const shape& a, double px, double py);  // px, py: where a "none" shape sits
// Strict overlap for collisions; inclusive for rectangle queries (touching counts).
bool overlap(const shape& a, const shape& b, bool inclusive);
bool shape_contains(const shape& a, double px, double py);

inline bool boxes_touch(const bbox& a, const bbox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace engine::detail
