// Writes the lamps of tables/lamp_layout.cpp into the machine rooms' files: every piece of the
// lamp objects (table lamps, Alien lamps, the legend panel, Payaso's multiplier) is taken out of
// resources/rooms/<room>.json and the layout's pieces are added at the end. Everything else in
// the file stays as it was, in the same format as tools/gen_tables.py writes it, so run this
// after that generator:
//
//   python3 tools/gen_tables.py && build/lamp_rooms
//
// With --check it changes nothing and exits 1 when some room file does not hold its lamps;
// --objects prints the lamp objects it owns, one a line (tools/gen_tables.py --check skips them).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "tables/lamp_layout.h"

namespace {

using json = nlohmann::ordered_json;

json number(double v) {
    if (std::floor(v) == v && std::abs(v) < 1e9) return json(static_cast<long long>(v));
    return json(v);
}

json piece_json(const tables::lamp_piece& p) {
    json j;
    j["object"] = p.object;
    j["x"] = number(p.x);
    j["y"] = number(p.y);
    if (p.scale != 1) {
        j["xscale"] = number(p.scale);
        j["yscale"] = number(p.scale);
    }
    if (!p.sprite.empty()) j["sprite"] = p.sprite;
    if (p.frame != 0) j["frame"] = p.frame;
    j["image_speed"] = 0;
    j["depth"] = number(p.depth);
    if (!p.field.empty()) j[p.field] = p.id;
    return j;
}

bool is_lamp_object(const std::string& o) {
    for (std::string_view l : tables::lamp_objects)
        if (o == l) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc > 1 && std::string(argv[1]) == "--check";
    if (argc > 1 && std::string(argv[1]) == "--objects") {
        for (std::string_view l : tables::lamp_objects) std::cout << l << "\n";
        return 0;
    }
    const std::filesystem::path folder = std::filesystem::path(engine::resource_dir()) / "rooms";
    int stale = 0;
    for (const tables::lamp_room& r : tables::lamp_rooms()) {
        const auto path = folder / (r.room + ".json");
        std::ifstream in(path);
        if (!in) {
            std::cerr << path.string() << ": no such room file\n";
            ++stale;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        json room = json::parse(text.str());
        json kept = json::array();
        for (auto& i : room["instances"])
            if (!is_lamp_object(i.value("object", ""))) kept.push_back(i);
        for (const tables::lamp_piece& p : r.pieces) kept.push_back(piece_json(p));
        room["instances"] = kept;
        const std::string out = room.dump(1) + "\n";
        if (out == text.str()) continue;
        if (check) {
            std::cerr << path.string() << ": its lamps are not the layout's (run build/lamp_rooms)\n";
            ++stale;
            continue;
        }
        std::ofstream o(path);
        o << out;
        std::cout << path.string() << ": " << r.pieces.size() << " lamp pieces\n";
    }
    return stale ? 1 : 0;
}
