// The pay table of every machine against chosen counters, with no game running.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/machine.h"
#include "core/prize_tables.h"
#include "frontend/selector.h"
#include "tables/room_ids.h"

namespace {

// Feeds chosen counters straight into settle_rows and checks the win, the flags and, for machine
// 22, the streak it leaves, without starting a game. A settle_case travels from the value list
// into the Settlement test, which builds fresh globals, lets the case fill its counters and
// settles once with that machine's table. The remaining tests compare the flag ranges in the
// machine descriptors with the flags in the pay tables and with the selector's ranges. Those
// ranges must agree, because progress is counted over a range while the flags come from the rows.
struct settle_case {
    const char* name;
    int mesa;
    std::function<void(globals&)> counters;
    double win_times_bet;         // expected ganado / apuesta
    std::vector<int> flags;       // flags set by the settlement, exactly these
    double multiplier = 1;        // Payaso's random multiplier
    double win_before = 0;        // ganado before the settlement, in bets
};

void PrintTo(const settle_case& c, std::ostream* os) { *os << c.name; }

class Settlement : public ::testing::TestWithParam<settle_case> {};

// Scans upwards from 1, so the result is sorted and a case must list its expected flags in
// ascending order. Index 0 is not looked at.
std::vector<int> set_flags(const globals& g) {
    std::vector<int> v;
    for (int i = 1; i <= 249; ++i)
        if (g.respuesta[static_cast<std::size_t>(i)] == 1) v.push_back(i);
    return v;
}

TEST_P(Settlement, CountersToWinAndFlags) {
    const settle_case& c = GetParam();
    globals g;
    g.mesa = c.mesa;
    g.apuesta = 30;
    // A win already on the table is given in bets: 20 becomes 600 at the stake of 30. Settling
    // adds to it, so a case with 20 before and 22 expected has a row worth 2 bets.
    g.ganado = c.win_before * g.apuesta;
    c.counters(g);
    const prize_table* t = prize_table_of(c.mesa);
    ASSERT_NE(t, nullptr);
    settle_rows(g, *t, c.multiplier);
    EXPECT_DOUBLE_EQ(g.ganado, c.win_times_bet * 30);
    // Compares whole lists, so a flag set by mistake fails the case just as a missing one does.
    EXPECT_EQ(set_flags(g), c.flags);
}

auto lines(std::initializer_list<std::pair<int, double>> l) {
    // The pairs are copied into a vector owned by the lambda. The initializer list's own storage
    // is gone by the time the test body calls the function.
    return [l = std::vector<std::pair<int, double>>(l)](globals& g) {
        for (auto [i, v] : l) g.fruta[static_cast<std::size_t>(i)] = v;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Machines, Settlement,
    ::testing::Values(
        // Monkey: run of 6 (flag counter 12) sets 4, lines 1 and 9 add 2 and 50.
        settle_case{"MonkeyRunOf6AndLines1And9", 1, lines({{1, 4}, {9, 4}, {12, 4}}), 56, {1, 9}},
        settle_case{"MonkeyLineAt3PaysNothing", 1, lines({{1, 3}, {9, 3}}), 0, {}},
        settle_case{"MonkeyTwoRunRowsLongestWins", 1, lines({{10, 4}, {11, 4}}), 2, {}},
        settle_case{"JungleLine8", 2, lines({{8, 4}}), 30, {17}},
        settle_case{"777RunOf4NoLine", 3, lines({{10, 4}}), 1, {}},
        settle_case{"777Line1At4Nothing", 3, lines({{1, 4}}), 0, {}},
        settle_case{"777Line1At5", 3, lines({{1, 5}}), 3, {19}},
        settle_case{"777Line9At4", 3, lines({{9, 4}}), 50, {27}},
        settle_case{"PayasoLine10At6Multiplier7", 4, lines({{10, 6}}), 70, {38}, 7},
        settle_case{"PayasoLine10At5Nothing", 4, lines({{10, 5}}), 0, {}, 7},
        settle_case{"PayasoRunOf5", 4, lines({{11, 4}}), 1, {}},
        settle_case{"HalloweenLine9SetsTwoFlags", 5, lines({{9, 4}}), 50, {47, 48}},
        settle_case{"HalloweenLines11To14", 5, lines({{11, 4}, {12, 4}, {13, 4}, {14, 4}}), 100, {49, 50, 51, 52}},
        settle_case{"HalloweenHasNoRunOrLine10", 5, lines({{10, 9}, {15, 4}}), 0, {}},
        settle_case{"MisterioLine5", 13, lines({{5, 4}}), 50, {113}},
        settle_case{"DraculaReelsStayInTheWin", 15, lines({{1, 5}}), 22, {124}, 1, 20},
        settle_case{"MetroRouteStaysInTheWin", 16, lines({{9, 4}}), 55, {141}, 1, 5},
        settle_case{"PokerAddsNothing", 17, lines({{1, 9}, {9, 9}}), 35, {}, 1, 35},
        settle_case{"AlienLine1AndRunOf11", 18, lines({{1, 4}, {17, 4}}), 178, {177, 185}},
        settle_case{"DinosaursLine9", 19, lines({{9, 4}}), 50, {194}},
        settle_case{"CuteRunLine12Line13", 20, lines({{14, 4}, {12, 5}, {13, 6}}), 171, {206, 207}},
        settle_case{"CuteLine13At5Nothing", 20, lines({{13, 5}}), 0, {}},
        settle_case{"RockLine1At8", 21, lines({{1, 8}}), 10, {208}},
        settle_case{"RockLine1At7Nothing", 21, lines({{1, 7}}), 0, {}},
        settle_case{"RockMiniSetOnly", 21,
                    [](globals& g) {
                        // Mini and Grand are both filled from 1 to 4, yet only 25 bets and flag
                        // 213 are expected, so these four Grand entries must add neither a win nor
                        // a flag.
                        for (int i = 1; i <= 4; ++i) g.Mini[static_cast<std::size_t>(i)] = 1;
                        for (int i = 1; i <= 4; ++i) g.Grand[static_cast<std::size_t>(i)] = 1;
                    },
                    25, {213}},
        settle_case{"CarnavalGroupBAndLine1", 23, lines({{8, 1}, {9, 1}, {16, 1}, {18, 1}, {1, 5}}), 20, {229, 232}},
        settle_case{"CarnavalGroupAWithPosition0", 23, lines({{7, 1}, {10, 1}, {14, 1}, {17, 1}, {21, 1}}), 90, {228}},
        settle_case{"CarnavalLine6At5Nothing", 23, lines({{6, 5}}), 0, {}},
        settle_case{"CardBoardBestHandAlone", 12, lines({{1, 1}, {9, 1}}), 35, {100}},
        settle_case{"CardBoardFlushOverAll", 12, lines({{10, 1}, {1, 1}}), 500, {99}},
        settle_case{"TimeBallsLine10", 14, lines({{10, 4}}), 30, {123}}),
    [](const ::testing::TestParamInfo<settle_case>& i) { return std::string(i.param.name); });

// Wins are multiples of the stake, so a count that would otherwise pay, such as counter 12 at 4,
// comes to zero. Only the win is checked here, not the flags.
TEST(Settlement, BetOfZeroPaysNothing) {
    globals g;
    g.apuesta = 0;
    g.fruta[1] = 9;
    g.fruta[12] = 4;
    settle_rows(g, *prize_table_of(1), 1);
    EXPECT_EQ(g.ganado, 0);
}

// Five hits in a row at levels 3, 1, 5, 2, 4, the sixth hit, a miss between.
TEST(Settlement, PacStreak) {
    // One globals serves the whole sequence, so the streak, the win and the flags carry over from
    // shot to shot.
    globals g;
    g.apuesta = 10;
    const prize_table& pac = *prize_table_of(22);
    struct shot { double hit, level, win, streak; };
    // A hit pays stake x twice the level x streak: level 5 as the third hit gives 10 x 10 x 3 =
    // 300. The sixth hit pays 999 stakes and resets the streak to 0. A hit replaces the previous
    // win instead of adding to it, and the miss leaves the 20 from the shot before.
    const shot shots[] = {{1, 3, 60, 1}, {1, 1, 40, 2}, {1, 5, 300, 3}, {1, 2, 160, 4}, {1, 4, 400, 5},
                          {1, 2, 9990, 0}, {1, 1, 20, 1}, {0, 5, 20, 0}, {1, 5, 100, 1}};
    for (const shot& s : shots) {
        SCOPED_TRACE("level " + std::to_string(s.level) + " streak " + std::to_string(s.streak));
        g.luz_entrante = s.hit;
        g.luz_paquito = s.level;
        const settle_result r = settle_rows(g, pac, 1);
        EXPECT_DOUBLE_EQ(g.ganado, s.win);
        EXPECT_EQ(g.luz_acum_pac, s.streak);
        EXPECT_EQ(r.pac_jackpot, s.win == 9990);
    }
    // The shots pass through all five levels and the jackpot, and flags are not taken back by
    // later shots, so the six are all set at the end.
    for (int f : {217, 218, 219, 220, 221, 222}) EXPECT_EQ(g.respuesta[static_cast<std::size_t>(f)], 1) << f;
}

// Level 0 matches no prize, but the hit still counts: the streak goes to 1 while the win stays 0.
TEST(Settlement, PacHitAtAnUnknownLevelPaysNothing) {
    globals g;
    g.apuesta = 10;
    g.luz_entrante = 1;
    g.luz_paquito = 0;
    settle_rows(g, *prize_table_of(22), 1);
    EXPECT_EQ(g.ganado, 0);
    EXPECT_EQ(g.luz_acum_pac, 1);
}

// Every flag a machine's rows can set lies in that machine's range, and the range holds no flag
// that nothing sets (the selector would never show the machine complete).
TEST(PrizeFlagRanges, CoverExactlyTheRowsFlags) {
    for (const prize_table& t : prize_tables()) {
        SCOPED_TRACE(t.machine);
        const machine_descriptor* m = machine_of(t.mesa);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->flags);
        const flag_range* r = &*m->flags;
        std::set<int> flags;
        // A zero in a row's flag list means no flag and is left out of the set.
        for (const prize_row& row : t.rows)
            for (int f : row.flags)
                if (f) flags.insert(f);
        // This machine's level and jackpot flags are kept outside its rows, so they are added by
        // hand before the comparison.
        if (t.pac_shot) {
            for (const pac_level_prize& p : pac_level_prizes()) flags.insert(p.flag);
            flags.insert(pac_jackpot_flag);
        }
        if (t.mesa == 17) continue;  // the Poker controller sets its flags
        std::set<int> range;
        for (int i = r->first; i <= r->last; ++i) range.insert(i);
        // Set equality fails in both directions: on a flag outside the range and on a number in
        // the range that no row uses.
        EXPECT_EQ(flags, range);
    }
}

TEST(PrizeFlagRanges, DoNotOverlapAndStayInTheSaveFile) {
    // Indexed by flag number and holding the machine that claimed it, with 0 for unclaimed. The
    // 250 entries cover flags 1 to 249, and the two bounds checks below keep the index inside
    // them.
    std::vector<int> owner(250, 0);
    std::size_t ranges = 0;
    for (const machine_descriptor* m : machines()) {
        if (!m->flags) continue;
        ++ranges;
        const flag_range& r = *m->flags;
        ASSERT_GE(r.first, 1);
        ASSERT_LE(r.last, 249);
        for (int i = r.first; i <= r.last; ++i) {
            EXPECT_EQ(owner[static_cast<std::size_t>(i)], 0) << "flag " << i << " of " << m->name;
            owner[static_cast<std::size_t>(i)] = m->mesa;
        }
    }
    // Fifteen playable machines and the two dormant ones with rows.
    EXPECT_EQ(ranges, 17u);
}

TEST(PrizeFlagRanges, ProgressIsTheShareSet) {
    globals g;
    g.respuesta[47] = g.respuesta[48] = 1;
    // Two flags set out of the fourteen in machine 5's range. Machine 1 stays at 0 because flags
    // 47 and 48 are not in its range.
    EXPECT_DOUBLE_EQ(prize_progress(g, 5), 2.0 / 14);
    EXPECT_EQ(prize_progress(g, 1), 0);
    EXPECT_EQ(prize_progress(g, 101), 0);  // the fruit board keeps its own
}

// The machine selector counts the same ranges as the pay table sets.
TEST(PrizeFlagRanges, TheSelectorCountsTheSameRanges) {
    // The loop stops at the first index for which the selector has no machine.
    int seen = 0;
    for (int i = 0; auto m = selector_machine_of(i); ++i, ++seen) {
        SCOPED_TRACE(std::string(m->room));
        // The selector names a room, not a machine number, so the room table supplies the number
        // that leads to the descriptor.
        const tables::machine_room* room = tables::find_machine_room(m->room);
        ASSERT_NE(room, nullptr);
        const machine_descriptor* d = machine_of(room->mesa);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->flags);
        const flag_range* r = &*d->flags;
        EXPECT_EQ(m->flags.first, r->first);
        EXPECT_EQ(m->flags.last, r->last);
    }
    // Without this count, a selector that returned nothing would pass, since the loop body would
    // not run.
    EXPECT_EQ(seen, 15);
}

// A null table is the answer for these boards, so a caller has to test the pointer before handing
// it to settle_rows.
TEST(PrizeTables, FruitBoardSettlesItsOwnWins) {
    EXPECT_EQ(prize_table_of(101), nullptr);
    EXPECT_EQ(prize_table_of(102), nullptr);
}

}  // namespace
