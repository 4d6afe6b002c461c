#pragma once
// Rooms as data: resources/rooms/<name>.json holds {"name", "width", "height", "instances": [...]}
// where each placed instance has "object", "x", "y" and optionally "xscale", "yscale", "angle",
// "frame", "image_speed", "depth", "visible", "sprite", "mask", and any other key as a named field
// of its per-instance set-up ("idd": 3, "moding": "facil"). The room's own code is C++,
// registered by room name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class runtime;

struct placed_instance {
    std::string object;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, frame = 0;
    std::optional<double> image_speed, depth;
    std::optional<std::string> sprite, mask;
    bool visible = true;
    std::vector<std::pair<std::string, std::variant<double, std::string>>> fields;
};

struct room_def {
    std::string name;
    int width = 1200, height = 2732;
    int background = 0;
    std::vector<placed_instance> instances;
};

// Parses a room file's text; throws std::runtime_error naming what is wrong.
room_def parse_room_json(const std::string& text);
// Loads every *.json of a folder; returns the number loaded. Bad files throw with the file name.
int load_rooms_dir(const std::string& dir);
void register_room(room_def def);  // replaces a room of the same name
const room_def* find_room(std::string_view name);
std::vector<std::string> room_names();

using room_code = std::function<void(runtime&)>;
void register_room_code(const std::string& room, room_code code);
const room_code* find_room_code(std::string_view room);
struct room_code_registrar {
    room_code_registrar(const std::string& room, room_code code) { register_room_code(room, std::move(code)); }
};

}  // namespace engine
