// The ball's physics and the playfield pieces.
#include <algorithm>

#include "table_fixture.h"

namespace tables_test {

using physics = table_fixture;

TEST_F(physics, pin_hit_straight_above_its_centre_goes_left) {
    start();
    auto& pin = game->create<punta>(500, 500);
    auto& b = game->create<ball>(500, 460);
    b.vspeed = 2;
    frames(1);
    EXPECT_DOUBLE_EQ(b.y, 460);  // put back where it was before the move
    EXPECT_LE(b.hspeed, -5);
    EXPECT_GE(b.hspeed, -8);
    EXPECT_LT(b.vspeed, 0);       // the fall turned into a rise
    EXPECT_GT(b.vspeed, -3.6 * 0.65 - 1e-9);
    EXPECT_FALSE(pin.solid);      // off for one frame
    frames(1);
    EXPECT_TRUE(pin.solid);
}

TEST_F(physics, fall_is_capped_at_33_6_except_on_poker) {
    struct row { double mesa; bool capped; };
    for (row r : {row{1, true}, row{13, true}, row{17, false}}) {
        TearDown();
        SetUp();
        start("Mesa_Prueba", r.mesa);
        auto& b = game->create<ball>(600, 40);
        double fastest = 0;
        for (int i = 0; i < 28; ++i) {
            frames(1);
            fastest = std::max(fastest, b.y - b.yprevious);
        }
        if (r.capped) {
            EXPECT_NEAR(fastest, 33.6, 1e-9) << "mesa " << r.mesa;
        } else {
            EXPECT_GT(fastest, 40) << "mesa " << r.mesa;
        }
    }
}

TEST_F(physics, ball_leaving_the_room_returns_to_the_dispenser_with_its_speeds) {
    start();
    auto& d = game->create<disepensador>(1120, 2200);
    d.preparado = 1;
    frames(1);
    ball* b = game->first<ball>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(d.preparado, 0);
    b->x = 600;
    b->y = 2750;
    b->hspeed = 3;
    b->vspeed = 20;
    frames(1);
    EXPECT_DOUBLE_EQ(b->x, 1120);
    EXPECT_DOUBLE_EQ(b->y, 2200);
    EXPECT_DOUBLE_EQ(b->hspeed, 3);
    EXPECT_DOUBLE_EQ(b->vspeed, 21.6);
}

TEST_F(physics, two_requests_in_a_frame_make_one_ball) {
    start();
    auto& d = game->create<disepensador>(1120, 2200);
    d.preparado = 1;
    d.preparado = 1;
    frames(2);
    EXPECT_EQ(game->count<ball>(), 1);
}

TEST_F(physics, pins_go_idle_and_invisible_off_poker_and_stay_awake_on_poker) {
    struct row { const char* room; double mesa; bool idle; };
    for (row r : {row{"Pinball_Monkey", 1, true}, row{"Pinball_Poker", 17, false}}) {
        TearDown();
        SetUp();
        start(r.room, r.mesa);
        frames(1);
        int pins = 0, asleep = 0, hidden = 0;
        for (engine::instance* i : game->all_instances_including_inactive()) {
            if (!i->is<punta>()) continue;
            ++pins;
            asleep += i->active() ? 0 : 1;
            hidden += i->visible ? 0 : 1;
        }
        ASSERT_GT(pins, 20) << r.room;
        EXPECT_EQ(asleep, r.idle ? pins : 0) << r.room;
        EXPECT_EQ(hidden, r.idle ? pins : 0) << r.room;
        if (r.idle) {
            // A ball wakes the pins around it; they stay invisible.
            auto& b = game->create<ball>(500, 1000);
            frames(1);
            int awake = 0;
            for (punta* p : game->each<punta>()) {
                ++awake;
                EXPECT_FALSE(p->visible);
            }
            EXPECT_GT(awake, 0);
            b.destroy();
        }
    }
}

TEST_F(physics, gate_lets_lane_balls_through_and_turns_field_balls_back) {
    struct row { double dx, dy; bool bounces; };
    // The gate stands at (500, 1000); its body lies above it and up to 58 px left of it.
    const row cases[] = {
        {-30, -53, true},   // above it and left of x + 40: bounced up and to the left
        {45, -30, false},   // right of x + 40: in the lane, passes
        {-30, 25, false},   // below it: passes
    };
    for (const row& r : cases) {
        TearDown();
        SetUp();
        start();
        auto& gate = game->create<limitante>(500, 1000);
        auto& b = game->create<ball>(500 + r.dx, 1000 + r.dy - 12);
        b.vspeed = 10;
        frames(1);
        EXPECT_EQ(gate.solid, r.bounces) << r.dx << "," << r.dy;
        if (r.bounces) {
            EXPECT_LE(b.hspeed, -4);
            EXPECT_GE(b.hspeed, -7);
            EXPECT_LT(b.vspeed, 0);
        } else {
            EXPECT_EQ(b.hspeed, 0);
            EXPECT_GT(b.vspeed, 10);
        }
    }
}

TEST_F(physics, stoppers_stop_carry_and_hold) {
    struct row { double s, mesa, h, v; };
    const row cases[] = {{1, 1, 15, 0}, {2, 1, 0, 0}, {0, 1, 3, 0}, {2, 17, 5, 11.6}};
    for (const row& r : cases) {
        TearDown();
        SetUp();
        start("Mesa_Prueba", r.mesa);
        auto& st = game->create<cuadro>(400, 1000);  // a 100 x 16 bar from x 400
        st.s = r.s;
        auto& b = game->create<ball>(450, 975);
        b.hspeed = 3;
        b.vspeed = 10;
        b.deteccionultravegnica = 200;
        frames(1);
        EXPECT_DOUBLE_EQ(b.hspeed, r.h) << "s " << r.s << " mesa " << r.mesa;
        EXPECT_DOUBLE_EQ(b.vspeed, r.v) << "s " << r.s << " mesa " << r.mesa;
        EXPECT_EQ(b.deteccionultravegnica, 0);
    }
}

// A ball that a solid piece holds still inside a stopper is stuck like any other: its counter
// runs on, so the free-ball button lights and the round can go on. A ball the stopper lets sink
// through, on the same bar, keeps its counter at 0.
TEST_F(physics, ball_held_still_inside_a_stopper_counts_as_stuck) {
    for (const bool held : {true, false}) {
        TearDown();
        SetUp();
        start();
        auto& st = game->create<cuadro>(400, 1000);  // a 100 x 16 bar from x 400
        st.s = 0;
        auto& b = game->create<ball>(450, 985);
        if (held) {
            auto& wall = game->create<rebote>(400, 1012);  // its top just under the ball
            wall.image_xscale = 3;
        }
        frames(2);
        const double y = b.y;
        frames(5);
        if (held) {
            ASSERT_DOUBLE_EQ(b.y, y);  // it hangs there, inside the bar
            frames(300);
            EXPECT_GT(b.deteccionultravegnica, 300);
        } else {
            EXPECT_GT(b.y, y);  // sinking through
            EXPECT_EQ(b.deteccionultravegnica, 0);
        }
    }
}

TEST_F(physics, ball_rests_on_the_lever_and_keeps_its_stuck_counter_at_zero) {
    start();
    palanca& l = lever_with_ball();
    ball* b = game->first<ball>();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, l.x);
    EXPECT_DOUBLE_EQ(b->y, l.y - 285);
    EXPECT_EQ(b->deteccionultravegnica, 0);
}

TEST_F(physics, hole_voices_follow_the_hole_id) {
    struct row { double idd; const char* voice; };
    for (row r : {row{1, "N1"}, row{11, "N11"}, row{12, "B1"}, row{13, "B2"}, row{15, "B4"}, row{16, "N12"},
                  row{18, "N14"}, row{20, "N16"}, row{21, ""}, row{0, ""}}) {
        EXPECT_EQ(hueco::voice_for(r.idd), r.voice) << r.idd;
    }
    for (double m : {1, 2, 3, 4, 5, 15, 16, 18, 23}) EXPECT_TRUE(hueco::machine_has_voice(m)) << m;
    for (double m : {13, 17, 19, 20, 21, 22}) EXPECT_FALSE(hueco::machine_has_voice(m)) << m;
}

TEST_F(physics, hole_step_wraps_its_highlight_angle_past_360) {
    start();
    auto& h = game->create<hueco>(300, 300);
    h.rot_feik = 360;
    frames(1);
    EXPECT_EQ(h.rot_feik, 360);
    h.rot_feik = 361;
    frames(1);
    EXPECT_EQ(h.rot_feik, 1);
}

}  // namespace tables_test
