// The bet button: one step per press, the repeating hold with its tenfold growth, the cap, the
// balance saved on release, the Up-arrow key.
#include <string>

#include "core/modals.h"
#include "core/round_actions.h"
#include "tests/round/round_fixture.h"

namespace round_test {
namespace {

class BetLadder : public round_fixture {
protected:
    void SetUp() override {
        round_fixture::SetUp();
        enter("Pinball_Jungle", 1e9);
    }
};

TEST_F(BetLadder, HoldTimings) {
    struct hold_case { int frames; double added, step_at_end; };
    // Repeats every 5 frames from held frame 6; the 9th repeat (frame 46) already adds 100.
    const hold_case cases[] = {{1, 10, 10},   {5, 10, 10},    {6, 20, 10},     {45, 90, 10},
                               {46, 190, 100}, {60, 390, 100}, {91, 1990, 1000}};
    for (const hold_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames");
        g().apuesta = 0;
        g().inekite = 0;
        g().lastapuesta = 0;
        const double before = g().saldo;
        press_button(1);
        h->run(c.frames - 1);
        EXPECT_EQ(button(1)->suma, c.step_at_end);
        EXPECT_TRUE(button(1)->pressed_look());
        release_button(1);
        EXPECT_EQ(g().apuesta, c.added);
        EXPECT_EQ(g().lastapuesta, c.added);
        EXPECT_EQ(before - g().saldo, c.added);
        EXPECT_FALSE(button(1)->pressed_look());
        // Every release puts the step back at 10.
        EXPECT_EQ(button(1)->suma, 10);
        EXPECT_EQ(button(1)->paso, 0);
        EXPECT_EQ(button(1)->vueltas, 0);
    }
}

TEST_F(BetLadder, ANewHoldStartsAtTen) {
    hold_button(1, 60);
    ASSERT_EQ(g().apuesta, 390);
    hold_button(1, 6);
    EXPECT_EQ(g().apuesta, 390 + 20);
}

TEST_F(BetLadder, SlidingOffPausesTheHold) {
    botones* b = button(1);
    press_button(1);
    h->run(19);  // 20 held frames: 10 + 3 repeats
    h->move(b->x, b->y - 400);
    h->run(30);  // off the button: no held frames
    EXPECT_FALSE(b->pressed_look());
    h->move(b->x, b->y);
    h->run(25);  // 26 more held frames, 46 in all
    release_button(1);
    EXPECT_EQ(g().apuesta, 190);
}

// A hold during a ball, the lock-out or the extra-ball window counts no repeats toward the step:
// the first repeat that bets again stakes 10, not a step grown while bets were refused.
TEST_F(BetLadder, RefusedRepeatsDoNotGrowTheStep) {
    struct refusal { const char* name; std::function<void()> on, off; };
    const refusal cases[] = {
        {"ball on the table", [&] { gm().create<ball>(600, 600); }, [&] { for (ball* b : h->each<ball>()) b->destroy(); }},
        {"lock-out", [&] { g().game_final = 1; }, [&] { g().game_final = 0; }},
        {"window", [&] { g().incierto = 3; }, [&] { g().incierto = 0; }},
        {"win waiting", [&] { g().ganado = 50; }, [&] { g().ganado = 0; }},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.name);
        g().apuesta = g().inekite = 0;
        c.on();
        press_button(1);
        h->run(200);
        EXPECT_EQ(g().apuesta, 0);
        EXPECT_EQ(button(1)->suma, 10);
        c.off();
        h->run(5);  // the next repeat bets
        release_button(1);
        EXPECT_EQ(g().apuesta, 10);
    }
}

TEST_F(BetLadder, StepsLargerThanTheBalanceAreTakenThenRefused) {
    g().saldo = 5;
    tap_button(1);
    EXPECT_EQ(g().apuesta, 10);
    EXPECT_EQ(g().saldo, -5);
    tap_button(1);
    EXPECT_EQ(g().apuesta, 10);
    // No balance, a video loaded: the coins offer instead.
    ASSERT_TRUE(h->run_until([&] { return gm().ads().is_loaded(engine::ad_kind::rewarded); }, 300));
    press_button(1);
    ASSERT_NE(h->first<obj_modal_reward>(), nullptr);
    EXPECT_EQ(h->first<obj_modal_reward>()->reward_type, "monedas");
}

TEST_F(BetLadder, TheCap) {
    botones* b = button(1);
    g().inekite = 1;
    g().apuesta = 9e299;
    g().saldo = 1e301;
    b->suma = 1e300;
    boton_1(*b);
    EXPECT_EQ(g().apuesta, 1e300);
    EXPECT_DOUBLE_EQ(g().saldo, 1e301 - 1e299);
    // At the cap every further step takes nothing (but still sounds).
    const double saldo = g().saldo;
    for (double step : {10.0, 1e299, 1e301}) {
        b->suma = step;
        boton_1(*b);
        EXPECT_EQ(g().apuesta, 1e300);
        EXPECT_EQ(g().saldo, saldo) << step;
    }
    EXPECT_TRUE(gm().audio.is_playing("aumento"));
}

TEST_F(BetLadder, TheStepGrowsTo1e301AndNoFurther) {
    botones* b = button(1);
    g().saldo = 1e303;
    b->suma = power_of_ten(300);
    b->vueltas = 8;
    b->paso = 5;
    press_button(1);  // the held frame of the press is a repeat with growth
    EXPECT_EQ(b->suma, power_of_ten(301));
    b->vueltas = 8;
    b->paso = 5;
    h->run(1);
    EXPECT_EQ(b->suma, power_of_ten(301));
    release_button(1);
    EXPECT_EQ(g().apuesta, 1e300);
}

TEST_F(BetLadder, ReleaseSavesTheBalance) {
    g().saldo = 700.07;
    tap_button(1);
    EXPECT_NE(h->file("savedata.ini")->find("saldo 1=690.07"), std::string::npos);
    // With a ball on the table the release saves nothing.
    gm().create<ball>(600, 600);
    g().saldo = 5;
    release_button(1);
    EXPECT_NE(h->file("savedata.ini")->find("saldo 1=690.07"), std::string::npos);
}

TEST_F(BetLadder, PressDoesNothingUnderANoticeButTheHoldStillRepeats) {
    open_modal_reward("AVISO", "", "");
    press_button(1);
    EXPECT_EQ(g().apuesta, 0);
    h->run(5);
    release_button(1);
    EXPECT_EQ(g().apuesta, 10);
}

TEST_F(BetLadder, UpArrowTimesTenPerButton) {
    g().saldo = 7;
    h->key(engine::key::up);
    EXPECT_EQ(g().saldo, 7000);  // three table buttons on Jungle
}

}  // namespace
}  // namespace round_test
