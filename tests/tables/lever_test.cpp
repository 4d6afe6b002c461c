// The lever as plunger and as room controller.
#include "frontend/tutorial.h"
#include "table_fixture.h"

namespace tables_test {

namespace {
// Opens the extra-ball window from inside a frame, as the ball rule does.
class window_opener : public engine::instance {
    ENGINE_OBJECT(window_opener)
public:
    void on_step() override {
        game().g.incierto = 5;
        for (palanca* p : game().each<palanca>()) p->alarm[1] = 60;
        destroy();
    }
};
ENGINE_REGISTER_OBJECT(window_opener)
}  // namespace

using lever = table_fixture;

TEST_F(lever, drag_of_400_px_is_a_full_pull_and_launches_at_126) {
    start();
    palanca& l = lever_with_ball();
    ball* b = game->first<ball>();
    ASSERT_NE(b, nullptr);
    press(600, 1000);
    drag(600, 1400);
    EXPECT_DOUBLE_EQ(l.frt, 1);
    EXPECT_DOUBLE_EQ(l.fuerza, 105);
    EXPECT_DOUBLE_EQ(l.y, 2650 + 255);
    release(600, 1400);
    EXPECT_NEAR(b->vspeed, -126 + 1.6, 1e-9);  // the launch, then this frame's gravity
    EXPECT_DOUBLE_EQ(l.fuerzaball, -105);
    EXPECT_EQ(l.click, 0);
    EXPECT_EQ(l.frt, 0);
    frames(3);  // springs back
    EXPECT_DOUBLE_EQ(l.y, 2650);
    EXPECT_EQ(l.fuerza, 0);
    EXPECT_EQ(l.fuerzaball, 0);
}

// A ball that comes back from the field shows the return cue; one served by the dispenser, or
// one whose weak pull never got it out of the lane, does not.
TEST_F(lever, a_ball_back_from_the_field_shows_the_return_cue_and_a_failed_pull_does_not) {
    start();
    palanca& l = lever_with_ball();
    ball* b = game->first<ball>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(l.return_cue(), 0);  // served by the dispenser
    // A weak pull: the ball hops in the lane and falls back.
    press(600, 1000);
    drag(600, 1060);
    release(600, 1060);
    frames(120);
    EXPECT_NEAR(b->y, l.y - 285, 1e-9);
    EXPECT_EQ(l.return_cue(), 0);
    // Out in the field, then down the lane again onto the lever.
    b->x = 600;
    b->y = 1500;
    b->vspeed = 0;
    frames(2);
    b->x = l.x;
    b->y = 2000;
    int back_at = -1;
    for (int f = 0; f < 120 && back_at < 0; ++f) {
        frames(1);
        if (l.return_cue() > 0) back_at = f;
    }
    ASSERT_GE(back_at, 0) << "no cue";
    EXPECT_NEAR(b->y, l.y - 285, 1);
    // It lasts its time, once.
    frames(palanca::return_cue_frames - 1);
    EXPECT_GT(l.return_cue(), 0);
    frames(2);
    EXPECT_EQ(l.return_cue(), 0);
}

TEST_F(lever, release_without_drag_launches_at_zero_speed_silently) {
    start();
    palanca& l = lever_with_ball();
    ball* b = game->first<ball>();
    press(600, 1000);
    release(600, 1000);
    EXPECT_EQ(l.fuerzaball, 0);
    EXPECT_FALSE(game->audio.is_playing("s_resorte"));
    EXPECT_NEAR(b->y, l.y - 285, 1e-9);
}

TEST_F(lever, presses_on_table_buttons_do_not_pull) {
    start();
    palanca& l = lever_with_ball();
    auto& bet = game->create<botones>(250, 2655);
    bet.idd = 1;
    ball* b = game->first<ball>();
    // A press on the bet button, dragged down and released: no pull, no launch.
    press(250, 2655);
    drag(250, 2700);
    EXPECT_EQ(l.click, 0);
    release(250, 2700);
    EXPECT_NEAR(b->vspeed, 0, 2);
    EXPECT_NEAR(b->y, l.y - 285, 2);
    // A press beside the buttons released over one launches.
    frames(5);
    press(250, 2300);
    drag(250, 2655);
    EXPECT_DOUBLE_EQ(l.frt, 1);
    release(250, 2655);
    EXPECT_LT(b->vspeed, -100);
}

TEST_F(lever, tutorial_lock_freezes_a_pull_and_a_button_press_continues_it) {
    start();
    palanca& l = lever_with_ball();
    auto& bet = game->create<botones>(250, 2655);
    bet.idd = 1;
    auto& tut = game->create<obj_tutorial>(0, 0, -9999);
    tut.bloquear_input = false;
    ball* b = game->first<ball>();
    press(600, 1000);
    drag(600, 1100);
    const double frt = l.frt;
    EXPECT_NEAR(frt, 100.0 / 255, 1e-9);
    tut.bloquear_input = true;
    drag(600, 1300);
    release(600, 1300);  // not seen
    EXPECT_EQ(l.click, 1);
    EXPECT_DOUBLE_EQ(l.frt, frt);
    EXPECT_DOUBLE_EQ(l.fuerza, 105 * frt);
    EXPECT_DOUBLE_EQ(l.y, 2750);
    tut.bloquear_input = false;
    // A press on a table button continues the old pull, measured from its old start.
    press(250, 2655);
    EXPECT_DOUBLE_EQ(l.frt, 1);
    release(250, 2655);
    EXPECT_LT(b->vspeed, -100);
}

TEST_F(lever, first_machine_room_opens_the_tutorial_and_saves_the_key) {
    game->g.tutorial_visto = 0;
    start("Pinball_Monkey");
    frames(1);
    EXPECT_FALSE(game->exists<obj_tutorial>());
    frames(1);
    EXPECT_TRUE(game->exists<obj_tutorial>());
    EXPECT_EQ(game->g.tutorial_visto, 1);
    ASSERT_TRUE(game->ini.open("savedata.ini"));
    EXPECT_EQ(game->ini.read_real("save1", "tutorial_visto", 0), 1);
    game->ini.close();
}

TEST_F(lever, fade_in_takes_12_frames) {
    start("Pinball_Monkey");
    palanca* l = game->first<palanca>();
    ASSERT_NE(l, nullptr);
    frames(11);
    EXPECT_EQ(l->abriendo, 1);
    frames(1);
    EXPECT_EQ(l->abriendo, 2);
    EXPECT_LT(l->alpha_feik, 0);
}

TEST_F(lever, master_volume_rises_by_0_24_per_room_start) {
    game->g.master_audio = 0;
    start("Pinball_Monkey");
    const double expected[] = {0.24, 0.48, 0.72, 0.96, 1.0};
    for (int k = 0; k < 5; ++k) {
        if (k > 0) {
            game->goto_room("Pinball_Monkey");
            frames(1);
        }
        frames(30);
        EXPECT_NEAR(game->g.master_audio, expected[k], 1e-9) << "room start " << k + 1;
        EXPECT_NEAR(game->audio.master_gain(), std::min(1.0, expected[k]), 1e-9);
    }
}

TEST_F(lever, master_volume_stays_down_with_the_sound_off) {
    for (double setting : {0.0, 0.5}) {
        TearDown();
        SetUp();
        game->g.master_audio = 0;
        game->g.master_audiog = setting;
        // Entered from another room: a game that starts in a machine room turns the sound on
        // (the sound button's game-start event).
        start();
        game->change_room_now("Pinball_Monkey");
        frames(30);
        EXPECT_EQ(game->g.master_audio, 0) << setting;
    }
}

TEST_F(lever, extra_ball_window_ends_the_round_360_frames_after_it_opens) {
    start("Pinball_Monkey", 2);
    frames(5);
    palanca* l = game->first<palanca>();
    ASSERT_NE(l, nullptr);
    game->create<window_opener>(0, 0);
    frames(1);  // the window opens in this frame
    ASSERT_EQ(game->g.incierto, 5);
    frames(299);
    EXPECT_EQ(game->g.incierto, 1);
    frames(1);
    EXPECT_EQ(game->g.incierto, 0);  // the last 60 frames already count as closed
    frames(59);
    EXPECT_EQ(game->g.game_final, 0);
    frames(1);
    EXPECT_EQ(game->g.game_final, 1);
    frames(150);  // the lock-out ends
    EXPECT_EQ(game->g.game_final, 0);
}

TEST_F(lever, entering_a_table_clears_the_round_left_behind) {
    game->g.incierto = 3;
    game->g.bolas = 5;
    game->g.game_final = 1;
    game->g.fruta[3] = 2;
    game->g.Numinic[7] = 1;
    start("Pinball_Jungle", 2);
    EXPECT_EQ(game->g.incierto, 0);
    EXPECT_EQ(game->g.bolas, 0);
    EXPECT_EQ(game->g.game_final, 0);
    EXPECT_EQ(game->g.fruta[3], 0);
    EXPECT_EQ(game->g.Numinic[7], 0);
}

TEST_F(lever, entering_a_table_stops_all_sound) {
    ASSERT_NE(engine::find_room_code("Pinball_Monkey"), nullptr) << "the machine rooms' own code is built in";
    start("Mesa_Prueba");
    game->audio.play("bote", 0, true);
    ASSERT_TRUE(game->audio.is_playing("bote"));
    game->goto_room("Pinball_Monkey");
    frames(1);
    EXPECT_TRUE(game->audio.playing().empty());
}

}  // namespace tables_test
