#pragma once
// A headless game standing on the Dracula or the Dinosaurs table, with its gift lamps, reels,
// holes and buttons at hand.
#include <gtest/gtest.h>

#include <string>

#include "machines/dracula/gift_lamps.h"
#include "machines/dracula/reels.h"
#include "tests/support/table_room.h"

namespace gifts_test {

class gifts_fixture : public test::table_room_fixture {
protected:
    void make(const std::string& room, std::uint64_t seed = 12345) {
        enter_table(room, seed);
        h->run(3);
        g().saldo = 10000;
    }
    template <class T>
    T* by(double T::*field, double v) {
        for (T* x : h->each<T>())
            if (x->*field == v) return x;
        ADD_FAILURE() << "no piece with id " << v;
        return nullptr;
    }
    logica_dracula* hole_lamp(int ide) { return by<logica_dracula>(&logica_dracula::ide, ide); }
    logica_medio_dracula* line_lamp(int ida) { return by<logica_medio_dracula>(&logica_medio_dracula::ida, ida); }
    Rodillos_5x5* reel(int k) { return by<Rodillos_5x5>(&Rodillos_5x5::idhe, k); }
    botones* button(int idd) { return by<botones>(&botones::idd, idd); }
    // Bet 10 and play: the frame after the play button's release is frame 1 of the round.
    void play_round() {
        tap_button(1);
        tap_button(2);
    }
    int gift_holes() {
        int n = 0;
        for (int i = 1; i <= 20; ++i) n += g().regalo_dracula[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
        return n;
    }
};

}  // namespace gifts_test
