// The first-play tutorial, walked with scripted taps and a real lever pull.
#include "core/input_guard.h"
#include "core/lever.h"
#include "front_fixture.h"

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

TEST_F(tutorial, not_in_the_menu_rooms) {
    boot();
    h->goto_room("Menu");
    h->run(5);
    EXPECT_EQ(t(), nullptr);
    EXPECT_DOUBLE_EQ(g().tutorial_visto, 0);
}

}  // namespace
}  // namespace front_test
