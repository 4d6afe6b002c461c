#pragma once
// A headless game standing on the Metro table, with its panels, holes and buttons at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/game.h"
#include "core/hueco.h"
#include "machines/metro/logica_metro.h"
#include "tests/support/harness.h"

namespace metro_test {

class metro_fixture : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;

    void make(std::uint64_t seed = 12345) {
        h.reset();
        test::harness_options o;
        o.offscreen = false;
        o.seed = seed;
        h = std::make_unique<test::harness>(o);
        h->start();
        g().tutorial_visto = 1;
        h->goto_room("Pinball_Metro");
        h->run(3);
        g().saldo = 10000;
    }
    void SetUp() override { make(); }
    void TearDown() override { h.reset(); }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }
    logica_metro* panel(const std::string& level) {
        for (logica_metro* p : h->each<logica_metro>())
            if (p->moding == level) return p;
        ADD_FAILURE() << "no panel " << level;
        return nullptr;
    }
    hueco* hole(int idd) {
        for (hueco* x : h->each<hueco>())
            if (x->idd == idd) return x;
        ADD_FAILURE() << "no hole " << idd;
        return nullptr;
    }
    void tap_button(int idd) {
        for (botones* b : h->each<botones>())
            if (b->idd == idd) {
                h->tap(b->x, b->y);
                return;
            }
        ADD_FAILURE() << "no button " << idd;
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
    // Bet 10 and play: the frame after the play button's release is the first of the round.
    void play_round() {
        tap_button(1);
        tap_button(2);
    }
    std::vector<int> visited() {
        std::vector<int> v;
        for (int s = 1; s <= 20; ++s)
            if (g().idmetro[static_cast<std::size_t>(s)] != 0) v.push_back(s);
        return v;
    }
};

}  // namespace metro_test
