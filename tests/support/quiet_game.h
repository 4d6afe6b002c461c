#pragma once
// The first steps of the fixtures that build a game by hand rather than through test::harness:
// the options of a quiet headless run on a storage folder, and an empty room to start it in.
#include <filesystem>
#include <string>

#include "core/game.h"
#include "engine/engine.h"

namespace test {

// Storage in `dir`, the frame clock.
inline engine::runtime_options headless_options(const std::filesystem::path& dir) {
    engine::runtime_options o;
    o.storage_dir = dir.string();
    o.frame_clock = true;
    return o;
}

// The same, with the debug lines kept off standard error.
inline engine::runtime_options quiet_options(const std::filesystem::path& dir) {
    engine::set_log_stderr(false);
    return headless_options(dir);
}

// Starts the game in an empty room of that name, registered for the purpose.
inline void start_in_empty_room(pinball_game& gm, const std::string& name) {
    engine::room_def r;
    r.name = name;
    engine::register_room(r);
    gm.start(name);
}

}  // namespace test
