// The first-play tutorial, walked with scripted taps and a real lever pull.
#include <cmath>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/input_guard.h"
#include "core/lever.h"
#include "front_fixture.h"
#include "tables/room_ids.h"

namespace front_test {
namespace {

class tutorial : public front {
protected:
    obj_tutorial* t() { return h->first<obj_tutorial>(); }
    // Runs until taps are allowed on the current screen, checking the guard every frame.
    void until_taps_allowed() {
        ASSERT_TRUE(h->run_until(
            [&] {
                EXPECT_TRUE(scr_any_modal_open());
                return t() && t()->puede_tocar && !t()->transicion;
            },
            100));
    }
};

TEST_F(tutorial, first_visit_walks_four_screens_and_saves_it_once) {
    boot();
    ASSERT_DOUBLE_EQ(g().tutorial_visto, 0);
    h->goto_room("Pinball_Monkey");
    h->run(2);
    ASSERT_NE(t(), nullptr);
    EXPECT_DOUBLE_EQ(t()->depth, -9999);
    EXPECT_DOUBLE_EQ(saved("save1", "tutorial_visto", 0), 1);  // saved before it is shown
    EXPECT_TRUE(t()->bloquear_input);
    EXPECT_TRUE(scr_any_modal_open());
    palanca* lever = h->first<palanca>();
    ASSERT_NE(lever, nullptr);

    // Screen 0: a tap in the first 20 steps does nothing; the lever does not move.
    h->tap(600, 1200);
    EXPECT_DOUBLE_EQ(t()->fase, 0);
    h->press(600, 1000);
    h->move(600, 1200);
    EXPECT_DOUBLE_EQ(lever->frt, 0);
    h->release(600, 1200);
    until_taps_allowed();
    h->tap(600, 1200);
    EXPECT_DOUBLE_EQ(t()->fase, 1);
    EXPECT_TRUE(t()->transicion);
    h->tap(600, 1200);  // during the transition: ignored
    EXPECT_DOUBLE_EQ(t()->fase, 1);

    // Screen 1.
    until_taps_allowed();
    h->tap(600, 1200);
    EXPECT_DOUBLE_EQ(t()->fase, 2);

    // Screen 2: taps do nothing, the lever works, a pull past 0.3 goes on while still held.
    until_taps_allowed();
    h->run(30);
    h->tap(600, 1200);
    EXPECT_DOUBLE_EQ(t()->fase, 2);
    EXPECT_FALSE(t()->bloquear_input);
    EXPECT_GT(t()->dedo_y, 0);  // the demonstration finger moves
    h->press(600, 1000);
    h->move(600, 1070);  // 70 px: 0.27 of the travel
    EXPECT_DOUBLE_EQ(t()->fase, 2);
    h->move(600, 1080);  // 80 px: past 76.5
    EXPECT_GT(lever->frt, obj_tutorial::pull_to_go_on);
    EXPECT_DOUBLE_EQ(t()->fase, 3);
    EXPECT_TRUE(t()->bloquear_input);
    h->release(600, 1080);

    // Screen 3: the last tap ends it without a transition; the backdrop fades for 72 steps.
    until_taps_allowed();
    h->tap(600, 1200);
    EXPECT_DOUBLE_EQ(t()->fase, 4);
    EXPECT_FALSE(t()->transicion);
    int steps = 0;
    while (t() && steps < 200) {
        EXPECT_TRUE(scr_any_modal_open());
        h->run(1);
        ++steps;
    }
    EXPECT_EQ(t(), nullptr);
    EXPECT_NEAR(steps, 71, 2);
    EXPECT_FALSE(scr_any_modal_open());
    EXPECT_DOUBLE_EQ(g().tutorial_visto, 1);
    EXPECT_DOUBLE_EQ(saved("save1", "tutorial_visto", 0), 1);
}

// The pull that ends the lever screen is frozen by the lock that comes back at once: the
// lever misses its release and stays down until the next touch. No ball is on the table during
// the tutorial, so no launch is lost, and whichever touch comes first after it, the lever is
// back at rest before the first ball arrives and launches it.
TEST_F(tutorial, the_pull_frozen_by_the_lever_screen_costs_no_launch) {
    struct first_touch {
        const char* name;
        bool on_bet_button;
    };
    for (const first_touch c : {first_touch{"beside the buttons", false}, first_touch{"on the bet button", true}}) {
        SCOPED_TRACE(c.name);
        h.reset();
        boot();
        h->goto_room("Pinball_Monkey");
        h->run(2);
        ASSERT_NE(t(), nullptr);
        palanca* lever = h->first<palanca>();
        ASSERT_NE(lever, nullptr);
        const double rest = lever->y;
        for (int screen = 0; screen < 2; ++screen) {
            until_taps_allowed();
            h->tap(600, 1200);
        }
        until_taps_allowed();
        h->press(600, 1000);
        h->move(600, 1080);
        ASSERT_DOUBLE_EQ(t()->fase, 3);
        h->release(600, 1080);
        EXPECT_EQ(h->count<ball>(), 0);
        // Frozen pulled through the last screen and the fade-out.
        until_taps_allowed();
        h->tap(600, 1200);
        ASSERT_TRUE(h->run_until([&] {
            EXPECT_EQ(lever->click, 1);
            EXPECT_DOUBLE_EQ(lever->y, rest + 80);
            return t() == nullptr;
        }, 200));
        EXPECT_EQ(lever->click, 1);
        EXPECT_DOUBLE_EQ(lever->y, rest + 80);

        // The first touch after it: beside the buttons a new pull starts there (the lever jumps
        // back to rest); on the bet button the old pull goes on and its release launches nothing.
        botones* bet = nullptr;
        botones* play = nullptr;
        for (botones* b : h->each<botones>()) {
            if (b->idd == 1) bet = b;
            if (b->idd == 2) play = b;
        }
        ASSERT_TRUE(bet && play);
        const double apuesta = g().apuesta;
        if (c.on_bet_button) {
            h->press(bet->x, bet->y);
            EXPECT_DOUBLE_EQ(lever->frt, 1);
            h->release(bet->x, bet->y);
            EXPECT_GT(g().apuesta, apuesta);
        } else {
            h->press(600, 1500);
            EXPECT_DOUBLE_EQ(lever->y, rest);
            h->release(600, 1500);
        }
        EXPECT_EQ(lever->click, 0);
        h->run(3);
        EXPECT_DOUBLE_EQ(lever->y, rest);
        EXPECT_DOUBLE_EQ(lever->fuerza, 0);

        // The first ball rests on the lever and a pull launches it.
        h->tap(play->x, play->y);
        ASSERT_TRUE(h->run_until([&] { return h->count<ball>() > 0; }, 30));
        ball* b = h->first<ball>();
        ASSERT_TRUE(h->run_until([&] { return std::abs(b->vspeed) < 2 && b->y > rest - 400; }, 200));
        h->press(600, 1000);
        h->move(600, 1300);
        h->release(600, 1300);
        EXPECT_LT(b->vspeed, -100);
    }
}

TEST_F(tutorial, no_tutorial_on_the_second_visit_nor_after_a_restart) {
    opt.keep_storage = true;
    boot();
    h->goto_room("Pinball_Monkey");
    h->run(3);
    ASSERT_NE(t(), nullptr);
    // Leaving half-way (closing the game) does not bring it back.
    h->goto_room("Menu");
    h->goto_room("Pinball_Jungle");
    h->run(5);
    EXPECT_EQ(t(), nullptr);
    const std::string dir = h->storage_dir();
    h.reset();
    opt.storage_dir = dir;
    opt.keep_storage = false;
    boot();
    h->goto_room("Pinball_Monkey");
    h->run(5);
    EXPECT_EQ(t(), nullptr);
}

// The prompt under the shown button must not be written across the table's own buttons, which
// stay visible through the dimmed backdrop; the line's half height is well under 60 px.
TEST_F(tutorial, prompt_clear_of_the_table_buttons_in_every_machine_room) {
    boot();
    constexpr double half_line = 60;
    for (const tables::machine_room& m : tables::machine_rooms()) {
        h->goto_room(std::string(m.room));
        const double to_gui = engine::runtime::gui_height / h->rt().room_height();
        const auto buttons = h->each<botones>();
        ASSERT_FALSE(buttons.empty()) << m.room;
        for (botones* b : buttons)
            EXPECT_LT(obj_tutorial::prompt_y + half_line, b->bounding_box().top * to_gui)
                << m.room << " button " << b->idd;
    }
}

TEST_F(tutorial, not_in_the_menu_rooms) {
    boot();
    h->goto_room("Menu");
    h->run(5);
    EXPECT_EQ(t(), nullptr);
    EXPECT_DOUBLE_EQ(g().tutorial_visto, 0);
}

}  // namespace
}  // namespace front_test
