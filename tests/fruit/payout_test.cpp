// The stopped lights: what each prize pays, the pots and strawberries and what they save.
#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

TEST_F(fruit_fixture, HalfBarPaysFiftyTimesTheCoinValueAndSetsItsFlag) {
    g().moned = 10;
    g().frutapuesta[5] = 3;
    // On this table cell 24 carries fruit 5 at fifty times, so three units at a coin value of 10
    // give 3 * 50 * 10 = 1500.
    stop_on(24);
    h->run(2);
    EXPECT_EQ(g().ganado, 1500);
    EXPECT_EQ(g().respuesta[153], 1);
    EXPECT_EQ(saved_flag(153), 1);
    // The light leaves its resting point in xin and yin, here the left column one step below the
    // top edge.
    EXPECT_EQ(g().xin, fruit::track_left);
    EXPECT_EQ(g().yin, fruit::track_top + fruit::track_step);
    EXPECT_EQ(h->first<obj_luzfinal>()->image_blend, engine::c_lime);
}

TEST_F(fruit_fixture, StopWithoutABetEndsTheCycle) {
    g().frutapuesta[2] = 4;
    stop_on(3);  // code 9, fruit 9 has no bet
    h->run(2);
    EXPECT_EQ(g().ganado, 0);
    // A losing stop moves the bets from the board into apuestaback, so the board is empty while
    // the 4 units stay available for a start that repeats them.
    EXPECT_EQ(g().frutapuesta[2], 0);
    EXPECT_EQ(g().apuestaback[2], 4);
    EXPECT_EQ(g().apuesta, 0);
    EXPECT_EQ(h->first<obj_luzfinal>()->image_blend, engine::c_red);
}

// Pay table of the stopped light, with the multipliers at (40, 20), one unit on the fruit.
TEST_F(fruit_fixture, PayTable) {
    struct row {
        int mesa, cell;
        double win;
        int flag;
    };
    // The win column is the bare multiplier: it holds because each fruit has one unit and the coin
    // value is 1 after entering the room. A flag of 0 lies outside the range checked below, so
    // cells 6 and 21 of table 102 must pay 2 and raise no flag at all.
    const std::vector<row> rows = {
        {101, 2, 5, 154},   {101, 5, 40, 155}, {101, 17, 40, 156}, {101, 13, 40, 157}, {101, 1, 100, 158},
        {101, 24, 50, 153}, {101, 11, 20, 159}, {101, 4, 20, 160}, {101, 10, 20, 161}, {101, 3, 2, 176},
        {102, 8, 5, 162},   {102, 10, 20, 163}, {102, 11, 20, 164}, {102, 4, 20, 165}, {102, 5, 40, 166},
        {102, 17, 40, 167}, {102, 14, 40, 168}, {102, 2, 100, 169}, {102, 6, 2, 0},    {102, 21, 2, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.mesa << " cell " << r.cell);
        // Each row needs a fresh room, because the flag loop expects at most one raised flag and
        // would trip over one left by the row before.
        enter(r.mesa);
        // With a unit on all nine fruits, a row need not say which fruit its cell shows.
        for (int f = 1; f <= 9; ++f) g().frutapuesta[f] = 1;
        g().mt1 = 40;
        g().mt2 = 20;
        stop_on(r.cell);
        h->run(2);
        EXPECT_EQ(g().ganado, r.win);
        for (int i = 153; i <= 176; ++i) EXPECT_EQ(g().respuesta[i], i == r.flag ? 1 : 0) << i;
    }
}

TEST_F(fruit_fixture, BonusPotOnePaysWithoutABetAndIsSaved) {
    enter(fruit::high);
    g().fk_bonus_1 = 137;
    g().moned = 2;
    g().frutapuesta[1] = 3;
    stop_on(1);
    h->run(2);
    // The pot is multiplied by the coin value alone, 137 * 2 = 274; the 3 units on fruit 1 play no
    // part.
    EXPECT_EQ(g().ganado, 274);
    EXPECT_EQ(g().fk_bonus_1, 100);
    EXPECT_EQ(saved("fk_bonus_1"), 100);
    EXPECT_EQ(g().respuesta[170], 1);
    EXPECT_EQ(g().frutapuesta[1], 3) << "the bets stay until the win is collected";
}

TEST_F(fruit_fixture, SpecialPrizeAtZeroWinsNothingAndKeepsTheBets) {
    enter(fruit::high);
    g().frutapuesta[1] = 5;
    g().frutapuesta[9] = 7;
    stop_on(24);
    g().especial_count = 0;
    h->run(2);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_EQ(g().frutapuesta[9], 7);
    enter(fruit::high);
    g().frutapuesta[1] = 5;
    g().frutapuesta[9] = 7;
    g().moned = 3;
    g().especial_count = 10;
    stop_on(24);
    h->run(2);
    // The special count multiplies the units of the whole board, not those of one fruit: (5 + 7) *
    // 3 * 10 = 360. At a count of 0 the same stop gives 0, yet it does not clear the board as a
    // plain losing stop does.
    EXPECT_EQ(g().ganado, 12 * 3 * 10);
}

// A complete strawberry set with all five marks since start-up: pot 2 is paid once at its
// value (not replaced by 100 x the coin value), and both the set and the marks start again.
TEST_F(fruit_fixture, FullStrawberrySetPaysThePotAtItsValue) {
    enter(fruit::high);
    g().fk_bonus_2 = 250;
    g().moned = 1;
    // A mark holds its own strawberry's number, and 0 means unmarked.
    for (int k = 1; k <= 5; ++k) g().ojitofresa[k] = k;
    stop_on(13);
    h->run(2);
    EXPECT_EQ(g().ganado, 250);
    EXPECT_EQ(g().fk_bonus_2, 100);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g().ojitofresa[k], 0) << k;
        EXPECT_EQ(g().fresareal[k], 0) << k;
        EXPECT_EQ(saved("fresareal_" + std::to_string(k)), 0) << k;
        // Strawberries 1 to 5 raise flags 171 to 175, next to flag 170 of pot 1.
        EXPECT_EQ(g().respuesta[170 + k], 1) << k;
    }
    EXPECT_EQ(saved("fk_bonus_2"), 100);
    EXPECT_GE(h->count<obj_luzregalo>(), 1) << "bonus lights follow";
}

// Strawberry 3 marked, the other four from the save file: the set is complete and pays.
TEST_F(fruit_fixture, SavedStrawberriesCompleteTheSet) {
    enter(fruit::high);
    g().fk_bonus_2 = 180;
    g().moned = 2;
    for (int k : {1, 2, 4, 5}) g().fresareal[k] = 1;
    g().ojitofresa[3] = 3;
    stop_on(13);
    h->run(2);
    // The set counts as complete when each strawberry is either saved or marked, and pot 2 then
    // pays 180 * 2 = 360.
    EXPECT_EQ(g().ganado, 360);
    EXPECT_EQ(g().fk_bonus_2, 100);
    // Marks are wiped only when all five are set; here one was, so it survives the payout.
    EXPECT_EQ(g().ojitofresa[3], 3) << "not all marks were set";
    EXPECT_EQ(saved("moned"), 2);
}

TEST_F(fruit_fixture, OneStrawberryIsCollectedAndSaved) {
    enter(fruit::high);
    g().ojitofresa[4] = 4;
    stop_on(3);
    // The stop turns mark 4 into a collected strawberry and writes it to the save file at once. It
    // wins nothing by itself but sends out at least three bonus lights.
    h->run(2);
    EXPECT_EQ(g().fresareal[4], 1);
    EXPECT_EQ(saved("fresareal_4"), 1);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_GE(h->count<obj_luzregalo>(), 3);
}

// The stopped bonus lights pay together once the last bonus light stops; they save nothing.
TEST_F(fruit_fixture, StoppedBonusLightsPayTogetherAndSaveNothing) {
    g().frutapuesta[9] = 2;
    g().frutapuesta[1] = 1;
    g().moned = 1;
    gm().ini.open("savedata.ini");
    gm().ini.write_real("save1", "fk_bonus_1", 123);
    gm().ini.close();
    // The pot in memory (150) differs from the one in the file (123) on purpose: if a stopped
    // bonus light saved its pot, the file would no longer read 123.
    g().fk_bonus_1 = 150;
    stop_on(7);  // code 10: bonus lights
    h->run(2);
    ASSERT_GE(h->count<obj_luzregalo>(), 1);
    std::vector<double> wins;
    ASSERT_TRUE(run_to_rest());
    double expect = 0;
    // Where the lights stop is drawn, so the expected sum is rebuilt from the prizes they rest on.
    // A prize at 20 times on fruit 9 would add 2 * 20 = 40, and a fruit without a bet adds 0. The
    // coin value is left out because it is 1.
    for (obj_luzfinalpremio* s : h->each<obj_luzfinalpremio>()) {
        const fruit::pay p = fruit::pay_of(101, s->premio, false, g().mt1, g().mt2);
        expect += g().frutapuesta[fruit::fruit_of(s->premio)] * p.multiplier;
    }
    EXPECT_EQ(g().ganado, expect);
    EXPECT_EQ(saved("fk_bonus_1"), 123) << "a stopped bonus light writes no pot";
    EXPECT_EQ(g().frutapuesta[9], 2) << "a bonus run keeps the bets";
}

TEST_F(fruit_fixture, TwoBonusLightsOnOnePointCountOnce) {
    gm().create<obj_luzregalo>(fruit::track_left, fruit::track_top);
    gm().create<obj_luzregalo>(fruit::track_left, fruit::track_top);
    // The second light on an occupied point does not remain, so one point cannot be paid twice.
    EXPECT_EQ(h->count<obj_luzregalo>(), 1);
}

TEST_F(fruit_fixture, StrawberryIndicatorsShowTheCollection) {
    enter(fruit::high);
    EXPECT_EQ(h->count<FRESASCONT>(), 5);
}

}  // namespace
}  // namespace fruit_test
