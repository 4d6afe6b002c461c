#pragma once
// A headless game standing on the Carnaval table, with its wheel at hand.
#include "machines/carnival/carnival_wheel.h"
#include "tests/support/table_room.h"

namespace carnival_test {

class carnival_fixture : public test::table_room_fixture {
protected:
    void SetUp() override { enter_table("Pinball_Carnaval"); }

    carnaval_ruleta* wheel() { return h->first<carnaval_ruleta>(); }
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
