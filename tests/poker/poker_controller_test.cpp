// The Poker controller on the real Poker room: the judgement every 9 frames, the hand text, the
// payout on every end path and only once a round, and its video rewards beside the lever's.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ads_globals.h"
#include "core/round_actions.h"
#include "machines/poker/controles.h"
#include "machines/poker/poker_cards.h"
#include "machines/poker/poker_payout.h"
#include "tests/round/round_fixture.h"

namespace {

using round_test::round_fixture;

class PokerController : public round_fixture {
protected:
    void SetUp() override {
        round_fixture::SetUp();
        enter("Pinball_Poker", 10000);
    }
    controles* ctl() { return h->first<controles>(); }
    hueco* card_hole(int ide) {
        for (hueco* hl : h->each<hueco>())
            if (hl->ide == ide) return hl;
        ADD_FAILURE() << "no hole for card " << ide;
        return nullptr;
    }
    void hold(std::initializer_list<const char*> cards) {
        for (const char* c : cards) poker_mark_card(g(), poker_card_id(c));
    }
    // A round under way with `bet` staked and `settled` balls already in.
    void round_running(double bet, double settled) {
        g().apuesta = bet;
        g().inekite = 1;
        g().bolas = settled;
        g().game_final = 0;
        round_phase_set(gm(), round_phase::running);
    }
    // A ball settles in the hole of `card` between two frames.
    void settle_in(int card) {
        hueco* hl = card_hole(card);
        ball& b = gm().create<ball>(hl->x, hl->y);
        ::land_ball(gm(), b, *hl);
    }
    std::set<int> prize_flags() {
        std::set<int> s;
        for (int i = 1; i <= 249; ++i)
            if (g().respuesta[static_cast<std::size_t>(i)] == 1) s.insert(i);
        return s;
    }
};

TEST(PokerHandText, TextWinAndScale) {
    struct text_case {
        std::set<int> flags;
        const char* text;
        double times_bet;
    };
    const text_case cases[] = {
        {{}, "CARTA ALTA - X0", 0},
        {{1}, "PAR - X1", 1},
        {{1, 2, 3, 6}, "FULL HOUSE - X10", 10},
        {{4, 5}, "COLOR - X7", 7},
        {{4, 5, 8, 10}, "FLOR IMPERIAL - X35", 35},
        {{1, 3, 7, 9}, "POKER JOKER - X25", 25},
        {{11}, "BONUS - X500", 500},
        {{1, 11}, "BONUS - X500 + PAR - X1", 501},
        {{4, 5, 8, 11}, "BONUS - X500 + ESCALERA DE COLOR - X20", 520},
    };
    for (const text_case& c : cases) {
        poker_hand_flags f{};
        for (int i : c.flags) f[static_cast<std::size_t>(i)] = 1;
        EXPECT_EQ(poker_hand_text(f), c.text);
        EXPECT_EQ(poker_hand_win(f, 10), 10 * c.times_bet) << c.text;
    }
    EXPECT_DOUBLE_EQ(poker_hand_text_scale(1000), 1.2);
    EXPECT_DOUBLE_EQ(poker_hand_text_scale(400), 1.5);
    EXPECT_DOUBLE_EQ(poker_hand_text_scale(3000), 0.85);
}

// Measured on the hand's own font, the longest text still fits the room.
TEST(PokerHandText, LongestTextFitsTheRoom) {
    test::harness_options o;
    test::harness hh(o);
    hh.start();
    engine::canvas& c = hh.rt().draw();
    c.state.font = poker_hand_font;
    const char* longest = "BONUS - X500 + ESCALERA DE COLOR - X20";
    const double w = c.text_width(longest);
    EXPECT_LT(w * poker_hand_text_scale(w), 1400) << w;
    EXPECT_GT(c.text_width("PAR - X1") * 1.5, 300);
}

TEST_F(PokerController, JudgesEveryNineFramesFromTheCreation) {
    ASSERT_NE(ctl(), nullptr);
    EXPECT_EQ(ctl()->mano, "CARTA ALTA - X0");
    hold({"pijas_6", "flor_6"});
    const int left = ctl()->alarm[0];
    ASSERT_GE(left, 1);
    h->run(left - 1);
    EXPECT_EQ(g().premio[1], 0);
    h->run(1);
    EXPECT_EQ(g().premio[1], 1);
    EXPECT_EQ(ctl()->mano, "PAR - X1");
    EXPECT_EQ(ctl()->alarm[0], 9);
    // The flags are cleared before every judgement: the pair stays a pair.
    h->run(9);
    EXPECT_EQ(g().premio[2], 0);
    // The joker's judge once it is held.
    hold({"joker"});
    h->run(9);
    EXPECT_EQ(ctl()->mano, "TRIO - X3");
}

// The last card is paid: caught one frame after the settle, judged in the same frame as its
// capture in both instance orders of the controller and the hole, and paid ten frames after it.
TEST_F(PokerController, TheLastBallsCardIsPaidInBothInstanceOrders) {
    for (bool controller_first : {true, false}) {
        SCOPED_TRACE(controller_first ? "controller first" : "hole first");
        enter("Pinball_Poker", 10000);
        int card = poker_card_id("flor_6");
        if (!controller_first) {
            // A controller created after every hole of the room.
            ctl()->destroy();
            gm().create<controles>(750, 220);
        } else {
            // The room's controller comes before its holes; a hole created now comes after it
            // for sure.
            hueco& late = gm().create<hueco>(700, 500);
            late.ide = card;
            card_hole(card)->ide = 0;
        }
        h->run(1);
        Poker_Reset(gm());
        hold({"pijas_6"});
        round_running(100, 5);
        settle_in(card);
        EXPECT_EQ(ctl()->alarm[1], 10);
        ctl()->alarm[0] = 1;  // the judgement falls in the frame of the capture
        h->run(1);
        EXPECT_EQ(g().flor_6, 1);
        EXPECT_EQ(g().premio[1], controller_first ? 0 : 1);
        h->run(8);
        EXPECT_EQ(g().game_final, 0);
        EXPECT_EQ(g().ganado, 0);
        h->run(1);
        EXPECT_EQ(g().game_final, 1);
        EXPECT_EQ(g().ganado, 100);
        EXPECT_TRUE(h->log_has("POKER >> Mano pagada: PAR - X1"));
    }
}

TEST_F(PokerController, PaysTheHandAndRecordsEveryHandItHolds) {
    struct pay_case {
        std::initializer_list<const char*> cards;
        double times_bet;
        std::set<int> flags;
    };
    const pay_case cases[] = {
        {{"pijas_6", "flor_6", "corazon_6", "pijas_9", "corazon_9"}, 10, {53, 54, 55, 58}},
        {{"joker", "pijas_6", "flor_6", "pijas_9", "corazon_9"}, 10, {53, 55, 58}},
        {{"diamante_8", "pijas_7", "corazon_3", "diamante_4", "pijas_0"}, 500, {63}},
        {{"joker", "diamante_8", "pijas_7", "corazon_3", "diamante_4"}, 501, {53, 63}},
        {{"flor_0", "flor_J", "flor_Q", "flor_K", "flor_A"}, 35, {56, 57, 62}},
        {{"pijas_2", "corazon_9"}, 0, {}},
    };
    for (const pay_case& c : cases) {
        enter("Pinball_Poker", 10000);
        g().respuesta.fill(0);
        Poker_Reset(gm());
        hold(c.cards);
        round_running(10, 5);
        h->run(10);  // judged
        poker_pay_hand_in(gm(), 10);
        h->run(10);
        EXPECT_EQ(g().ganado, 10 * c.times_bet) << *c.cards.begin();
        EXPECT_EQ(prize_flags(), c.flags) << *c.cards.begin();
        EXPECT_EQ(g().game_final, 1);
        EXPECT_EQ(g().incierto, 0);
    }
}

TEST_F(PokerController, EveryPayoutWritesPrizeFlagsUpTo199) {
    g().respuesta[150] = 1;
    g().respuesta[230] = 1;
    round_running(10, 5);
    poker_pay_hand_in(gm(), 10);
    h->run(10);
    ASSERT_EQ(g().ganado, 0);  // no hand: the round end writes no flags itself
    const std::string save = h->file("savedata.ini").value_or("");
    EXPECT_NE(save.find("global.respuesta[150]=1"), std::string::npos);
    EXPECT_NE(save.find("global.respuesta[199]=0"), std::string::npos);
    EXPECT_EQ(save.find("global.respuesta[230]=1"), std::string::npos);
}

TEST_F(PokerController, RoyalFlushWithTheBoostPaysSeventyTimes) {
    hold({"flor_0", "flor_J", "flor_Q", "flor_K", "flor_A"});
    g()._boost_apuesta_active = true;
    round_running(10, 5);
    h->run(10);
    poker_pay_hand_in(gm(), 10);
    h->run(10);
    EXPECT_EQ(g().ganado, 700);
    EXPECT_FALSE(g()._boost_apuesta_active.value_or(true));
}

// Armed twice before it fires, it pays once; once paid, an arming later in the round (after
// the lock-out) changes nothing, although the stake is gone by then.
TEST_F(PokerController, PaysAtMostOnceARound) {
    hold({"pijas_6", "flor_6"});
    round_running(10, 5);
    h->run(10);
    const double rounds = g()._partidas_jugadas.value_or(0);
    poker_pay_hand_in(gm(), 10);
    h->run(5);
    poker_pay_hand_in(gm(), 10);  // moves it
    h->run(9);
    EXPECT_EQ(g().game_final, 0);
    h->run(1);
    EXPECT_EQ(g().ganado, 10);
    EXPECT_EQ(g()._partidas_jugadas.value_or(0), rounds + 1);
    h->run(151);
    ASSERT_EQ(g().game_final, 0);  // the lock-out is over
    poker_pay_hand_in(gm(), 10);
    ctl()->alarm[1] = 10;  // even a stray alarm finds the hand paid
    h->run(11);
    EXPECT_EQ(g().ganado, 10);
    EXPECT_EQ(g()._partidas_jugadas.value_or(0), rounds + 1);
    // The next round pays again.
    Poker_Reset(gm());
    g().ganado = 0;
    hold({"pijas_6", "flor_6"});
    round_running(20, 5);
    h->run(10);
    poker_pay_hand_in(gm(), 10);
    h->run(10);
    EXPECT_EQ(g().ganado, 20);
}

// On each of the three end paths no extra ball and no bet is taken between the arming and the
// payout, and the hand is paid.
TEST_F(PokerController, NothingIsSoldBetweenArmingAndPayout) {
    enum path { last_ball, stop, countdown };
    for (path p : {last_ball, stop, countdown}) {
        SCOPED_TRACE(p == last_ball ? "last ball" : p == stop ? "stop" : "countdown");
        enter("Pinball_Poker", 10000);
        tap_button(2);
        await_ball();
        // A hand of our own choosing: a pair, and holes that catch no card.
        Poker_Reset(gm());
        hold({"pijas_6", "flor_6"});
        for (hueco* hl : h->each<hueco>()) hl->ide = 0;
        for (int i = 0; i < 5; ++i) {
            land_ball();
            if (i < 4) await_ball();
        }
        ASSERT_EQ(phase(), round_phase::window);
        const double bet = g().apuesta;
        if (p == stop) {
            ASSERT_TRUE(h->run_until([&] { return !gm().audio.is_playing("aregalo"); }, 200));
            ASSERT_EQ(phase(), round_phase::window);
            tap_button(2);
        } else if (p == countdown) {
            ASSERT_TRUE(h->run_until([&] { return ctl()->alarm[1] > 0; }, 400));
        } else {
            tap_button(3);
            await_ball();
            land_ball();
        }
        ASSERT_GT(ctl()->alarm[1], 4);
        const double saldo = g().saldo;
        tap_button(3);
        tap_button(1);
        EXPECT_EQ(h->count<ball>(), 0);
        EXPECT_EQ(g().saldo, saldo);
        EXPECT_EQ(g().apuesta, bet);
        ASSERT_TRUE(h->run_until([&] { return g().game_final == 1; }, 10));
        EXPECT_EQ(g().ganado, bet);
        EXPECT_EQ(phase(), round_phase::ended);
    }
}

TEST_F(PokerController, RewardsAreGrantedOnceWhicheverHandlerHearsFirst) {
    for (bool controller_first : {true, false}) {
        for (const char* kind : {"duplicar", "monedas", "reset_saldo", "boost_apuesta"}) {
            SCOPED_TRACE(std::string(kind) + (controller_first ? " controller first" : " lever first"));
            enter("Pinball_Poker", 5000);
            if (!controller_first) {
                ctl()->destroy();
                gm().create<controles>(750, 220);
                h->run(1);
            }
            g().ganado = 300;
            g()._boost_apuesta_active = false;
            g().reward_pending = std::string(kind);
            gm().queue_ad_event({engine::ad_callback::reward_earned});
            h->run(1);
            const std::string k = kind;
            EXPECT_EQ(g().ganado, k == "duplicar" ? 600 : 300);
            EXPECT_EQ(g().saldo, k == "monedas" || k == "reset_saldo" ? 6000 : 5000);
            EXPECT_EQ(g()._boost_apuesta_active.value_or(false), k == "boost_apuesta");
            EXPECT_EQ(g().reward_pending.value_or("?"), "");
        }
    }
}

TEST_F(PokerController, LoadFailuresAreTheLeversAlone) {
    const double before = g()._rewarded_fail_count.value_or(0);
    gm().queue_ad_event({engine::ad_callback::rewarded_failed});
    h->run(1);
    EXPECT_EQ(g()._rewarded_fail_count.value_or(0), before + 1);
    EXPECT_EQ(ctl()->alarm[3], -1);
    EXPECT_EQ(ctl()->alarm[4], -1);
}

TEST_F(PokerController, CreationDropsAPendingRewardAndTheBannerFlag) {
    g().reward_pending = std::string("duplicar");
    g().banner_visible = true;
    gm().create<controles>(750, 220);
    EXPECT_EQ(g().reward_pending.value_or("?"), "");
    EXPECT_FALSE(g().banner_visible.value_or(true));
}

}  // namespace
