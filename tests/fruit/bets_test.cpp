// The bet buttons: hold timing, the states that freeze bets, and the repeat memory.
#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

struct hold_case {
    int frames;       // frames the touch stays on the button, the press frame included
    double before;    // units on the fruit before
    double after;     // units after
    double charged;   // coin values taken
};

class BetHold : public fruit_fixture, public ::testing::WithParamInterface<hold_case> {};

TEST_P(BetHold, AddsAndCharges) {
    const hold_case c = GetParam();
    g().moned = 10;
    g().saldo = 10000;
    g().frutapuesta[3] = c.before;
    hold(bet_button(3), c.frames);
    EXPECT_EQ(g().frutapuesta[3], c.after);
    EXPECT_EQ(g().saldo, 10000 - 10 * c.charged);
    EXPECT_EQ(g().apuesta, 1);
}

// The press adds 1; repeats on hold frames 7, 13, 19 ... add 1 each, from the tenth on 10.
INSTANTIATE_TEST_SUITE_P(Table, BetHold,
                         ::testing::Values(hold_case{1, 0, 1, 1}, hold_case{6, 0, 1, 1}, hold_case{7, 0, 2, 2},
                                           hold_case{30, 0, 5, 5}, hold_case{60, 0, 10, 10},
                                           hold_case{61, 0, 20, 20}, hold_case{67, 0, 30, 30},
                                           // 85 + 1 + 9 = 95, then the tenth repeat: 99, charged 4.
                                           hold_case{61, 85, 99, 14}, hold_case{30, 99, 99, 0},
                                           hold_case{30, 97, 99, 2}));

TEST_F(fruit_fixture, PressAtHighCoinValueTakesTheBalanceBelowZero) {
    g().moned = 1000;
    g().saldo = 500;
    tap(bet_button(1));
    EXPECT_EQ(g().saldo, -500);
    EXPECT_EQ(g().frutapuesta[1], 1);
}

TEST_F(fruit_fixture, PressAt99DoesNothingAndIsSilent) {
    g().frutapuesta[2] = 99;
    g().saldo = 100;
    gm().audio.stop_all();
    tap(bet_button(2));
    EXPECT_EQ(g().frutapuesta[2], 99);
    EXPECT_EQ(g().saldo, 100);
    EXPECT_FALSE(gm().audio.is_playing("aumento"));
}

TEST_F(fruit_fixture, OneUnitClearsTheWholeRepeatMemory) {
    for (int f = 1; f <= 9; ++f) g().apuestaback[f] = f;
    tap(bet_button(9));
    for (int f = 1; f <= 9; ++f) EXPECT_EQ(g().apuestaback[f], 0) << f;
}

// Main light, bonus light (the main light stopped), double-up states, a win waiting: no bet,
// no charge, no sound, for a press and for a hold.
TEST_F(fruit_fixture, BlockingStates) {
    struct state {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<state> states = {
        {"main light", [&] { gm().create<obj_luzcuad>(fruit::first_x, fruit::first_y); }},
        {"bonus light", [&] { gm().create<obj_luzregalo>(fruit::track_left, fruit::track_top); }},
        {"gamble running", [&] { g().lapuesta = 1; }},
        {"gamble show", [&] { g().lapuesta = 3; }},
        {"spinner", [&] { g().lapuesta = 4; }},
        {"win waiting", [&] { g().ganado = 50; }},
    };
    for (const state& s : states) {
        SCOPED_TRACE(s.name);
        enter(fruit::low);
        g().saldo = 1000;
        s.set();
        gm().audio.stop_all();
        tap(bet_button(4));
        hold(bet_button(4), 30);
        EXPECT_EQ(g().frutapuesta[4], 0);
        EXPECT_EQ(g().saldo, 1000);
        EXPECT_FALSE(gm().audio.is_playing("aumento"));
    }
}

TEST_F(fruit_fixture, RoomStartClearsTheBoardButKeepsThePots) {
    g().frutapuesta[5] = 4;
    g().apuestaback[6] = 3;
    g().lapuesta = 2;
    g().xin = 1063;
    g().fk_bonus_1 = 150;
    h->goto_room("Pinball_Frutas_102");
    EXPECT_EQ(g().frutapuesta[5], 0);
    EXPECT_EQ(g().apuestaback[6], 0);
    EXPECT_EQ(g().lapuesta, 0);
    EXPECT_EQ(g().xin, fruit::first_x);
    EXPECT_EQ(g().yin, fruit::first_y);
    EXPECT_EQ(g().mesa, fruit::high);
    EXPECT_EQ(g().fk_bonus_1, 150);
}

}  // namespace
}  // namespace fruit_test
