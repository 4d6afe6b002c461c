// The start button and the credit buttons.
#include "core/modals.h"
#include "core/money_displays.h"
#include "core/modal_input_apply.h"
#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

bool notice_shown(test::harness& h) { return h.first<obj_modal_reward>() != nullptr; }

// Memory of 2 units on fruit 4 and 5 on fruit 7: the start re-places them, charges 7 coin
// values and feeds both pots by 1 per fruit.
TEST_F(fruit_fixture, RepeatStartChargesTheRepeatedBets) {
    g().saldo = 1000;
    g().moned = 3;
    g().apuestaback[4] = 2;
    g().apuestaback[7] = 5;
    g().fk_bonus_1 = 100;
    g().fk_bonus_2 = 110;
    tap(go());
    EXPECT_EQ(h->count<obj_luzcuad>(), 1);
    EXPECT_EQ(g().frutapuesta[4], 2);
    EXPECT_EQ(g().frutapuesta[7], 5);
    EXPECT_EQ(g().saldo, 1000 - 7 * 3);
    EXPECT_EQ(g().fk_bonus_1, 102);
    EXPECT_EQ(g().fk_bonus_2, 112);
    EXPECT_EQ(g().apuestaback[7], 5) << "the memory keeps its values";
    EXPECT_EQ(saved("fk_bonus_2"), 112);
    EXPECT_EQ(saved("saldo 1"), 1000 - 21);
    EXPECT_TRUE(h->has_file("savedata.bak"));
}

// Bets placed by hand were paid when placed: a balance at the coin value does not strand them.
TEST_F(fruit_fixture, HandPlacedBetsRunWithTheBalanceAtTheCoinValue) {
    g().moned = 5;
    g().saldo = 15;
    tap(bet_button(2));
    tap(bet_button(2));
    ASSERT_EQ(g().saldo, 5);
    tap(go());
    EXPECT_FALSE(notice_shown(*h));
    EXPECT_EQ(h->count<obj_luzcuad>(), 1);
    EXPECT_EQ(g().saldo, 5) << "nothing charged again";
}

// The test stays for a start that charges repeated bets, and for a collect.
TEST_F(fruit_fixture, RepeatStartAndCollectRefusedAtTheCoinValue) {
    g().moned = 5;
    g().saldo = 5;
    g().apuestaback[1] = 1;
    tap(go());
    EXPECT_TRUE(notice_shown(*h));
    EXPECT_EQ(h->count<obj_luzcuad>(), 0);
    EXPECT_EQ(h->first<obj_modal_reward>()->titulo, "VALOR MUY ALTO");
    enter(fruit::low);
    g().moned = 5;
    g().saldo = 5;
    g().ganado = 40;
    g().frutapuesta[1] = 1;
    tap(go());
    EXPECT_TRUE(notice_shown(*h));
    EXPECT_EQ(g().ganado, 40);
    // The way out: credit button 2 moves the win into the balance.
    h->run(30);
    h->tap(10, 10);  // closes the notice
    h->run(2);
    hold(piece<obj_pasacreditos>(2), 70);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_EQ(g().saldo, 45);
}

TEST_F(fruit_fixture, CollectBanksTheWinAndMovesTheBetsToMemory) {
    g().saldo = 100;
    g().ganado = 300;
    g().frutapuesta[4] = 2;
    g().frutapuesta[7] = 5;
    g().apuesta = 1;
    tap(go());
    EXPECT_EQ(g().saldo, 400);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_EQ(g().apuesta, 0);
    EXPECT_EQ(g().apuestaback[4], 2);
    EXPECT_EQ(g().apuestaback[7], 5);
    EXPECT_EQ(g().frutapuesta[7], 0);
    EXPECT_EQ(h->count<obj_luzcuad>(), 0);
}

TEST_F(fruit_fixture, StartDuringAGambleOnlySaves) {
    g().saldo = 100;
    g().ganado = 50;
    g().lapuesta = 1;
    h->remove_file("savedata.ini");
    tap(go());
    EXPECT_EQ(g().ganado, 50);
    EXPECT_EQ(saved("saldo 1"), 100);
}

TEST_F(fruit_fixture, EmptyStartDoesNothingButSave) {
    g().saldo = 100;
    tap(go());
    EXPECT_EQ(h->count<obj_luzcuad>(), 0);
    EXPECT_EQ(g().saldo, 100);
}

// Holding credit button 1 with a balance of 50: the press and nine repeats move 1 each, the
// tenth repeat raises the step to 10.
TEST_F(fruit_fixture, CreditHold) {
    g().saldo = 50;
    g().ganado = 5;
    auto* b = piece<obj_pasacreditos>(1);
    // Repeats come on hold frames 6, 11, 16 ...: 9 repeats by frame 46, the 10th on 51.
    hold(b, 46);
    EXPECT_EQ(g().saldo, 40);
    EXPECT_EQ(g().ganado, 15);
    enter(fruit::low);
    g().saldo = 50;
    g().ganado = 5;
    hold(piece<obj_pasacreditos>(1), 51);
    EXPECT_EQ(g().saldo, 30);
    EXPECT_EQ(g().ganado, 25);
    // Button 2 never takes the win below 0.
    hold(piece<obj_pasacreditos>(2), 200);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_EQ(g().saldo, 55);
}

TEST_F(fruit_fixture, CreditButtonsWaitForLightsAndGambles) {
    g().saldo = 50;
    g().ganado = 5;
    g().lapuesta = 3;
    hold(piece<obj_pasacreditos>(1), 30);
    EXPECT_EQ(g().saldo, 50);
    g().lapuesta = 0;
    gm().create<obj_luzregalo>(fruit::track_left, fruit::track_top);
    hold(piece<obj_pasacreditos>(2), 30);
    EXPECT_EQ(g().ganado, 5);
}

// The coin value is refused while a cycle stands open, so that what was charged at one value
// is not paid at another.
TEST_F(fruit_fixture, CoinValueInputRefusedMidCycle) {
    puntajes* coin = piece<puntajes>(7);
    ASSERT_NE(coin, nullptr);
    struct state {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<state> open = {
        {"bet on the board", [&] { g().frutapuesta[3] = 1; }},
        {"light running", [&] { gm().create<obj_luzcuad>(fruit::first_x, fruit::first_y); }},
        {"gamble", [&] { g().lapuesta = 4; }},
        {"win waiting", [&] { g().ganado = 10; }},
    };
    for (const state& s : open) {
        SCOPED_TRACE(s.name);
        enter(fruit::low);
        s.set();
        coin = piece<puntajes>(7);
        hold(coin, 5);
        EXPECT_FALSE(h->first<obj_modal_input>());
        g().moned = 1;
        scr_modal_input_apply("global.moned", "1000", 0);
        EXPECT_EQ(g().moned, 1);
    }
    enter(fruit::low);
    coin = piece<puntajes>(7);
    hold(coin, 5);
    EXPECT_TRUE(h->first<obj_modal_input>()) << "open between cycles";
    scr_modal_input_apply("global.moned", "1000", 0);
    EXPECT_EQ(g().moned, 1000);
}

}  // namespace
}  // namespace fruit_test
