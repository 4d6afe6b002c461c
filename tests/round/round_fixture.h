#pragma once
// A headless game on a machine room, with the table buttons at hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/landing.h"
#include "core/lever.h"
#include "core/modals.h"
#include "core/round_state.h"
#include "tests/support/harness.h"

namespace round_test {

class round_fixture : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;

    // `before_start` scripts the advertising service before start-up initialises it.
    void make(engine::ads_mode ads = engine::ads_mode::fill,
              const std::function<void(test::harness&)>& before_start = {}) {
        h.reset();
        test::harness_options o;
        o.offscreen = false;
        o.ads = ads;
        h = std::make_unique<test::harness>(o);
        if (before_start) before_start(*h);
        h->start();
        h->g().tutorial_visto = 1;
    }
    void SetUp() override { make(); }
    void TearDown() override { h.reset(); }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }

    // Enters a machine room and lets its start settle (the lever's fade, its alarm 5).
    void enter(const std::string& room, double saldo = 10000) {
        close_dialogs();  // they outlive rooms
        h->goto_room(room);
        h->run(3);
        g().saldo = saldo;
        g().ganado = 0;  // leaving a table through its menu button banks the win
    }

    void close_dialogs() {
        for (obj_modal_reward* m : h->each<obj_modal_reward>()) m->destroy();
    }

    botones* button(int idd) {
        for (botones* b : h->each<botones>())
            if (b->idd == idd) return b;
        ADD_FAILURE() << "no table button " << idd;
        return nullptr;
    }
    void press_button(int idd) {
        botones* b = button(idd);
        h->press(b->x, b->y);
    }
    void release_button(int idd) {
        botones* b = button(idd);
        h->release(b->x, b->y);
    }
    void tap_button(int idd) {
        press_button(idd);
        release_button(idd);
    }
    // Holds the button for `frames` frames (the press frame counts as the first), then lets go.
    void hold_button(int idd, int frames) {
        press_button(idd);
        h->run(frames - 1);
        release_button(idd);
    }

    hueco* free_hole() {
        for (hueco* hl : h->each<hueco>())
            if (hl->estado == 0) return hl;
        return nullptr;
    }
    // The ball on the table settles in a free hole, between two frames.
    void land_ball() {
        ball* b = h->first<ball>();
        ASSERT_NE(b, nullptr) << "no ball to land";
        hueco* hl = free_hole();
        ASSERT_NE(hl, nullptr) << "no free hole";
        ::land_ball(gm(), *b, *hl);
    }
    // Runs frames until the dispenser has made the next ball.
    void await_ball() {
        ASSERT_TRUE(h->run_until([&] { return h->count<ball>() > 0; }, 5))
            << "no ball came; phase " << round_phase_name(phase()) << " advert " << h->ads().showing() << " dialogs "
            << h->count<obj_modal_reward>() << " final " << g().game_final << " bolas " << g().bolas;
    }

    round_phase phase() { return round_phase_now(gm()); }
};

}  // namespace round_test
