#pragma once
// A headless game in a bare test room (or a real machine room), with pointer helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/lever.h"
#include "core/playfield.h"
#include "tests/support/quiet_game.h"
#include "tests/support/temp_dir.h"

namespace tables_test {

namespace fs = std::filesystem;

inline void ensure_rooms() {
    if (!engine::find_room("Pinball_Monkey")) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    if (!engine::find_room("Mesa_Prueba")) {
        engine::room_def r;
        r.name = "Mesa_Prueba";
        engine::register_room(r);
    }
}

class table_fixture : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball_tables"};
    fs::path dir = tmp.path;
    std::unique_ptr<pinball_game> game;

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        engine::set_log_stderr(false);
        ensure_rooms();
        game = std::make_unique<pinball_game>(test::quiet_options(dir));
        game->rng.seed(7);
        game->g.tutorial_visto = 1;  // no tutorial unless a test asks for it
    }
    void TearDown() override {
        game.reset();
    }

    // Starts in a room; `mesa` stands in for the room's own code where a test needs it.
    void start(const std::string& room = "Mesa_Prueba", double mesa = 1) {
        game->g.mesa = mesa;
        game->start(room);
        game->g.mesa = mesa;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step_frame();
    }
    void pointer(engine::pointer_event::kind_t k, double x, double y) {
        engine::pointer_event e;
        e.kind = k;
        e.gui_x = x;
        e.gui_y = y;
        game->input.queue_pointer(e);
    }
    void press(double x, double y) { pointer(engine::pointer_event::down, x, y); frames(1); }
    void drag(double x, double y) { pointer(engine::pointer_event::move, x, y); frames(1); }
    void release(double x, double y) { pointer(engine::pointer_event::up, x, y); frames(1); }

    // A lever with a ball resting on it, as on a table.
    palanca& lever_with_ball(double lx = 1120, double ly = 2650) {
        palanca& l = game->create<palanca>(lx, ly);
        auto& d = game->create<disepensador>(lx, ly - 450);
        frames(1);
        d.preparado = 1;
        frames(150);
        return l;
    }
};

}  // namespace tables_test
