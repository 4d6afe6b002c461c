#pragma once
// The painted pictures of the room backgrounds, one theme per machine and one per front room.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/paint.h"
#include "engine/room.h"
#include "tables/backgrounds.h"

namespace tables {

struct picture_info {
    std::string_view sprite;  // image set
    std::string_view room;    // the room whose layout the picture follows ("" for the front rooms)
    int width = 1200, height = 2732;  // room pixels
    tile_grid grid{};                 // the tiles its sprite is cut in
};
// Every picture: the tables' (their machines register their themes) and the front rooms'.
const std::vector<picture_info>& pictures();
const picture_info* find_picture(std::string_view sprite);
// The picture of a table room, nullptr for a room without one.
const picture_info* find_table_picture(std::string_view room);
// Calls `fn` for every picture so far and for each one added later (a machine's theme may
// register before or after the caller).
void for_each_picture(std::function<void(const picture_info&)> fn);

// Paints the whole picture of an image set into `img`, whose sprite coordinates are room
// coordinates (img's sprite size is the picture's size).
void paint_picture(const picture_info& p, engine::image& img);

// A machine's own art over its table's picture, painted over the field and under the pieces'
// bodies and the title (the Poker table's card faces). The machine's folder registers it from a
// static registrar; `room` is the room layout the picture follows.
using room_art = std::function<void(engine::image&, const engine::room_def& room)>;
void register_room_art(std::string_view room, room_art paint);

// The colour a picture paints its pins in (the pins themselves are never drawn off Poker).
engine::rgba pin_colour(std::string_view sprite);

}  // namespace tables
