#pragma once
// Shared bits of the machine-room tests: the room files loaded once, and the names of the rooms.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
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

// A fresh storage folder for one test (tests run in parallel processes).
inline std::filesystem::path temp_storage(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string param_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace rooms_test
