// Bet, play, collect, stop and extra ball through the table buttons, and the presses that fall
// into the gaps of a round.
#include <string>

#include "core/modals.h"
#include "core/round_actions.h"
#include "tests/round/round_fixture.h"

namespace round_test {
namespace {

class RoundFlow : public round_fixture {
protected:
    disepensador* dispenser() { return h->first<disepensador>(); }
    // What the landed balls scored, so that a test chooses the win itself.
    void clear_counters() {
        g().fruta.fill(0);
        g().Numinic.fill(0);
    }
    bool ball_coming() { return h->count<ball>() > 0 || dispenser()->preparado == 1; }
    // Play on a table at rest: the first ball comes.
    void play_round() {
        tap_button(2);
        await_ball();
    }
    // Free balls land until the window opens (or the round ends).
    void land_free_balls(int n) {
        for (int i = 0; i < n; ++i) {
            land_ball();
            if (i + 1 < n) await_ball();
        }
    }
};

TEST_F(RoundFlow, StakeOfPlay) {
    struct stake_case {
        const char* name;
        double saldo, apuesta, lastapuesta, inekite;
        double staked, saldo_after;
        bool ball;
    };
    const stake_case cases[] = {
        {"no bet, no last bet: the minimum", 1000, 0, 0, 0, 10, 990, true},
        {"last bet 15: the minimum", 1000, 0, 15, 0, 10, 990, true},
        {"last bet 20", 1000, 0, 20, 0, 20, 980, true},
        {"a bet the button paid stays", 1000, 300, 300, 1, 300, 1000, true},
        {"a paid bet of 15 stays 15", 1000, 15, 15, 1, 15, 1000, true},
        {"bets used the balance up", -5, 10, 10, 1, 10, -5, true},
        {"no money, no bet", 0, 0, 40, 0, 0, 0, false},
    };
    for (const stake_case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("Pinball_Jungle", c.saldo);
        g().apuesta = c.apuesta;
        g().lastapuesta = c.lastapuesta;
        g().inekite = c.inekite;
        tap_button(2);
        EXPECT_EQ(g().apuesta, c.staked);
        EXPECT_EQ(g().saldo, c.saldo_after);
        h->run(1);
        EXPECT_EQ(h->count<ball>(), c.ball ? 1 : 0);
        EXPECT_EQ(phase(), c.ball ? round_phase::running : round_phase::idle);
        // Without money the play button answers with a notice (no video loaded yet).
        EXPECT_EQ(h->count<obj_modal_reward>(), c.ball ? 0 : 1);
        for (obj_modal_reward* m : h->each<obj_modal_reward>()) m->destroy();
    }
}

TEST_F(RoundFlow, RoundStartMusicAndSounds) {
    enter("Pinball_Monkey");
    tap_button(2);
    EXPECT_TRUE(gm().audio.is_playing("inicio"));
    EXPECT_TRUE(gm().audio.is_playing("aregalo"));
    const engine::sound_def* track = engine::find_sound_number(static_cast<int>(g().cancion));
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(gm().audio.is_playing(track->name));
    // The gift jingle holds play back: a second press starts nothing.
    const double saldo = g().saldo;
    h->run(1);
    for (ball* b : h->each<ball>()) b->destroy();
    tap_button(2);
    EXPECT_EQ(g().saldo, saldo);
}

// Between a landing and the next ball no ball is on the table and the round has not ended:
// play must not start a second round (and take the stake again), the bet must not be taken.
TEST_F(RoundFlow, PressesBetweenALandingAndTheNextBall) {
    enter("Pinball_Jungle", 1000);
    play_round();
    ASSERT_EQ(g().saldo, 990);
    press_button(2);  // held through the landing
    land_ball();
    ASSERT_EQ(h->count<ball>(), 0);
    ASSERT_EQ(dispenser()->preparado, 1);
    release_button(2);  // the frame before the dispenser serves the next ball
    EXPECT_EQ(g().saldo, 990);
    EXPECT_EQ(g().bolas, 1);
    EXPECT_EQ(g().apuesta, 10);
    EXPECT_EQ(phase(), round_phase::running);
    await_ball();
    land_ball();
    tap_button(1);
    EXPECT_EQ(g().apuesta, 10);
    EXPECT_EQ(g().saldo, 990);
}

TEST_F(RoundFlow, WindowStopCollectAndTheSameBetAgain) {
    enter("Pinball_Jungle", 1000);
    g().lastapuesta = 100;
    play_round();
    land_free_balls(5);
    ASSERT_EQ(g().incierto, 5);
    EXPECT_EQ(phase(), round_phase::window);
    clear_counters();
    g().fruta[9] = 4;  // line 9 pays 50 times the bet
    h->run(80);        // the round start's gift jingle holds play back
    tap_button(2);     // the stop
    EXPECT_EQ(g().game_final, 1);
    EXPECT_EQ(g().incierto, 0);
    EXPECT_EQ(g().ganado, 5000);
    EXPECT_EQ(h->first<palanca>()->alarm[1], -1);  // the countdown has no more to decide
    // Locked for 150 frames, and the jingle holds play back a little longer.
    ASSERT_NE(h->first<obj_modal_reward>(), nullptr);  // the double-win offer
    h->first<obj_modal_reward>()->destroy();
    h->run(150);
    ASSERT_EQ(g().game_final, 0);
    tap_button(1);  // a win waits: the bet is refused
    EXPECT_EQ(g().apuesta, 0);
    EXPECT_EQ(g().saldo, 900);
    tap_button(2);  // collect
    EXPECT_EQ(g().saldo, 5900);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_NE(h->file("savedata.ini")->find("saldo 1=5900"), std::string::npos);
    tap_button(2);  // the same bet again
    EXPECT_EQ(g().apuesta, 100);
    EXPECT_EQ(g().saldo, 5800);
}

TEST_F(RoundFlow, ExtraBallInTheWindowsLastSixtyFrames) {
    enter("Pinball_Jungle", 1000);
    play_round();
    land_free_balls(5);
    h->run(300);
    ASSERT_EQ(g().incierto, 0);
    ASSERT_EQ(g().game_final, 0);
    EXPECT_EQ(phase(), round_phase::window);
    tap_button(3);
    EXPECT_EQ(g().saldo, 980);
    EXPECT_EQ(h->first<palanca>()->alarm[1], countdown_parked);
    await_ball();
    EXPECT_EQ(phase(), round_phase::running);
    // Its landing is Jungle's last: the round ends at once.
    land_ball();
    EXPECT_EQ(g().game_final, 1);
    EXPECT_EQ(g().bolas, 6);
}

// Poker's window ends through its hand controller; a room without one must still end the
// round when the countdown runs out, or the table stays locked for good.
TEST_F(RoundFlow, PokerWindowRunsOutWithoutAHandController) {
    enter("Pinball_Poker", 1000);
    for (engine::instance* c : gm().each_named("controles")) c->destroy();
    h->run(1);
    play_round();
    ASSERT_TRUE(h->run_until(
        [&] {
            if (phase() == round_phase::window) return true;
            if (h->count<ball>() > 0 && dispenser()->preparado != 1) land_ball();
            return false;
        },
        5000));
    ASSERT_TRUE(h->run_until([&] { return g().game_final == 1; }, 600)) << round_phase_name(phase());
    EXPECT_EQ(phase(), round_phase::ended);
}

// The same for the last ball, which ends a Poker round through the controller too.
TEST_F(RoundFlow, PokerLastBallWithoutAHandController) {
    enter("Pinball_Poker", 1000);
    for (engine::instance* c : gm().each_named("controles")) c->destroy();
    h->run(1);
    play_round();
    ASSERT_TRUE(h->run_until(
        [&] {
            if (phase() == round_phase::window) return true;
            if (h->count<ball>() > 0 && dispenser()->preparado != 1) land_ball();
            return false;
        },
        5000));
    ASSERT_TRUE(h->run_until(
        [&] {
            if (g().game_final == 1) return true;
            if (phase() == round_phase::window && h->count<ball>() == 0) tap_button(3);
            if (h->count<ball>() > 0 && dispenser()->preparado != 1) land_ball();
            return false;
        },
        3000))
        << round_phase_name(phase()) << " bolas " << g().bolas;
    EXPECT_EQ(phase(), round_phase::ended);
    EXPECT_LT(g().saldo, 1000 - g().lastapuesta);  // an extra ball was bought
}

TEST_F(RoundFlow, PlayInTheLastSixtyFramesStops) {
    enter("Pinball_Jungle", 1000);
    play_round();
    land_free_balls(5);
    h->run(330);
    ASSERT_EQ(g().incierto, 0);
    tap_button(2);
    EXPECT_EQ(g().game_final, 1);
    EXPECT_EQ(g().apuesta, 0);
    EXPECT_EQ(g().saldo, 990);  // nothing staked again
}

TEST_F(RoundFlow, ExtraBallRefusals) {
    enter("Pinball_Jungle", 1000);
    play_round();
    land_free_balls(4);
    ASSERT_EQ(g().bolas, 4);
    for (ball* b : h->each<ball>()) b->destroy();
    h->run(1);
    // Four balls settled: nothing (and no window yet).
    botones* extra = button(3);
    g().incierto = 5;
    round_phase_set(gm(), round_phase::window);
    boton_3(*extra);
    EXPECT_EQ(g().saldo, 990);
    // No balance: the notice, whatever the count.
    g().saldo = 0;
    boton_3(*extra);
    ASSERT_NE(h->first<obj_modal_reward>(), nullptr);
    EXPECT_EQ(h->first<obj_modal_reward>()->subtitulo, "No tienes dinero suficiente");
}

// On Alien more than four balls settle before the free balls run out: between two free balls the
// extra ball must not be sold.
TEST_F(RoundFlow, AlienSellsNoExtraBallBetweenFreeBalls) {
    enter("Pinball_Alien", 1000);
    play_round();
    land_free_balls(5);
    ASSERT_EQ(g().bolas, 5);
    await_ball();
    press_button(3);
    land_ball();  // the sixth free ball settles: the seventh is on its way
    release_button(3);
    EXPECT_EQ(g().saldo, 990);
    EXPECT_EQ(g().incierto, 0);
    EXPECT_EQ(phase(), round_phase::running);
}

// Alien's last ball ends the round 10 frames later (after the run detection): bet, play and extra
// ball find a finished-looking table in between and must all wait.
TEST_F(RoundFlow, AlienEndPendingRefusesEverything) {
    enter("Pinball_Alien", 1000);
    play_round();
    g().bolas = 10;
    land_ball();
    EXPECT_EQ(phase(), round_phase::end_pending);
    tap_button(2);
    tap_button(3);
    tap_button(1);
    EXPECT_EQ(g().saldo, 990);
    EXPECT_EQ(g().apuesta, 10);
    EXPECT_EQ(g().game_final, 0);
    ASSERT_TRUE(h->run_until([&] { return g().game_final == 1; }, 10));
    EXPECT_EQ(phase(), round_phase::ended);
}

// The stop in the window ends the round in its own frame on every machine but Poker, even where
// the last ball waits for the dispenser (Metro, Alien) or the wheel (Carnaval); the holes are
// cleared with it.
TEST_F(RoundFlow, StopEndsTheRoundAtOnce) {
    struct stop_case { const char* room; int free_balls; };
    const stop_case cases[] = {{"Pinball_Metro", 5}, {"Pinball_Alien", 7}, {"Pinball_Carnaval", 6}};
    for (const stop_case& c : cases) {
        SCOPED_TRACE(c.room);
        enter(c.room, 1000);
        play_round();
        land_free_balls(c.free_balls);
        ASSERT_GT(g().incierto, 0);
        h->run(80);  // past the round start's gift jingle
        g().aumentador_brutal = 0;
        for (hueco* hole : gm().each<hueco>()) {
            hole->estado = 1;
            hole->alarma_carnaval = 1;
        }
        tap_button(2);
        EXPECT_EQ(g().game_final, 1);
        EXPECT_EQ(g().incierto, 0);
        for (hueco* hole : gm().each<hueco>()) {
            EXPECT_EQ(hole->estado, 0);
            EXPECT_EQ(hole->alarma_carnaval, 0);
        }
    }
}

// The stop ends a Carnaval round at once, whatever the wheel still owes; the wheel turns the
// rest after the round end, and those positions are not paid in it.
TEST_F(RoundFlow, CarnavalStopEndsAtOnceWhateverTheWheelOwes) {
    enter("Pinball_Carnaval", 1000);
    play_round();
    land_free_balls(6);
    ASSERT_GT(g().incierto, 0);
    h->run(80);
    g().aumentador_brutal = 3;
    tap_button(2);
    EXPECT_EQ(g().game_final, 1);
    const double won = g().ganado;
    ASSERT_TRUE(h->run_until([&] { return g().aumentador_brutal == 0; }, 100));
    h->run(10);
    EXPECT_EQ(g().ganado, won);
}

TEST_F(RoundFlow, PayasoIntro) {
    enter("Pinball_Payaso", 1000);
    g().Numinic[3] = 1;
    tap_button(2);
    botones* play = button(2);
    EXPECT_TRUE(gm().audio.is_playing("inicio_payaso"));
    EXPECT_EQ(play->alarm[0], 480);
    EXPECT_EQ(play->alarm[1], 550);
    EXPECT_EQ(phase(), round_phase::running);
    // The intro holds play back: no second stake.
    h->run(100);
    tap_button(2);
    EXPECT_EQ(g().saldo, 990);
    ASSERT_TRUE(h->run_until([&] { return play->alarm[1] == -1; }, 560));
    // The number lights were cleared before the gifts lit their numbers.
    const bool gift3 = g().yamelaregalaste1 == 3 || g().yamelaregalaste2 == 3;
    EXPECT_EQ(g().Numinic[3], gift3 ? 1 : 0);
    EXPECT_TRUE(gm().audio.is_playing("aregalo"));
    EXPECT_FALSE(gm().audio.is_playing("inicio_payaso"));
    for (hueco* hl : h->each<hueco>()) EXPECT_EQ(hl->alarm[1], 61);
    EXPECT_EQ(h->count<ball>(), 0);
    h->run(60);
    EXPECT_EQ(h->count<ball>(), 1);  // frame 610 of the intro
}

TEST_F(RoundFlow, PayasoWithoutMoneyStillSendsTheBall) {
    enter("Pinball_Payaso", 0);
    tap_button(2);
    EXPECT_EQ(h->count<obj_modal_reward>(), 1);
    for (obj_modal_reward* m : h->each<obj_modal_reward>()) m->destroy();
    ASSERT_TRUE(h->run_until([&] { return h->count<ball>() == 1; }, 620));
    EXPECT_EQ(g().apuesta, 0);
}

TEST_F(RoundFlow, DraculaGiftLinesEndDistinct) {
    enter("Pinball_Dracula", 1000);
    tap_button(2);
    botones* play = button(2);
    EXPECT_EQ(play->alarm[0], 61);
    ASSERT_TRUE(h->run_until([&] { return play->alarm[0] == -1; }, 62));
    // Force the worst draw: the clashes are drawn again, line 2 first, then line 3.
    for (int i = 1; i <= 3; ++i) g().regalo_dracula_2[static_cast<std::size_t>(i)] = 5;
    h->run(60);
    const auto& l = g().regalo_dracula_2;
    EXPECT_EQ(l[1], 5);
    EXPECT_NE(l[2], l[1]);
    EXPECT_NE(l[3], l[1]);
    EXPECT_NE(l[3], l[2]);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GE(l[static_cast<std::size_t>(i)], 1);
        EXPECT_LE(l[static_cast<std::size_t>(i)], 8);
    }
}

TEST_F(RoundFlow, FinishedRoundWithoutAWinIsClearedByTheFirstBet) {
    enter("Pinball_Jungle", 1000);
    play_round();
    land_free_balls(5);
    clear_counters();
    g().Numinic[4] = 1;
    h->run(520);  // the window runs out (360 frames), then the lock-out (150)
    ASSERT_EQ(g().game_final, 0);
    ASSERT_EQ(g().ganado, 0);
    tap_button(1);
    EXPECT_EQ(g().bolas, 0);
    EXPECT_EQ(g().apuesta, 10);
    EXPECT_EQ(g().Numinic[4], 1);  // the number lights stay until play starts the round
    EXPECT_EQ(phase(), round_phase::idle);
}

}  // namespace
}  // namespace round_test
