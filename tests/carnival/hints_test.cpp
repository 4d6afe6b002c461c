// The Carnaval hint pass: seventeen rules in table order, the last one that applies decides.
#include <array>
#include <optional>
#include <vector>

#include "machines/carnival/carnival_hints.h"
#include "tests/carnival/carnival_fixture.h"

namespace {

using carnival::hint_pass_hole;
using flags = std::array<double, 24>;

// The rules as the table lists them: group, missing position, that position's flag.
struct rule_row {
    char group;
    int m;
    int flag;
};
const rule_row rule_table[17] = {
    {'A', 14, 21}, {'A', 10, 17}, {'A', 7, 14}, {'A', 3, 10}, {'A', 17, 7},
    {'D', 16, 23}, {'D', 15, 22}, {'D', 8, 15},  {'D', 6, 13},
    {'C', 13, 20}, {'C', 12, 19}, {'C', 5, 12},  {'C', 4, 11},
    {'B', 9, 16},  {'B', 11, 18}, {'B', 2, 9},   {'B', 1, 8},
};
// The flags of each group's members.
std::vector<int> group_flags(char group) {
    std::vector<int> v;
    for (const rule_row& r : rule_table)
        if (r.group == group) v.push_back(r.flag);
    return v;
}

// The hole a rule marks, worked out as the rule says: s = (m - p) mod 17 with 17 counted as 0;
// the hole whose step value is s (1..11 holes 1..11, 12..16 holes 16..20).
int expected_hole(int m, int p) {
    const int mm = m == 17 ? 0 : m, pp = p == 17 ? 0 : p;
    const int s = ((mm - pp) % 17 + 17) % 17;
    return s <= 11 ? s : s + 4;
}

flags lit(const std::vector<int>& counters) {
    flags f{};
    for (int k : counters) f[static_cast<std::size_t>(k)] = 1;
    return f;
}

TEST(HintRules, InTableOrder) {
    const auto& rules = carnival::hint_rules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i].group, rule_table[i].group) << "rule " << i + 1;
        EXPECT_EQ(rules[i].missing, rule_table[i].m) << "rule " << i + 1;
    }
}

// Each rule alone (its group lit but for m, every other group dark) at every position 0..17.
TEST(HintPass, EveryRuleAtEveryPosition) {
    int marks = 0;
    for (int i = 0; i < 17; ++i) {
        const rule_row& r = rule_table[i];
        std::vector<int> on;
        for (int k : group_flags(r.group))
            if (k != r.flag) on.push_back(k);
        for (const bool own_flag : {false, true}) {
            // The flag of m itself is not looked at.
            flags f = lit(on);
            if (own_flag) f[static_cast<std::size_t>(r.flag)] = 1;
            for (int p = 0; p <= 17; ++p) {
                SCOPED_TRACE("rule " + std::to_string(i + 1) + " at " + std::to_string(p));
                const std::optional<int> got = hint_pass_hole(p, f);
                if (p == 0 || p == r.m) {
                    // With its own flag lit the whole group is complete and the group's other
                    // rules apply instead; without it no rule applies.
                    if (!own_flag) EXPECT_FALSE(got.has_value());
                    continue;
                }
                if (own_flag) continue;
                ASSERT_TRUE(got.has_value());
                EXPECT_EQ(*got, expected_hole(r.m, p));
                ++marks;
            }
        }
    }
    EXPECT_EQ(marks, 17 * 16);
}

TEST(HintPass, ExamplesOfTheRules) {
    struct example {
        std::vector<int> positions_lit;
        int p;
        int hole;
    };
    const auto flags_of = [](const std::vector<int>& positions) {
        std::vector<int> k;
        for (int p : positions) k.push_back(p == 17 || p == 0 ? 7 : 7 + p);
        return k;
    };
    const example cases[] = {
        {{1, 2, 9}, 9, 2},        // rule 15: s = 2, hole 2 carries the wheel to 11
        {{6, 8, 15}, 2, 18},      // rule 6: s = 14, hole 18
        {{3, 10, 14, 17}, 15, 9}, // rule 3 (A missing 7)
        {{3, 10, 14, 17}, 16, 8},
        {{4, 12, 13}, 11, 11},    // rule 12 (C missing 5)
        {{4, 12, 13}, 12, 10},
        {{1, 2, 9, 11}, 5, 17},   // group B complete: rule 17 decides
    };
    for (const example& c : cases) {
        const auto got = hint_pass_hole(c.p, lit(flags_of(c.positions_lit)));
        ASSERT_TRUE(got.has_value()) << c.p;
        EXPECT_EQ(*got, c.hole) << c.p;
    }
}

TEST(HintPass, LaterGroupsOutrankEarlierOnes) {
    // One member missing in each of two groups: the later group of the order A, D, C, B wins.
    const auto a = std::vector<int>{10, 14, 17, 21};  // A missing 17 (flag 7)
    const auto d = std::vector<int>{13, 15, 22};      // D missing 16
    const auto c = std::vector<int>{11, 12, 19};      // C missing 13
    const auto b = std::vector<int>{8, 9, 16};        // B missing 11
    const auto both = [](std::vector<int> x, const std::vector<int>& y) {
        x.insert(x.end(), y.begin(), y.end());
        return lit(x);
    };
    const int p = 2;
    EXPECT_EQ(hint_pass_hole(p, both(a, d)), expected_hole(16, p));
    EXPECT_EQ(hint_pass_hole(p, both(d, c)), expected_hole(13, p));
    EXPECT_EQ(hint_pass_hole(p, both(c, b)), expected_hole(11, p));
    EXPECT_EQ(hint_pass_hole(p, both(a, b)), expected_hole(11, p));
    // A complete group: its last rule in order decides (A: rule 5, missing 17).
    EXPECT_EQ(hint_pass_hole(4, lit({7, 10, 14, 17, 21})), expected_hole(17, 4));
    // Within a group the later row wins.
    EXPECT_EQ(hint_pass_hole(3, lit({8, 9, 16, 18})), expected_hole(1, 3));
}

TEST(HintPass, NothingAppliesAtZeroOrWithTooFewFlags) {
    EXPECT_FALSE(hint_pass_hole(0, lit({8, 9, 16})).has_value());
    EXPECT_FALSE(hint_pass_hole(5, lit({8, 9})).has_value());
    EXPECT_FALSE(hint_pass_hole(5, flags{}).has_value());
}

class HintMarks : public carnival_test::carnival_fixture {};

TEST_F(HintMarks, OneHoleMarkedAndNoRuleLeavesTheMarks) {
    h->run(60);
    g().deboestar = 9;
    clear_flags();
    for (int k : {8, 9}) g().fruta[static_cast<std::size_t>(k)] = 1;  // positions 1 and 2
    g().fruta[16] = 1;                                                   // position 9
    for (hueco* x : h->each<hueco>()) x->alarma_carnaval = 1;
    carnaval_hint_pass(gm());
    int marked = 0;
    for (hueco* x : h->each<hueco>()) marked += x->alarma_carnaval == 1;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(hole(2)->alarma_carnaval, 1);
    // No rule applies: the marks stay as they stand.
    clear_flags();
    carnaval_hint_pass(gm());
    EXPECT_EQ(hole(2)->alarma_carnaval, 1);
}

TEST_F(HintMarks, PassRunsFiveFramesAfterTheWheelRests) {
    h->run(60);
    g().deboestar = 7;
    clear_flags();
    for (int k : {8, 9, 16}) g().fruta[static_cast<std::size_t>(k)] = 1;  // B: 1, 2, 9 lit
    g().aumentador_brutal = 2;  // 7 -> 9, then rests
    to_next_tick();
    to_next_tick();
    ASSERT_EQ(g().deboestar, 9);
    EXPECT_EQ(wheel()->alarm[1], 10);
    h->run(9);
    EXPECT_EQ(hole(2)->alarma_carnaval, 0);
    h->run(1);
    EXPECT_EQ(hole(2)->alarma_carnaval, 1);
}

TEST_F(HintMarks, FirstPassAfterEntryReadsTheFlagsAsTheyStand) {
    // Entering a table clears counters 1 to 14 only: D keeps 8, 15 and 16 and misses 6.
    h->goto_room("Pinball_Metro");
    for (int k : {15, 22, 23}) g().fruta[static_cast<std::size_t>(k)] = 1;
    g().deboestar = 2;
    h->goto_room("Pinball_Carnaval");
    h->run(59);
    EXPECT_EQ(hole(4)->alarma_carnaval, 0);
    h->run(1);
    EXPECT_EQ(hole(4)->alarma_carnaval, 1);  // four steps from 2 reach 6
}

}  // namespace
