#pragma once
// A headless game standing on the Dracula or the Dinosaurs table, with its gift lamps, reels,
// holes and buttons at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/game.h"
#include "core/hueco.h"
#include "machines/dracula/gift_lamps.h"
#include "machines/dracula/reels.h"
#include "tests/support/harness.h"

namespace gifts_test {

class gifts_fixture : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;

    void make(const std::string& room, std::uint64_t seed = 12345) {
        h.reset();
        test::harness_options o;
        o.offscreen = false;
        o.seed = seed;
        h = std::make_unique<test::harness>(o);
        h->start();
        g().tutorial_visto = 1;
        h->goto_room(room);
        h->run(3);
        g().saldo = 10000;
    }
    void TearDown() override { h.reset(); }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }
    template <class T>
    T* by(double T::*field, double v) {
        for (T* x : h->each<T>())
            if (x->*field == v) return x;
        ADD_FAILURE() << "no piece with id " << v;
        return nullptr;
    }
    hueco* hole(int idd) { return by<hueco>(&hueco::idd, idd); }
    logica_dracula* hole_lamp(int ide) { return by<logica_dracula>(&logica_dracula::ide, ide); }
    logica_medio_dracula* line_lamp(int ida) { return by<logica_medio_dracula>(&logica_medio_dracula::ida, ida); }
    Rodillos_5x5* reel(int k) { return by<Rodillos_5x5>(&Rodillos_5x5::idhe, k); }
    botones* button(int idd) { return by<botones>(&botones::idd, idd); }
    void tap_button(int idd) {
        if (botones* b = button(idd)) h->tap(b->x, b->y);
    }
    // Bet 10 and play: the frame after the play button's release is frame 1 of the round.
    void play_round() {
        tap_button(1);
        tap_button(2);
    }
    // A still ball over the hole, created now: it settles in the next frame.
    ball& drop_on(int idd) {
        hueco* x = hole(idd);
        ball& b = gm().create<ball>(x->x, x->y);
        b.gravity = 0;
        b.vspeed = 0;
        return b;
    }
    void land(int idd) {
        const std::int64_t id = drop_on(idd).id;
        h->run(1);
        // A landed ball is freed at the end of its frame: look it up, never read it.
        ASSERT_EQ(gm().find(id), nullptr) << "no landing in hole " << idd;
    }
    int gift_holes() {
        int n = 0;
        for (int i = 1; i <= 20; ++i) n += g().regalo_dracula[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
        return n;
    }
};

}  // namespace gifts_test
