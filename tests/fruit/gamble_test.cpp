// The double-up: forced outcomes of the gamble light and the digit spinner.
#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

struct gamble_case {
    int mesa;
    int side;          // the side button released
    double stop_spot;  // where the light stops
    double apostado;   // the double-up multiplier of 102
    double win_after;  // the win after the light's decision (500 staked)
    double lapuesta;   // the state after the decision
};

class GambleOutcome : public fruit_fixture, public ::testing::WithParamInterface<gamble_case> {};

// The light is put on its stop spot with the speed value at 12, so its next decision is the stop.
TEST_P(GambleOutcome, LightDecides) {
    const gamble_case c = GetParam();
    enter(c.mesa);
    g().ganado = 500;
    g().apuesta_apostado = c.apostado;
    tap(piece<obj_apostador>(c.side));
    ASSERT_EQ(g().lapuesta, c.side);
    auto* l = h->first<obj_luzapuesta>();
    l->spot = c.stop_spot;
    l->speed = 12;
    l->ciclo = 12;
    h->run(1);
    EXPECT_EQ(g().ganado, c.win_after);
    EXPECT_EQ(g().lapuesta, c.lapuesta);
    EXPECT_EQ(l->remembered, c.stop_spot);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GambleOutcome,
    ::testing::Values(gamble_case{101, 1, 480, 2, 1000, 3}, gamble_case{101, 1, 720, 2, 500, 4},
                      gamble_case{101, 2, 720, 2, 1000, 3}, gamble_case{101, 2, 480, 2, 500, 4},
                      gamble_case{102, 2, 650, 4, 2000, 3}, gamble_case{102, 2, 750, 5, 2500, 3},
                      gamble_case{102, 1, 450, 3, 1500, 3}, gamble_case{102, 1, 550, 2, 1000, 3},
                      gamble_case{102, 1, 650, 4, 500, 4}, gamble_case{102, 2, 550, 4, 500, 4}));

struct spinner_case {
    double target, needed;
    double win_after, lapuesta;
    int frames;  // frames to the stop: 3 per digit step
};

class SpinnerOutcome : public fruit_fixture, public ::testing::WithParamInterface<spinner_case> {};

TEST_P(SpinnerOutcome, SecondChance) {
    const spinner_case c = GetParam();
    g().ganado = 500;
    g().frutapuesta[2] = 3;
    g().lapuesta = 4;
    auto* n = h->first<obj_numapuesta>();
    n->digit = 0;
    n->ciclo = 0;
    n->laps = 0;
    n->needed = c.needed;
    n->target = c.target;
    h->run(c.frames - 1);
    EXPECT_EQ(g().lapuesta, 4) << "not yet";
    h->run(1);
    EXPECT_EQ(n->digit, c.target);
    EXPECT_EQ(g().ganado, c.win_after);
    EXPECT_EQ(g().lapuesta, c.lapuesta);
    if (c.win_after == 0) {
        EXPECT_EQ(g().frutapuesta[2], 0);
        EXPECT_EQ(g().apuestaback[2], 3);
        EXPECT_EQ(g().apuesta, 0);
    }
}

// Digit steps every 3 frames; `needed` laps of 10 steps each, then up to the target.
INSTANTIATE_TEST_SUITE_P(Table, SpinnerOutcome,
                         ::testing::Values(spinner_case{7, 2, 1000, 3, 3 * (20 + 7)},
                                           spinner_case{3, 3, 0, 0, 3 * (30 + 3)},
                                           spinner_case{0, 2, 0, 0, 3 * 20},
                                           spinner_case{9, 4, 0, 0, 3 * (40 + 9)}));

TEST_F(fruit_fixture, ShowEndsBackOnTheRememberedSpot) {
    g().ganado = 500;
    tap(piece<obj_apostador>(1));
    auto* l = h->first<obj_luzapuesta>();
    l->spot = 480;
    l->speed = 12;
    l->ciclo = 12;
    h->run(1);
    ASSERT_EQ(g().lapuesta, 3);
    h->run(61);
    EXPECT_EQ(g().lapuesta, 0);
    EXPECT_EQ(l->spot, 480);
    EXPECT_EQ(l->speed, 3);
    // Won twice in a row: four times the win.
    tap(piece<obj_apostador>(1));
    l->speed = 12;
    l->ciclo = 12;
    h->run(1);
    EXPECT_EQ(g().ganado, 2000);
}

TEST_F(fruit_fixture, SideButtonWithoutAWinOnlyClicks) {
    tap(piece<obj_apostador>(2));
    EXPECT_EQ(g().lapuesta, 0);
}

// A gamble left to itself makes at least 20 hops and stops by the time the speed value is 12.
TEST_F(fruit_fixture, UnforcedGambleStopsInTime) {
    for (int run = 0; run < 20; ++run) {
        enter(fruit::high, 500 + static_cast<std::uint64_t>(run));
        g().ganado = 100;
        tap(piece<obj_apostador>(1 + run % 2));
        auto* l = h->first<obj_luzapuesta>();
        ASSERT_TRUE(h->run_until([&] { return g().lapuesta != 1 && g().lapuesta != 2; }, 2000));
        EXPECT_GE(l->speed, 3 + 0.2 * 20 - 1e-9);
        EXPECT_LE(l->speed, 12.2 + 1e-9);
    }
}

// The spots are those of the machine the room sets, also for the first gamble after coming in
// from a room of another machine number.
TEST_F(fruit_fixture, FirstGambleAfterRoomEntryUsesASpotOfItsMachine) {
    for (int mesa : {fruit::high, fruit::low}) {
        h->goto_room("Menu");
        ASSERT_NE(g().mesa, mesa);
        h->goto_room("Pinball_Frutas_" + std::to_string(mesa));
        h->run(1);
        const auto& spots = fruit::gamble_spots(mesa);
        auto* l = h->first<obj_luzapuesta>();
        EXPECT_NE(std::find(spots.begin(), spots.end(), l->spot), spots.end()) << mesa << " " << l->spot;
        g().ganado = 100;
        tap(piece<obj_apostador>(1));
        h->run_until([&] { return g().lapuesta != 1; }, 2000);
        EXPECT_NE(std::find(spots.begin(), spots.end(), l->remembered), spots.end());
    }
}

}  // namespace
}  // namespace fruit_test
