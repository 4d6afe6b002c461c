#pragma once
// A headless game on a temporary storage folder, with helpers to prepare and read save files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "core/game.h"
#include "engine/engine.h"
#include "tests/support/quiet_game.h"
#include "tests/support/temp_dir.h"

namespace startup_test {

namespace fs = std::filesystem;

inline void ensure_rooms() {
    if (!engine::find_room("rm_Loading")) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    // A machine room stand-in: any room that is not a menu room needs the table groups.
    if (!engine::find_room("Pinball_Prueba")) {
        engine::room_def r;
        r.name = "Pinball_Prueba";
        engine::register_room(r);
    }
}

struct date {
    int year = 2026, month = 1, day = 8;  // a Thursday
};
inline constexpr date thursday{2026, 1, 8};
inline constexpr date friday{2026, 1, 9};

class startup_fixture : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball_startup"};
    fs::path dir = tmp.path;
    std::unique_ptr<pinball_game> game;

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        engine::set_log_stderr(false);
        engine::set_log_capture(true);
        engine::clear_captured_log();
        ensure_rooms();
    }
    void TearDown() override {
        game.reset();
    }

    // A new game on the same storage folder (a restart), not yet started.
    pinball_game& make(date d = thursday) {
        game.reset();
        engine::runtime_options o = test::quiet_options(dir);
        o.ads = std::make_unique<engine::simulated_ads>(engine::ads_mode::none);
        game = std::make_unique<pinball_game>(std::move(o));
        game->clock.fix_date(d.year, d.month, d.day);
        game->rng.seed(7);
        return *game;
    }
    // A restart into the loading room, the game's first room.
    pinball_game& boot(date d = thursday) {
        make(d).start("rm_Loading");
        return *game;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step_frame();
    }
    // Frames run while in `room`, up to `limit`.
    int frames_in(const std::string& room, int limit = 1000) {
        int n = 0;
        while (game->room() == room && n < limit) {
            game->step_frame();
            ++n;
        }
        return n;
    }

    void put(const std::string& name, const std::string& text) {
        std::ofstream f(dir / name, std::ios::binary);
        f << text;
    }
    bool has(const std::string& name) const { return fs::exists(dir / name); }
    std::string text_of(const std::string& name) const {
        return test::slurp(dir / name);
    }
    engine::ini_document doc(const std::string& name) const { return engine::ini_document::parse(text_of(name)); }
    static bool logged(const std::string& needle) { return engine::log_contains(needle); }
};

}  // namespace startup_test
