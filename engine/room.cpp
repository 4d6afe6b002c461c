/*
 * Turns JSON room files into room definitions and keeps them by name, next to a second table of
 * code attached to rooms. Loading a folder reads each .json file, parses and checks it, and
 * registers the result; a bad value throws an error whose text gathers the file, room and instance
 * on its way up. The two tables are independent, so code can be registered before its room or
 * without one, and both are searched by name.
 */
#include "engine/room.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {
std::map<std::string, room_def, std::less<>>& rooms() {
    static std::map<std::string, room_def, std::less<>> r;
    return r;
}
std::map<std::string, room_code, std::less<>>& codes() {
    static std::map<std::string, room_code, std::less<>> c;
    return c;
}

using json = nlohmann::json;

// An empty where is for errors found before the room's name is known; the message then stands
// without a prefix.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where.empty() ? what : where + ": " + what);
}

double number(const json& j, const std::string& where, const char* key) {
    if (!j.is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) fail(where, std::string("\"") + key + "\" must be finite");
    return v;
}

// The range is tested on the double, before the cast, because converting a double that an int
// can't hold is undefined. With lo 1 and hi 100000, 540.0 gives 540, while 540.5, 0 and 1e300 all
// throw.
int whole(const json& j, const std::string& where, const char* key, int lo, int hi) {
    double v = number(j, where, key);
    if (v != std::floor(v) || v < lo || v > hi)
        fail(where, std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi));
    return static_cast<int>(v);
}

// Known keys fill the fixed members and are type-checked; any other key becomes an entry in
// fields, so a misspelt "xscale" is kept as a field instead of being refused. The library's
// default object type sorts its keys, so fields come out in key order, not in the order written in
// the file.
placed_instance parse_instance(const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "a placed instance must be an object");
    placed_instance p;
    auto obj = j.find("object");
    if (obj == j.end() || !obj->is_string() || obj->get<std::string>().empty())
        fail(where, "\"object\" (a non-empty text) is required");
    p.object = obj->get<std::string>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if (k == "object") continue;
        if (k == "x") p.x = number(v, where, "x");
        else if (k == "y") p.y = number(v, where, "y");
        else if (k == "xscale") p.xscale = number(v, where, "xscale");
        else if (k == "yscale") p.yscale = number(v, where, "yscale");
        else if (k == "angle") p.angle = number(v, where, "angle");
        else if (k == "frame") p.frame = number(v, where, "frame");
        else if (k == "image_speed") p.image_speed = number(v, where, "image_speed");
        else if (k == "depth") p.depth = number(v, where, "depth");
        else if (k == "visible") {
            if (!v.is_boolean()) fail(where, "\"visible\" must be true or false");
            p.visible = v.get<bool>();
        } else if (k == "sprite" || k == "mask") {
            if (!v.is_string()) fail(where, "\"" + k + "\" must be a text");
            (k == "sprite" ? p.sprite : p.mask) = v.get<std::string>();
        } else if (v.is_number()) {
            double d = v.get<double>();
            if (!std::isfinite(d)) fail(where, "\"" + k + "\" must be finite");
            p.fields.emplace_back(k, d);
        } else if (v.is_boolean()) {
            // Booleans are stored as numbers, so true and 1 in the file give the same field value.
            p.fields.emplace_back(k, v.get<bool>() ? 1.0 : 0.0);
        } else if (v.is_string()) {
            p.fields.emplace_back(k, v.get<std::string>());
        } else {
            // Null, lists and nested objects end up here.
            fail(where, "field \"" + k + "\" must be a number, a text or true/false");
        }
    }
    return p;
}
}  // namespace

// Only "name" is required; an absent width, height, background or instance list leaves the default
// of room_def. Unknown keys at room level are ignored, unlike those of an instance.
room_def parse_room_json(const std::string& text) {
    json j;
    try {
        // The out_of_range handler has to come before the one for json::exception, its base class,
        // which would otherwise catch both.
        j = json::parse(text);
    } catch (const json::out_of_range& e) {
        // A number such as 1e400 that no double holds.
        throw std::runtime_error(std::string("a number out of range: ") + e.what());
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) fail("", "a room must be a JSON object");
    room_def r;
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
        fail("", "\"name\" (a non-empty text) is required");
    r.name = name->get<std::string>();
    std::string where = "room " + r.name;
    if (auto w = j.find("width"); w != j.end()) r.width = whole(*w, where, "width", 1, 100000);
    if (auto h = j.find("height"); h != j.end()) r.height = whole(*h, where, "height", 1, 100000);
    // 16777215 is the largest 24-bit number, the range of a game colour.
    if (auto b = j.find("background"); b != j.end()) r.background = whole(*b, where, "background", 0, 16777215);
    if (auto in = j.find("instances"); in != j.end()) {
        if (!in->is_array()) fail(where, "\"instances\" must be a list");
        std::size_t k = 0;
        for (const auto& e : *in) {
            // Instances are counted from 0, so a bad third entry of room "menu" is reported as
            // "room menu, instance 2: ...".
            r.instances.push_back(parse_instance(e, where + ", instance " + std::to_string(k)));
            ++k;
        }
    }
    return r;
}

// Returns the number of files loaded, which exceeds the number of rooms when two files share a
// name. A missing folder gives 0. The first bad file throws, and rooms registered from earlier
// files stay registered.
int load_rooms_dir(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return 0;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the result repeatable: when two files name the
    // same room, the later path replaces the earlier.
    std::sort(files.begin(), files.end());
    int n = 0;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw std::runtime_error(f.string() + ": cannot be read");
        std::ostringstream ss;
        // An empty file leaves the text empty, which the parser then rejects as invalid JSON.
        ss << in.rdbuf();
        try {
            register_room(parse_room_json(ss.str()));
        } catch (const std::exception& e) {
            throw std::runtime_error(f.string() + ": " + e.what());
        }
        ++n;
    }
    return n;
}

// A second definition of the same name is assigned over the first inside its map node, so pointers
// from find_room stay valid but show the new contents.
void register_room(room_def def) {
    std::string name = def.name;
    rooms()[name] = std::move(def);
}

const room_def* find_room(std::string_view name) {
    auto& r = rooms();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

// Lists each name once, including rooms that have code but no definition, so find_room can return
// null for a name from this list.
std::vector<std::string> room_names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : rooms()) out.push_back(k);
    for (const auto& [k, v] : codes())
        if (!rooms().count(k)) out.push_back(k);
    // Both maps are sorted, but names found only among the codes were appended after the others,
    // so the joined list needs sorting again.
    std::sort(out.begin(), out.end());
    return out;
}

void register_room_code(const std::string& room, room_code code) { codes()[room] = std::move(code); }

// The pointer leads into the table and stays valid when more code is registered, since adding to a
// std::map doesn't move its elements.
const room_code* find_room_code(std::string_view room) {
    auto& c = codes();
    auto it = c.find(room);
    return it == c.end() ? nullptr : &it->second;
}

}  // namespace engine
