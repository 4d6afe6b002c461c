#pragma once
// A headless game standing on the PAC table, with its entrances, lamps and buttons at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/game.h"
#include "machines/pac/pac_pieces.h"
#include "tests/support/harness.h"

namespace pac_test {

class pac_fixture : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;

    void make(std::uint64_t seed = 12345) {
        h.reset();
        test::harness_options o;
        o.offscreen = false;
        o.seed = seed;
        o.ads = engine::ads_mode::none;  // no video offer over the table after a win
        h = std::make_unique<test::harness>(o);
        h->start();
        g().tutorial_visto = 1;
        h->goto_room("Pinball_PAC");
    }
    void SetUp() override { make(); }
    void TearDown() override { h.reset(); }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }
    entrada_paco* entrance(int swi) {
        for (entrada_paco* e : h->each<entrada_paco>())
            if (e->swi == swi) return e;
        ADD_FAILURE() << "no entrance " << swi;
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
    // Bet and play, the chase frozen on `level`, the start jingle over: the shot is pending.
    void start_shot(double level) {
        tap_button(1);
        tap_button(2);
        ASSERT_EQ(g().in_game_pac, 1);
        g().luz_paquito = level;
        ASSERT_TRUE(h->run_until([&] { return !gm().audio.is_playing("aregalo"); }, 200));
        h->run(1);
        // The dispenser's ball waits on the lever; the shot is put on an entrance by hand.
        for (ball* b : h->each<ball>()) b->destroy();
    }
    // A ball put on the entrance: it touches it in the next frame, which is judged in the one after.
    ball& shoot(int swi) {
        entrada_paco* e = entrance(swi);
        ball& b = gm().create<ball>(e->x, e->y);
        return b;
    }
    void shot_into(int swi) {
        shoot(swi);
        h->run(2);
    }
    // The 180 frames after the shot: the reset removes the ball; the win is collected.
    void finish_round() {
        h->run(pac::reset_frames);
        if (g().ganado > 0) tap_button(2);
    }
    double rounds() { return g()._partidas_jugadas.value_or(0); }
};

}  // namespace pac_test
