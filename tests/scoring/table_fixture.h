#pragma once
// A headless game in an empty table room holding a dispenser, a lever and holes placed by the
// test, with balls dropped onto chosen holes. Objects of machines that this program may not
// hold yet (the Poker controller, the Carnaval wheel, the route panels, ...) are stood in for
// by a plain object under their name, so that their alarms and fields can be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/landing.h"
#include "core/lever.h"
#include "engine/engine.h"
#include "tests/support/quiet_game.h"
#include "tests/support/standin.h"
#include "tests/support/temp_dir.h"

namespace scoring_test {

class standin : public test::standin_base {
public:
    double activo = 0;
    void fields(engine::field_visitor& v) override { v.num("activo", activo); }
};

// The real object when the program has it, else a stand-in registered under that name.
inline engine::instance* create_named(const std::string& name, double x = 0, double y = 0) {
    return test::create_named<standin>(name, x, y);
}

class table_fixture : public ::testing::Test {
protected:
    test::temp_dir tmp{"scoring_test"};
    std::filesystem::path dir = tmp.path;
    std::unique_ptr<pinball_game> gm;
    disepensador* disp = nullptr;
    palanca* lever = nullptr;
    std::vector<hueco*> holes;  // holes[i] has idd i + 1 unless placed otherwise

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        gm = std::make_unique<pinball_game>(test::quiet_options(dir));
        test::start_in_empty_room(*gm, "scoring_test_room");
        gm->g.tutorial_visto = 1;
    }
    void TearDown() override {
        gm.reset();
    }

    // A table for machine `mesa`: dispenser at the left edge (its balls fall far from every
    // hole), lever at the foot of the right lane, `n` holes in a row with ids 1..n.
    void table(int mesa, int n = 20) {
        gm->g.mesa = mesa;
        disp = &gm->create<disepensador>(40, 100);
        lever = &gm->create<palanca>(1120, 2650);
        for (int i = 0; i < n; ++i) hole_at(i + 1, 300 + (i % 8) * 100, 700 + (i / 8) * 200);
    }
    hueco* hole_at(double idd, double x, double y) {
        auto* h = &gm->create<hueco>(x, y);
        h->idd = idd;
        holes.push_back(h);
        return h;
    }
    hueco* hole(int idd) {
        for (hueco* h : holes)
            if (h->idd == idd) return h;
        return nullptr;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) gm->step_frame();
    }

    // A ball standing still over the hole's centre (offset by dx, dy), weightless, so that the
    // next frame's collisions see exactly `vspeed`.
    ball* drop_ball(hueco* h, double vspeed = 0, double dx = 0, double dy = 0) {
        auto* b = &gm->create<ball>(h->x + dx, h->y + dy);
        b->gravity = 0;
        b->vspeed = vspeed;
        return b;
    }
    // One landing in the hole with id `idd` (found before the ball exists: on Misterio every
    // new ball starts the holes' shuffle): the frame in which the ball settles.
    void land(int idd) {
        hueco* h = hole(idd);
        ASSERT_NE(h, nullptr) << "no hole " << idd;
        land(h);
    }
    void land(hueco* h) {
        drop_ball(h);
        const double ended_before = gm->g.game_final;
        frames(1);
        // A landing that ends the round leaves every hole empty again (the round end frees them).
        const bool ended_now = ended_before == 0 && gm->g.game_final == 1;
        ASSERT_TRUE(h->estado == 1 || ended_now) << "no landing in hole " << h->idd;
    }
    // Frees every hole again, as the round flow does between rounds.
    void free_holes() {
        for (hueco* h : holes) h->estado = 0;
    }
    int balls() { return gm->count<ball>(); }
};

}  // namespace scoring_test
