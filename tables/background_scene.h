#pragma once
// What a room's background needs to know of its layout: where the pins, holes, walls, stoppers,
// lane and panels stand, read from the room file and the pieces' own collision shapes, so that
// the painted art and the shapes the ball meets never disagree.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paint.h"

namespace engine {
struct placed_instance;
struct sprite_def;
}  // namespace engine

namespace tables {

struct box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
    bool empty() const { return right <= left || bottom <= top; }
};

// One placed piece's collision shape in room coordinates.
struct piece {
    std::string object;
    double x = 0, y = 0;  // origin
    bool circle = false;
    double cx = 0, cy = 0, r = 0;          // circle shapes
    std::array<engine::pt, 4> quad{};      // rectangle shapes, turned with the piece
    box bounds;
    double angle = 0, xscale = 1, yscale = 1;
    const engine::sprite_def* sprite = nullptr;
    bool known_shape = false;  // false: the piece's picture is unknown, the shape is a guess
};

struct scene {
    std::string room;
    double width = 1200, height = 2732;
    std::vector<piece> pins, holes, walls, corners, gates, stoppers, controls, lamps;
    bool has_lever = false;
    double lever_x = 0, lever_y = 0;
    box field;  // the playfield inside its walls
    box lane;   // the launch lane (empty when the room has none)
};

// The collision shape of one placed instance (its sprite or mask, scales and angle).
piece shape_of(const engine::placed_instance& p);
// The layout of a room as the background sees it; an unknown room gives an empty scene of the
// given size.
scene read_scene(std::string_view room, double width, double height);

}  // namespace tables
