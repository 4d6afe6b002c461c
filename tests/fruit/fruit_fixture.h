#pragma once
// A headless game standing on one of the fruit boards, with its pieces at hand.
#include <gtest/gtest.h>

#include <string>

#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"
#include "tests/support/saved.h"
#include "tests/support/table_room.h"

namespace fruit_test {

class fruit_fixture : public test::table_room_fixture {
protected:
    void enter(int mesa, std::uint64_t seed = 12345, bool pictures = false) {
        enter_table("Pinball_Frutas_" + std::to_string(mesa), seed, pictures);
        h->run(15);  // past the fade-in
    }
    void SetUp() override { enter(fruit::low); }

    template <class T>
    T* piece(double idd_or_fruit) {
        for (T* p : h->each<T>())
            if (p->get_field("fruta").value_or(p->get_field("idd").value_or(-1)) == idd_or_fruit) return p;
        ADD_FAILURE() << "no piece " << idd_or_fruit;
        return nullptr;
    }
    obj_boton* bet_button(int f) { return piece<obj_boton>(f); }
    obj_go* go() { return h->first<obj_go>(); }
    // A tap on a piece where it stands.
    void tap(engine::instance* i) { h->tap(i->x, i->y); }
    // A hold of `frames` frames on a piece (the press frame included), then the release.
    void hold(engine::instance* i, int frames) {
        h->press(i->x, i->y);
        h->run(frames - 1);
        h->release(i->x, i->y);
    }
    double saved(const std::string& key, double def = -1) {
        return test::saved_real(gm().ini, "save1", key, def);
    }
    double saved_flag(int i) {
        return test::saved_real(gm().ini, "save", "global.respuesta[" + std::to_string(i) + "]", -1);
    }
    // Runs until no light runs and every payment is made.
    bool run_to_rest(int max_frames = 3000) {
        const bool ok = h->run_until([&] { return !h->first<obj_luzcuad>() && !h->first<obj_luzregalo>(); }, max_frames);
        h->run(3);
        return ok;
    }
    // A stopped main light on `cell` with the cell's own prize, paying in the next frame.
    obj_luzfinal& stop_on(int cell) {
        const fruit::point p = fruit::cell_point(cell);
        const fruit::cell_prize& c = fruit::prize_of(static_cast<int>(g().mesa), cell);
        auto& f = gm().create<obj_luzfinal>(p.x, p.y);
        f.premio = c.code;
        f.menor = c.small ? 1 : 0;
        return f;
    }
};

}  // namespace fruit_test
