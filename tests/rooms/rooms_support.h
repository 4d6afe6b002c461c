#pragma once
// Shared bits of the machine-room tests: the room files loaded once, and the names of the rooms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tables/room_ids.h"
#include "tests/support/quiet_game.h"
#include "tests/support/temp_dir.h"

namespace rooms_test {

inline void load_rooms_once() {
    static const bool loaded = [] {
        engine::load_rooms_dir(engine::resource_dir() + "/rooms");
        return true;
    }();
    (void)loaded;
}

// A machine room without its layout file yet gets a small stand-in holding the pieces the room's
// code works on, so that the room's start can be tested on its own.
inline void stand_in_room(const std::string& name) {
    load_rooms_once();
    if (engine::find_room(name)) return;
    engine::room_def d;
    d.name = name;
    if (name == "Pinball_Poker") d.width = 1500, d.height = 3500;
    auto place = [&](const char* object, double x, double y, std::vector<std::pair<std::string, double>> f = {}) {
        engine::placed_instance p;
        p.object = object;
        p.x = x;
        p.y = y;
        for (auto& [k, v] : f) p.fields.push_back({k, v});
        d.instances.push_back(p);
    };
    place("fondos_500", 300, 300);
    place("palanca", 1120, 2650);
    place("deco_01", 100, 2500, {{"idd", 3}});
    place("deco_01", 200, 2500, {{"idd", 4}});
    place("deco_08", 300, 2500);
    engine::register_room(d);
}

// The room as its layout file holds it (not whatever the registry holds), or nothing.
inline std::optional<engine::room_def> room_file(const std::string& name) {
    const auto path = std::filesystem::path(engine::resource_dir()) / "rooms" / (name + ".json");
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return engine::parse_room_json(text.str());
}

inline std::vector<std::string> machine_room_names() {
    std::vector<std::string> v;
    for (const auto& m : tables::machine_rooms()) v.emplace_back(m.room);
    return v;
}

inline std::string param_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace rooms_test
