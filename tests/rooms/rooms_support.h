#pragma once
// Shared bits of the machine-room tests: the room files loaded once, and the names of the rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tables/room_ids.h"

namespace rooms_test {

inline void load_rooms_once() {
    static const bool loaded = [] {
        engine::load_rooms_dir(engine::resource_dir() + "/rooms");
        return true;
    }();
    (void)loaded;
}

inline std::vector<std::string> machine_room_names() {
    std::vector<std::string> v;
    for (const auto& m : tables::machine_rooms()) v.emplace_back(m.room);
    return v;
}

inline std::string param_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace rooms_test
