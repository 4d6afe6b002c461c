// The Carnaval wheel: its steps and rests, the glide of its angle, the end wait of the last ball
// and what a visit keeps.
#include <cmath>

#include "core/ball_rule.h"
#include "core/round_end.h"
#include "tests/carnival/carnival_fixture.h"

namespace {

using carnival_test::carnival_fixture;
using carnival::target_angle;

TEST(WheelTargets, ExactAndWithinAHairOfAnEvenTurn) {
    const double expected[18] = {0,       -21.17,  -42.35,  -63.53,  -84.71,  -105.88, -127.05, -148.22, -169.39,
                                 -190.56, -211.73, -232.91, -254.09, -275.27, -296.45, -317.64, -338.81, -360};
    for (int p = 0; p <= 17; ++p) {
        EXPECT_DOUBLE_EQ(target_angle(p), expected[p]) << p;
        EXPECT_NEAR(target_angle(p), -360.0 * p / 17, 0.04) << p;
    }
}

TEST(WheelFlags, PositionsOwnTheirCounters) {
    EXPECT_EQ(carnival::flag_of(0), 7);
    EXPECT_EQ(carnival::flag_of(17), 7);
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(carnival::flag_of(p), 7 + p);
    // Around the wheel: B B A C C D A D B A B C C A D D A.
    const char* around = "BBACCDADBABCCADDA";
    for (int p = 1; p <= 17; ++p) EXPECT_EQ(carnival::group_of(p).name, around[p - 1]) << p;
}

class Wheel : public carnival_fixture {};

TEST_F(Wheel, FirstStepAfterStartUpGoesFromZeroToOne) {
    ASSERT_EQ(g().deboestar, 0);
    ASSERT_NE(wheel(), nullptr);
    EXPECT_EQ(wheel()->alarm[0], 60);
    EXPECT_EQ(wheel()->alarm[1], 60);
    g().aumentador_brutal = 1;
    h->run(59);
    EXPECT_EQ(g().deboestar, 0);
    h->run(1);
    EXPECT_EQ(g().deboestar, 1);
    EXPECT_EQ(g().aumentador_brutal, 0);
    EXPECT_EQ(wheel()->alarm[0], 5);
    EXPECT_EQ(wheel()->alarm[1], 10);
    // The angle glides a tenth of the way each frame.
    EXPECT_NEAR(wheel()->image_angle, 0.1 * target_angle(1), 1e-9);
    h->run(1);
    EXPECT_NEAR(wheel()->image_angle, 0.19 * target_angle(1), 1e-9);
    // Position 0 never comes back.
    g().aumentador_brutal = 40;
    for (int i = 0; i < 40; ++i) {
        to_next_tick();
        EXPECT_GE(g().deboestar, 1);
        EXPECT_LE(g().deboestar, 17);
    }
}

TEST_F(Wheel, PastSeventeenComesOneAndTheFullTurnSnapsToZero) {
    h->run(60);
    g().deboestar = 17;
    h->run(200);  // rests at the full turn
    EXPECT_NEAR(wheel()->image_angle, -360, 0.01);
    EXPECT_EQ(flag(17), 1);
    g().aumentador_brutal = 1;
    to_next_tick();
    EXPECT_EQ(g().deboestar, 1);
    // Snapped to 0 in the tick, then a tenth of the way to position 1 in the same frame.
    EXPECT_NEAR(wheel()->image_angle, 0.1 * target_angle(1), 1e-9);
    h->run(200);
    EXPECT_NEAR(wheel()->image_angle, target_angle(1), 0.01);
}

TEST_F(Wheel, AngleOnlyDecreasesWhileStepping) {
    h->run(60);
    g().deboestar = 3;
    g().aumentador_brutal = 30;
    double last = wheel()->image_angle;
    for (int f = 0; f < 150; ++f) {
        const double before = g().deboestar;
        h->run(1);
        if (g().deboestar < before) {  // 17 -> 1: the one jump up
            last = wheel()->image_angle;
            continue;
        }
        EXPECT_LE(wheel()->image_angle, last + 1e-9) << "frame " << f;
        last = wheel()->image_angle;
    }
}

TEST_F(Wheel, TwoLandingsMakeOneRunAndOnlyItsEndIsFlagged) {
    h->run(60);
    g().deboestar = 2;
    h->run(10);
    clear_flags();
    land(5);
    EXPECT_EQ(g().aumentador_brutal, 5);
    to_next_tick();
    to_next_tick();
    ASSERT_EQ(g().deboestar, 4);
    land(3);  // before the wheel has rested
    EXPECT_EQ(g().aumentador_brutal, 6);
    h->run_until([&] { return g().aumentador_brutal == 0; }, 100);
    EXPECT_EQ(g().deboestar, 10);
    for (int p = 1; p <= 17; ++p) EXPECT_EQ(flag(p), 0) << "passed position " << p;
    to_next_tick();  // the rest
    EXPECT_EQ(flag(10), 1);
    for (int p = 1; p <= 17; ++p)
        if (p != 10) EXPECT_EQ(flag(p), 0) << p;
}

TEST_F(Wheel, AHoleWithoutStepsLeavesTheWheelResting) {
    h->run(60);
    g().deboestar = 6;
    to_next_tick();
    ASSERT_EQ(flag(6), 1);
    land(13);
    EXPECT_EQ(g().aumentador_brutal, 0);
    h->run(20);
    EXPECT_EQ(g().deboestar, 6);
    EXPECT_EQ(flag(6), 1);
}

TEST_F(Wheel, StepsClearTheHintMarksAndPutTheHintPassOff) {
    h->run(60);
    hole(4)->alarma_carnaval = 1;
    g().aumentador_brutal = 3;
    to_next_tick();
    EXPECT_EQ(hole(4)->alarma_carnaval, 0);
    EXPECT_EQ(wheel()->alarm[1], 10);
    to_next_tick();
    EXPECT_EQ(wheel()->alarm[1], 10);
}

// The last ball with n steps pending, the wheel's tick `phase` frames before the landing. The
// wheel stands so that n steps complete group D (6, 8, 15 lit, 16 the end), which pays 5 x bet:
// where the wheel comes to rest counts in the round, also when the end test comes before the
// rest tick (12 steps and more).
struct last_ball {
    double pending;
};

class LastBall : public carnival_fixture, public ::testing::WithParamInterface<last_ball> {};

TEST_P(LastBall, FinalRestCountsInTheRound) {
    const last_ball c = GetParam();
    for (int phase = 0; phase < 5; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        h->goto_room("Pinball_Carnaval");
        h->run(60);
        const int n = static_cast<int>(c.pending);
        g().deboestar = ((16 - n) % 17 + 17) % 17 == 0 ? 17 : ((16 - n) % 17 + 17) % 17;
        g().aumentador_brutal = 0;
        h->run(5 + phase);
        clear_flags();
        for (int p : {6, 8, 15}) g().fruta[static_cast<std::size_t>(carnival::flag_of(p))] = 1;
        if (n == 0) g().fruta[static_cast<std::size_t>(carnival::flag_of(16))] = 1;
        g().game_final = 0;
        g().apuesta = 10;
        g().ganado = 0;
        g().bolas = 7;  // the last ball
        g().aumentador_brutal = c.pending;
        hueco* x = hole(13);  // gives no steps of its own
        run_ball_rule(gm(), *x);
        if (n == 0) {
            EXPECT_EQ(g().game_final, 1);
            EXPECT_EQ(g().ganado, 50);
            continue;
        }
        EXPECT_EQ(g().game_final, 0);
        EXPECT_EQ(wheel()->alarm[2], 60);
        ASSERT_TRUE(h->run_until([&] { return g().game_final == 1; }, 200));
        EXPECT_EQ(g().deboestar, 16);
        EXPECT_EQ(g().ganado, 50);
        // Late or not, the wheel rests there and lights the flag.
        h->run(6);
        EXPECT_EQ(flag(16), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Pending, LastBall,
                         ::testing::Values(last_ball{0}, last_ball{11}, last_ball{12}, last_ball{16}));

TEST_F(Wheel, TickComesBeforeTheEndTestOfTheSameFrame) {
    h->run(60);
    g().game_final = 0;
    g().aumentador_brutal = 1;
    wheel()->alarm[0] = 3;
    wheel()->alarm[2] = 3;
    h->run(3);
    EXPECT_EQ(g().aumentador_brutal, 0);
    EXPECT_EQ(g().game_final, 1);  // the end test saw the step already taken
}

TEST_F(Wheel, EndTestRetriesEveryFiveFramesWhileStepsArePending) {
    h->run(60);
    g().game_final = 0;
    g().aumentador_brutal = 50;
    wheel()->alarm[2] = 1;
    h->run(1);
    EXPECT_EQ(g().game_final, 0);
    EXPECT_EQ(wheel()->alarm[2], 5);
}

TEST_F(Wheel, LeavingAndEnteringAgainKeepsPositionAndSteps) {
    h->run(60);
    g().deboestar = 9;
    g().aumentador_brutal = 4;
    h->goto_room("Pinball_Metro");
    h->run(100);
    EXPECT_EQ(g().deboestar, 9);
    EXPECT_EQ(g().aumentador_brutal, 4);
    h->goto_room("Pinball_Carnaval");
    EXPECT_EQ(wheel()->image_angle, 0);
    h->run(59);
    EXPECT_EQ(g().deboestar, 9);
    EXPECT_EQ(g().aumentador_brutal, 4);
    EXPECT_LT(wheel()->image_angle, -150);  // gliding to position 9
    h->run(1);
    EXPECT_EQ(g().deboestar, 10);
    EXPECT_EQ(g().aumentador_brutal, 3);
}

TEST_F(Wheel, RestsBetweenRoundsLightTheLamps) {
    h->run(60);
    g().deboestar = 12;
    clear_flags();
    to_next_tick();
    EXPECT_EQ(flag(12), 1);
    h->run(1);
    // Lamp 31 + p shows position p on this table.
    bool shown = false;
    for (engine::instance* lamp : gm().each_named("luz_pinball_v2"))
        if (lamp->get_field("l") == 31 + 12) shown = lamp->visible;
    EXPECT_TRUE(shown);
}

}  // namespace

namespace {

class WheelOrNot : public carnival_test::carnival_fixture {};

// The last ball with steps pending waits for the wheel; a room without one ends the round then.
TEST_F(WheelOrNot, LastBallWaitsOnlyForAWheelThatStands) {
    for (const bool with_wheel : {true, false}) {
        SCOPED_TRACE(with_wheel ? "with the wheel" : "without a wheel");
        h->goto_room("Pinball_Carnaval");
        h->run(3);
        if (!with_wheel) wheel()->destroy();
        g().game_final = 0;
        g().apuesta = 10;
        g().bolas = 7;
        land(3);  // three steps
        if (with_wheel) {
            EXPECT_EQ(g().game_final, 0);
            EXPECT_EQ(wheel()->alarm[2], 60);
            ASSERT_TRUE(h->run_until([&] { return g().game_final == 1; }, 200));
            EXPECT_EQ(g().aumentador_brutal, 0);
        } else {
            EXPECT_EQ(g().game_final, 1);
            EXPECT_EQ(g().aumentador_brutal, 3);
            g().aumentador_brutal = 0;
        }
    }
}

}  // namespace
