#pragma once
// A headless game standing on one machine table, for the tests of a machine's own pieces: the
// table's holes at hand, and a landing that settles a ball in a hole in one frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/game.h"
#include "core/hueco.h"
#include "tests/support/harness.h"

namespace test {

class table_room_fixture : public ::testing::Test {
protected:
    std::unique_ptr<harness> h;

    // A fresh game with `seed`, past the tutorial, entered into `room`; `pictures` draws on the
    // offscreen canvas, for screenshots; `ads` none keeps the video offers off the table.
    void enter_table(const std::string& room, std::uint64_t seed = 12345, bool pictures = false,
                     engine::ads_mode ads = engine::ads_mode::fill) {
        h.reset();
        harness_options o;
        o.offscreen = pictures;
        o.seed = seed;
        o.ads = ads;
        h = std::make_unique<harness>(o);
        h->start();
        g().tutorial_visto = 1;
        h->goto_room(room);
    }
    void TearDown() override { h.reset(); }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }
    hueco* hole(int idd) {
        for (hueco* x : h->each<hueco>())
            if (x->idd == idd) return x;
        ADD_FAILURE() << "no hole " << idd;
        return nullptr;
    }
    // A tap on the table button `idd` (1 bet, 2 play / collect / stop, 3 extra ball).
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
        ASSERT_NE(x, nullptr);
        ball& b = gm().create<ball>(x->x, x->y);
        b.gravity = 0;
        b.vspeed = 0;
        const std::int64_t id = b.id;
        h->run(1);
        // A landed ball is freed at the end of its frame: look it up, never read it.
        ASSERT_EQ(gm().find(id), nullptr) << "no landing in hole " << idd;
    }
};

}  // namespace test
