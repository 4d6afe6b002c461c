// The round end: cap, luck boost, lock-out, prize flags on disk, and the advert policy.
#include <cmath>
#include <limits>
#include <string>

#include "core/modals.h"
#include "core/round_end.h"
#include "tests/round/round_fixture.h"

namespace round_test {
namespace {

// Drives game_ending directly with a chosen win and checks what it does to the win, the table, the
// save file and the adverts. Most tests go through end_round, which lifts the lock-out, sets stake
// and win, and ends the round. Counters kept in the globals, such as the loss streak and the
// interstitial cooldown, build up over successive calls within a test, so the order of wins and
// losses there matters. The stake is 10, so a win given as 100 is 1000 coins.
constexpr double bet = 10;

class RoundEnd : public round_fixture {
protected:
    void SetUp() override {
        round_fixture::SetUp();
        table();
    }
    // Monkey's room standing in for a machine whose win is set before the round end (Poker's
    // rows add nothing), so that each test chooses the win.
    void table() {
        enter("Pinball_Monkey");
        // Set after entering, so the room's objects are Monkey's while the settlement uses the
        // table of 17.
        g().mesa = 17;
    }
    // One round ending with a win of `times_bet` times the bet; the dialog it opens is closed.
    void end_round(double times_bet, bool close_dialogs = true) {
        // Lifts the lock-out left by the previous round. Without it a second call in the same test
        // would return having done nothing, unless 150 frames had passed.
        g().game_final = 0;
        g().apuesta = bet;
        g().ganado = times_bet * bet;
        game_ending(gm());
        if (close_dialogs)
            for (obj_modal_reward* m : h->each<obj_modal_reward>()) m->destroy();
    }
    obj_modal_reward* dialog() { return h->first<obj_modal_reward>(); }
    bool video_ready() { return gm().ads().is_loaded(engine::ad_kind::rewarded); }
    // Waits at most 300 frames for both kinds of advert. A failed ASSERT in a helper leaves only
    // the helper, so the test that called it still goes on.
    void await_adverts() {
        ASSERT_TRUE(h->run_until([&] { return video_ready() && g()._interstitial_loaded.value_or(false); }, 300));
    }
    // Scripts twenty failed rewarded loads before start-up, while interstitials load as usual.
    // make replaces the whole harness, so the table has to be set up again afterwards.
    void without_video() {
        make(engine::ads_mode::fill, [](test::harness& hh) {
            hh.ads().script(engine::ad_kind::rewarded, std::vector<engine::simulated_ads::outcome>(20, {false, 1}));
        });
        table();
        ASSERT_TRUE(h->run_until([&] { return g()._interstitial_loaded.value_or(false); }, 300));
        ASSERT_FALSE(video_ready());
    }
    int interstitials() { return h->ads().shows(engine::ad_kind::interstitial); }
};

TEST_F(RoundEnd, CapAtTenThousandTimesTheBet) {
    struct cap_case { const char* name; double win, expected; bool logged; };
    // The smallest double above 100000. The cap must let it through without a warning, as such an
    // excess can come from rounding alone.
    const double just_above = std::nextafter(10000 * bet, std::numeric_limits<double>::infinity());
    const cap_case cases[] = {
        {"exactly the cap", 10000 * bet, 10000 * bet, false},
        {"one above", 10000 * bet + bet, 10000 * bet, true},
        {"above by rounding alone", just_above, just_above, false},
        {"far above", 1e9 * bet, 10000 * bet, true},
    };
    for (const cap_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is searched as a whole, so a warning from an earlier case would otherwise be
        // found again.
        h->clear_log();
        end_round(c.win / bet);
        EXPECT_EQ(g().ganado, c.expected);
        EXPECT_EQ(h->log_has("WARN GAME_ENDING >> ganado capeado de"), c.logged);
    }
    h->clear_log();
    // 10001 bets are 100010 coins, cut to 100000; the message carries both figures.
    end_round(10001);
    EXPECT_TRUE(h->log_has("WARN GAME_ENDING >> ganado capeado de 100010 a 100000"));
}

TEST_F(RoundEnd, BoostDoublesAfterTheCapAndWaitsThroughLosses) {
    g()._boost_apuesta_active = true;
    end_round(0);
    EXPECT_TRUE(*g()._boost_apuesta_active);
    EXPECT_EQ(g().ganado, 0);
    // The win enters as 200000, is cut to 100000 and then doubled to 200000. Doubling before the
    // cap would have ended at 100000.
    end_round(20000);
    EXPECT_EQ(g().ganado, 20000 * bet);
    EXPECT_FALSE(*g()._boost_apuesta_active);
    EXPECT_TRUE(h->log_has("ADS >> Boost suerte aplicado! ganado x2 = 200000"));
    // The boost was used up by the win before, so 30 stays 30.
    end_round(3);
    EXPECT_EQ(g().ganado, 3 * bet);
}

TEST_F(RoundEnd, LocksTheTableFor150FramesAndRunsOnce) {
    g().inekite = 1;
    // A value outside 0 to 9, so the range check below proves that a new one was chosen.
    g().cancion = 99;
    for (hueco* hl : h->each<hueco>()) hl->estado = hl->alarma_carnaval = 1;
    end_round(5);
    EXPECT_EQ(g().apuesta, 0);
    EXPECT_EQ(g().inekite, 0);
    EXPECT_EQ(g().game_final, 1);
    EXPECT_EQ(g()._round_phase, round_phase::ended);
    EXPECT_GE(g().cancion, 0);
    EXPECT_LE(g().cancion, 9);
    EXPECT_TRUE(gm().audio.is_playing("audfin"));
    for (hueco* hl : h->each<hueco>()) EXPECT_EQ(hl->estado + hl->alarma_carnaval, 0);
    EXPECT_EQ(h->first<palanca>()->alarm[2], 150);
    // A second call within the lock-out does nothing.
    g().ganado = 77;
    // The stake is put back so that a second settlement, if it ran, would show by clearing it.
    g().apuesta = bet;
    game_ending(gm());
    EXPECT_EQ(g().ganado, 77);
    EXPECT_EQ(g().apuesta, bet);
    // Pins the exact length: still locked after 149 frames, free after the 150th.
    h->run(149);
    EXPECT_EQ(g().game_final, 1);
    h->run(1);
    EXPECT_EQ(g().game_final, 0);
}

TEST_F(RoundEnd, PrizeFlagsOnDiskAtOnceAfterAWin) {
    // Set in memory only. The lost round leaves 0 in the file, and the winning round is what
    // writes the 1.
    g().respuesta[3] = 1;
    end_round(0);
    EXPECT_NE(h->file("savedata.ini")->find("global.respuesta[3]=0"), std::string::npos);
    end_round(2);
    EXPECT_NE(h->file("savedata.ini")->find("global.respuesta[3]=1"), std::string::npos);
}

TEST_F(RoundEnd, NoBalanceClearsTheLastBet) {
    g().lastapuesta = 50;
    // One coin is less than a stake of 10, yet the last bet is kept; it is dropped only at a
    // balance of 0.
    g().saldo = 1;
    end_round(0);
    EXPECT_EQ(g().lastapuesta, 50);
    g().saldo = 0;
    end_round(0);
    EXPECT_EQ(g().lastapuesta, 0);
}

TEST_F(RoundEnd, WinWithAVideoOffersTheDoubleNeverAnInterstitial) {
    await_adverts();
    // Four rounds go past the third, where an interstitial would first be due, so a count of 0
    // shows that the offer takes its place.
    for (int round = 1; round <= 4; ++round) {
        end_round(100, false);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->titulo, "x2 GANANCIA");
        EXPECT_EQ(dialog()->subtitulo, "Mira un video y gana 2K");
        EXPECT_EQ(dialog()->reward_type, "duplicar");
        dialog()->destroy();
    }
    EXPECT_EQ(interstitials(), 0);
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> rewarded_ready=true"));
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> Modal x2 creado, ganado=1000"));
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> ganado=1000 partida=4 cooldown=4 perdidas=0"));
}

TEST_F(RoundEnd, FirstInterstitialAtTheThirdRoundThenThreeRoundsAndFiveMinutes) {
    without_video();
    end_round(1);
    end_round(0);
    EXPECT_EQ(interstitials(), 0);
    end_round(1);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> Interstitial mostrado"));
    EXPECT_EQ(*g()._interstitial_cooldown, 0);
    EXPECT_FALSE(*g()._interstitial_loaded);
    // The advert closes and the next one loads; three more rounds soon after show nothing.
    h->ads().close_now();
    ASSERT_TRUE(h->run_until([&] { return g()._interstitial_loaded.value_or(false); }, 300));
    // After four rounds the count of three is met, but the five minutes are not, so the cooldown
    // climbs to 4 and nothing is shown.
    for (int i = 0; i < 4; ++i) end_round(0);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(*g()._interstitial_cooldown, 4);
    // Five minutes of the running clock later the next lost round shows it.
    h->run(18000);
    end_round(0);
    EXPECT_EQ(interstitials(), 2);
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> No gano, interstitial normal"));
}

TEST_F(RoundEnd, ThirdLossInARowOffersTheBoost) {
    await_adverts();
    end_round(0);
    end_round(0);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    end_round(0, false);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->titulo, "BOOST DE SUERTE");
    EXPECT_EQ(dialog()->subtitulo, "Mira un video y DUPLICA tu proxima ganancia!");
    EXPECT_EQ(dialog()->reward_type, "boost_apuesta");
    // Making the offer starts the streak again, so the next boost offer needs three more losses.
    EXPECT_EQ(*g()._partidas_perdidas_seguidas, 0);
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> Modal BOOST creado (3 perdidas)"));
    dialog()->destroy();
    // With a boost waiting no offer is made and the streak keeps growing.
    g()._boost_apuesta_active = true;
    // A lost round does not use up the waiting boost, so it blocks the offer in all four rounds.
    for (int i = 0; i < 4; ++i) end_round(0, false);
    EXPECT_EQ(*g()._partidas_perdidas_seguidas, 4);
}

TEST_F(RoundEnd, WithoutAVideoTheStreakWaitsForOne) {
    without_video();
    for (int i = 0; i < 4; ++i) end_round(0, false);
    // The streak passes 3 without being reset, because no offer could be made.
    EXPECT_EQ(*g()._partidas_perdidas_seguidas, 4);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
}

TEST_F(RoundEnd, NoBalanceLeftOffersCoinsAfterTheInterstitial) {
    await_adverts();
    g().saldo = 0;
    end_round(0, false);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->titulo, "SIN MONEDAS");
    EXPECT_EQ(dialog()->subtitulo, "Mira un video y recibe 1000 monedas");
    EXPECT_EQ(dialog()->reward_type, "monedas");
    EXPECT_TRUE(h->log_has("ADS GAME_ENDING >> Sin saldo, ofreciendo rewarded monedas"));
    // Third lost round: the boost offer goes first and no second dialog is made.
    dialog()->destroy();
    // The second loss in a row; its dialog is closed so that the count after the third sees only
    // the new one. The log is cleared for the same reason, as the earlier coin offers wrote the
    // message searched for below.
    end_round(0);
    h->clear_log();
    end_round(0, false);
    EXPECT_EQ(h->count<obj_modal_reward>(), 1);
    EXPECT_EQ(dialog()->reward_type, "boost_apuesta");
    EXPECT_FALSE(h->log_has("Sin saldo"));
}

TEST_F(RoundEnd, PacJackpotWritesTheFlagsAtOnce) {
    g().mesa = 22;
    // Five hits are already counted, so this one is the sixth and pays 999 bets, or 9990, whatever
    // was in the win before. The streak then returns to 0.
    g().luz_acum_pac = 5;
    g().luz_entrante = 1;
    g().luz_paquito = 3;
    g().apuesta = bet;
    g().game_final = 0;
    game_ending(gm());
    EXPECT_EQ(g().ganado, 999 * bet);
    EXPECT_EQ(g().luz_acum_pac, 0);
    EXPECT_NE(h->file("savedata.ini")->find("global.respuesta[222]=1"), std::string::npos);
}

}  // namespace
}  // namespace round_test
