// Leaving a table for the menu after the round's last ball, while its end is still on its way
// (the Carnaval wheel turning its steps, the Metro and Alien dispensers' delayed ends, the Poker
// hand being judged): the round is paid first and its win banked with the balance; in the
// extra-ball window the table is left at once and the stake is lost.
#include <gtest/gtest.h>

#include <string>

#include "core/ball_rule.h"
#include "core/modals.h"
#include "core/round_state.h"
#include "core/save_keys.h"
#include "core/utility_buttons.h"
#include "machines/carnival/carnival_wheel.h"
#include "tests/support/table_room.h"

namespace {

struct last_ball_case {
    const char* room;
    double bolas;  // settled before the last landing
    int hole;      // where it lands (on Carnaval one step for the wheel); 0: the room's first hole
};

class LeaveAfterTheLastBall : public test::table_room_fixture,
                              public ::testing::WithParamInterface<last_ball_case> {
protected:
    // The table with a bet of 10 staked (990 left) and the case's last ball just landed.
    void last_ball_landed(const last_ball_case& c, engine::ads_mode ads);
};

void LeaveAfterTheLastBall::last_ball_landed(const last_ball_case& c, engine::ads_mode ads) {
    enter_table(c.room, 12345, false, ads);
    h->run(70);  // past the wheel's first tick
    const bool carnaval = std::string(c.room) == "Pinball_Carnaval";
    if (carnaval) {
        // One step brings the wheel to 16 and completes group D (6, 8, 15 lit): 5 x the bet.
        g().aumentador_brutal = 0;
        g().deboestar = 15;
        h->run(5);
        for (int k = 7; k <= 23; ++k) g().fruta[static_cast<std::size_t>(k)] = 0;
        for (int p : {6, 8, 15}) g().fruta[static_cast<std::size_t>(carnival::flag_of(p))] = 1;
    }
    g().saldo = 990;
    g().apuesta = 10;
    g().inekite = 1;
    g().ganado = 0;
    g().bolas = c.bolas;
    round_phase_set(gm(), round_phase::running);
    hueco* x = c.hole ? hole(c.hole) : h->first<hueco>();
    ASSERT_NE(x, nullptr);
    ball& b = gm().create<ball>(x->x, x->y);  // resting on the hole: it settles in the next frame
    b.gravity = 0;
    h->run(1);
    ASSERT_EQ(h->count<ball>(), 0);
    ASSERT_EQ(round_phase_now(gm()), round_phase::end_pending);
    ASSERT_EQ(g().game_final, 0);
}

TEST_P(LeaveAfterTheLastBall, TheRoundIsPaidBeforeTheTableIsLeft) {
    const last_ball_case c = GetParam();
    last_ball_landed(c, engine::ads_mode::none);
    if (HasFatalFailure()) return;
    const bool carnaval = std::string(c.room) == "Pinball_Carnaval";
    deco_08* back = h->first<deco_08>();
    ASSERT_NE(back, nullptr);
    h->tap(back->x, back->y);
    h->run(1);
    EXPECT_EQ(h->room(), c.room);  // still there: the round is paid first
    ASSERT_TRUE(h->run_until([&] { return h->room() == "Menu"; }, 900));
    ASSERT_TRUE(h->log_has("ADS GAME_ENDING >> ganado="));
    if (carnaval) EXPECT_EQ(g().saldo, 1040);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_GE(g().saldo, 990);
    const std::string save = h->file("savedata.ini").value_or("");
    EXPECT_NE(save.find("saldo 1=" + engine::num_text(g().saldo)), std::string::npos) << save;
}

INSTANTIATE_TEST_SUITE_P(Tables, LeaveAfterTheLastBall,
                         ::testing::Values(last_ball_case{"Pinball_Carnaval", 7, 1}, last_ball_case{"Pinball_Metro", 6, 3},
                                           last_ball_case{"Pinball_Alien", 10, 3}, last_ball_case{"Pinball_Poker", 5, 0}),
                         [](const auto& info) { return std::string(info.param.room).substr(8); });

// The round end's offer of a doubled win is answered before the table is left.
TEST_F(LeaveAfterTheLastBall, AnOfferOfTheRoundEndIsAnsweredFirst) {
    last_ball_landed({"Pinball_Carnaval", 7, 1}, engine::ads_mode::fill);
    if (HasFatalFailure()) return;
    deco_08* back = h->first<deco_08>();
    h->tap(back->x, back->y);
    ASSERT_TRUE(h->run_until([&] { return h->count<obj_modal_reward>() > 0; }, 300));
    h->run(100);
    EXPECT_EQ(h->room(), "Pinball_Carnaval");
    for (obj_modal_reward* m : h->each<obj_modal_reward>()) m->destroy();  // "No gracias"
    ASSERT_TRUE(h->run_until([&] { return h->room() == "Menu"; }, 600));
    EXPECT_EQ(g().saldo, 1040);
}

class LeaveInTheWindow : public test::table_room_fixture {};

TEST_F(LeaveInTheWindow, LeavesAtOnceAndTheStakeIsLost) {
    enter_table("Pinball_Jungle", 12345, false, engine::ads_mode::none);
    h->run(10);
    g().saldo = 990;
    g().apuesta = 10;
    g().inekite = 1;
    g().bolas = 4;
    round_phase_set(gm(), round_phase::running);
    land(3);  // the fifth ball opens the window
    ASSERT_EQ(round_phase_now(gm()), round_phase::window);
    deco_08* back = h->first<deco_08>();
    h->tap(back->x, back->y);
    h->run(1);
    EXPECT_NE(h->room(), "Pinball_Jungle");
    ASSERT_TRUE(h->run_until([&] { return h->room() == "Menu"; }, 600));
    EXPECT_FALSE(h->log_has("ADS GAME_ENDING"));
    EXPECT_EQ(g().saldo, 990);
}

}  // namespace
