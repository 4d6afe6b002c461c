#pragma once
// A headless game standing on the PAC table, with its entrances, lamps and buttons at hand.
#include <gtest/gtest.h>

#include "machines/pac/pac_pieces.h"
#include "tests/support/table_room.h"

namespace pac_test {

class pac_fixture : public test::table_room_fixture {
protected:
    // No video offer over the table after a win: the play button collects at once.
    void make(std::uint64_t seed = 12345) { enter_table("Pinball_PAC", seed, false, engine::ads_mode::none); }
    void SetUp() override { make(); }

    entrada_paco* entrance(int swi) {
        for (entrada_paco* e : h->each<entrada_paco>())
            if (e->swi == swi) return e;
        ADD_FAILURE() << "no entrance " << swi;
        return nullptr;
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
        return gm().create<ball>(e->x, e->y);
    }
    void shot_into(int swi) {
        shoot(swi);
        h->run(2);
    }
    bool on_table(std::int64_t id) { return gm().find(id) != nullptr; }
    // The 180 frames after the shot: the reset removes the ball; the win is collected.
    void finish_round() {
        h->run(pac::reset_frames);
        if (g().ganado > 0) tap_button(2);
    }
    double rounds() { return g()._partidas_jugadas.value_or(0); }
};

}  // namespace pac_test
