#pragma once
// The room background `fondos_500`: one placed object per room that picks the room's picture and
// lays its tiles in a fixed grid from the room's origin, wherever the object stands. The pictures
// are painted by code from the room's own layout, so the pins, holes and panels of the art stand
// exactly where the pieces are.
#include <string_view>

#include "engine/engine.h"

class fondos_500 : public engine::instance {
    ENGINE_OBJECT(fondos_500)
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    static constexpr bool draw_only_paints = true;
};

namespace tables {

// The picture (image set) of a room's background; "" for a room that keeps the one it was placed
// with.
std::string_view background_sprite(std::string_view room);

struct tile_grid {
    int columns = 2, rows = 4;
    double cell_w = 600, cell_h = 683;  // room pixels between tiles
    double scale = 1.366;               // drawing scale of every tile
    int frames() const { return columns * rows; }
};
// The grid a room's background is laid in (its table's own, or the common one).
tile_grid background_grid(std::string_view room);

// The whole picture of an image set in room coordinates at `pixels_per_room_pixel` (for tools and
// benchmarks; the sprites paint their tiles from the same picture).
engine::image paint_background(std::string_view sprite, double pixels_per_room_pixel);

}  // namespace tables
