#pragma once
// A headless game in a bare room (or a machine room) for the lamp tests: lamps are created by
// hand with their selectors, counters are set, frames are run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/game.h"
#include "engine/engine.h"
#include "tables/luz_pinball_v2.h"
#include "tests/support/quiet_game.h"
#include "tests/support/temp_dir.h"

namespace lamps_test {

namespace fs = std::filesystem;

inline void ensure_rooms() {
    if (!engine::find_room("Pinball_Monkey")) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    for (const char* name : {"sala_luces"}) {
        if (engine::find_room(name)) continue;
        engine::room_def r;
        r.name = name;
        engine::register_room(r);
    }
}

class lamps_fixture : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball_lamps"};
    fs::path dir = tmp.path;
    std::unique_ptr<pinball_game> game;

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        engine::set_log_stderr(false);
        ensure_rooms();
        game = std::make_unique<pinball_game>(test::quiet_options(dir));
        game->rng.seed(99);
        game->g.tutorial_visto = 1;
    }
    void TearDown() override {
        game.reset();
    }
    globals& g() { return game->g; }

    // A bare room; `mesa` set as a machine room's code would.
    void start(double mesa = 1, const std::string& room = "sala_luces") {
        game->start(room);
        game->g.mesa = mesa;
    }
    // A machine room as the game enters it (its pieces, then its code).
    void enter(const std::string& room) {
        game->start("sala_luces");
        game->change_room_now(room);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step_frame();
    }
    luz_pinball_v2& lamp(const char* field, double id) {
        auto& l = game->create<luz_pinball_v2>(0, 0);
        l.set_field(field, id);
        return l;
    }
};

}  // namespace lamps_test
