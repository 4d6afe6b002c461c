#pragma once
// A headless game standing on the Carnaval table, with its wheel and holes at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ball.h"
#include "core/game.h"
#include "core/hueco.h"
#include "machines/carnival/carnival_wheel.h"
#include "tests/support/harness.h"

namespace carnival_test {

class carnival_fixture : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;

    void SetUp() override {
        test::harness_options o;
        o.offscreen = false;
        h = std::make_unique<test::harness>(o);
        h->start();
        g().tutorial_visto = 1;
        h->goto_room("Pinball_Carnaval");
    }
    void TearDown() override { h.reset(); }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }
    carnaval_ruleta* wheel() { return h->first<carnaval_ruleta>(); }
    hueco* hole(int idd) {
        for (hueco* x : h->each<hueco>())
            if (x->idd == idd) return x;
        ADD_FAILURE() << "no hole " << idd;
        return nullptr;
    }
    // A ball resting on the hole: it settles in the next frame.
    void land(int idd) {
        hueco* x = hole(idd);
        ball& b = gm().create<ball>(x->x, x->y);
        b.gravity = 0;
        b.vspeed = 0;
        h->run(1);
        ASSERT_TRUE(b.removed()) << "no landing in hole " << idd;
    }
    double flag(int p) { return g().fruta[static_cast<std::size_t>(carnival::flag_of(p))]; }
    void clear_flags() {
        for (int k = 7; k <= 23; ++k) g().fruta[static_cast<std::size_t>(k)] = 0;
    }
    // Runs to the wheel's next tick (the frame in which it fires).
    void to_next_tick() {
        const int left = wheel()->alarm[0];
        ASSERT_GT(left, 0);
        h->run(left);
    }
};

}  // namespace carnival_test
