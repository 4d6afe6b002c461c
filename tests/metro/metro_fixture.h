#pragma once
// A headless game standing on the Metro table, with its route panels and buttons at hand.
#include <string>
#include <vector>

#include "core/buttons.h"
#include "machines/metro/logica_metro.h"
#include "tests/support/table_room.h"

namespace metro_test {

class metro_fixture : public test::table_room_fixture {
protected:
    void make(std::uint64_t seed = 12345) {
        enter_table("Pinball_Metro", seed);
        h->run(3);
        g().saldo = 10000;
    }
    void SetUp() override { make(); }

    logica_metro* panel(const std::string& level) {
        for (logica_metro* p : h->each<logica_metro>())
            if (p->moding == level) return p;
        ADD_FAILURE() << "no panel " << level;
        return nullptr;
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
