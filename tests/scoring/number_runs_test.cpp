// Runs of consecutive lit numbers and the run flags of each machine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "holes/number_runs.h"
#include "holes/system_tab.h"
#include "tests/scoring/globals_diff.h"

namespace {

using counts = std::map<std::string, double>;
using scoring_test::describe;
using scoring_test::diff;
using scoring_test::snapshot;

void light(globals& g, const std::vector<int>& numbers, double value = 1) {
    for (int n : numbers) g.Numinic[n] = value;
}

std::vector<int> span(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The detector each machine runs after a landing.
void detect(globals& g) {
    const int mesa = static_cast<int>(g.mesa);
    if (mesa == 20 || mesa == 21) cute_numeros(g);
    else Alien_System(g);
}

// Run flag by run length 4..11 (index 0 = length 4); 0 where the machine pays no such run.
struct flag_row {
    const char* machines;
    std::vector<int> mesas;
    int flag[8];
};
const std::vector<flag_row> flag_table = {
    {"Monkey, Jungle, 777, Alien", {1, 2, 3, 18}, {10, 11, 12, 13, 14, 15, 16, 17}},
    {"Payaso", {4}, {0, 11, 12, 13, 14, 15, 16, 17}},
    {"Cute, Rock", {20, 21}, {0, 14, 15, 16, 17, 18, 19, 20}},
};

// Every run length 1..16 at the low edge, the high edge and in the middle: exactly the flag
// of its length (12 and more count as 11) is set, nothing else changes.
TEST(NumberRuns, EachLengthSetsItsFlagAtEveryPosition) {
    for (const auto& row : flag_table) {
        for (int mesa : row.mesas) {
            for (int n = 1; n <= 16; ++n) {
                for (int start : {1, 17 - n, (17 - n + 1) / 2}) {
                    globals g;
                    g.mesa = mesa;
                    light(g, span(start, start + n - 1));
                    auto before = snapshot(g);
                    detect(g);
                    counts want;
                    if (n >= 4) {
                        int f = row.flag[std::min(n, 11) - 4];
                        if (f) want["fruta_" + std::to_string(f)] = 4;
                    }
                    EXPECT_EQ(diff(before, snapshot(g)), want)
                        << row.machines << " mesa " << mesa << " run " << start << ".." << start + n - 1;
                }
            }
        }
    }
}

struct run_case {
    const char* what;
    int mesa;
    std::vector<int> lit;
    counts preset;  // counters standing before the detection
    counts want;    // every change the detection makes
};

TEST(NumberRuns, Cases) {
    const std::vector<run_case> cases = {
        {"1-4 on Monkey", 1, {1, 2, 3, 4}, {}, {{"fruta_10", 4}}},
        {"1-4 on Payaso", 4, {1, 2, 3, 4}, {}, {}},
        {"1-4 on Cute", 20, {1, 2, 3, 4}, {}, {}},
        {"1-4 on Rock", 21, {1, 2, 3, 4}, {}, {}},
        {"3-8 on Alien", 18, span(3, 8), {}, {{"fruta_12", 4}}},
        {"all on Monkey", 1, span(1, 16), {}, {{"fruta_17", 4}}},
        {"all on Cute", 20, span(1, 16), {}, {{"fruta_20", 4}}},
        {"1-5 and 8-13 on Cute", 20, {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}, {}, {{"fruta_15", 4}}},
        {"no wrap 14,15,16,1 on 777", 3, {14, 15, 16, 1}, {}, {}},
        {"no wrap 15,16,1,2,3 on Rock", 21, {15, 16, 1, 2, 3}, {}, {}},
        {"gap breaks 1-3,5-7 on Jungle", 2, {1, 2, 3, 5, 6, 7}, {}, {}},
        {"a doubled light counts once", 1, {5, 6, 7}, {{"Numinic_8", 2}}, {{"fruta_10", 4}}},
        // Prize lines inside the cleared range stay standing.
        {"run of 5 on Cute keeps lines 10-13", 20, span(2, 6),
         {{"fruta_10", 2}, {"fruta_11", 3}, {"fruta_12", 1}, {"fruta_13", 5}}, {{"fruta_14", 4}}},
        {"run of 5 on Payaso keeps line 10", 4, span(2, 6), {{"fruta_10", 6}}, {{"fruta_11", 4}}},
        // A longer run replaces the flag of the shorter one.
        {"run grows from 4 to 6 on 777", 3, span(4, 9), {{"fruta_10", 4}}, {{"fruta_10", -4}, {"fruta_12", 4}}},
        {"run grows on Rock", 21, span(1, 7), {{"fruta_14", 4}}, {{"fruta_14", -4}, {"fruta_16", 4}}},
        // With no run of the shortest length the flags stay as they were.
        {"no run leaves flags", 1, {1, 3, 5}, {{"fruta_12", 4}}, {}},
        {"no run of 5 on Cute leaves flags", 20, span(1, 4), {{"fruta_16", 4}}, {}},
    };
    for (const auto& c : cases) {
        globals g;
        g.mesa = c.mesa;
        light(g, c.lit);
        for (const auto& [k, v] : c.preset) {
            if (k.rfind("fruta_", 0) == 0) g.fruta[std::stoi(k.substr(6))] = v;
            else g.Numinic[std::stoi(k.substr(8))] = v;
        }
        auto before = snapshot(g);
        detect(g);
        auto got = diff(before, snapshot(g));
        EXPECT_EQ(got, c.want) << c.what << ": " << describe(got);
    }
}

TEST(NumberRuns, WindowTest) {
    globals g;
    light(g, span(13, 16));
    EXPECT_TRUE(check_numinic_window(g, 4));
    EXPECT_FALSE(check_numinic_window(g, 5));
    g.Numinic[14] = -1;  // only a light above 0 is lit
    EXPECT_FALSE(check_numinic_window(g, 3));
    EXPECT_TRUE(check_numinic_window(g, 2));
    EXPECT_EQ(longest_numinic_run(g), 2);
    globals none;
    EXPECT_FALSE(check_numinic_window(none, 1));
    // Numbers 17 to 20 play no part.
    light(none, {17, 18, 19, 20});
    EXPECT_FALSE(check_numinic_window(none, 1));
}

TEST(NumberRuns, ResetRangesPerMachine) {
    struct reset_case {
        int mesa;
        int from, to;
    };
    for (const auto& c : std::vector<reset_case>{{4, 11, 20}, {20, 14, 20}, {23, 1, 23}, {1, 10, 20},
                                                 {21, 10, 20}, {18, 10, 20}, {17, 10, 20}}) {
        globals g;
        g.mesa = c.mesa;
        for (int i = 1; i <= 23; ++i) g.fruta[i] = 9;
        frutas_reset(g);
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(g.fruta[i], i >= c.from && i <= c.to ? 0 : 9) << "mesa " << c.mesa << " fruta_" << i;
    }
}

// Runs built by landings: the scoring lights the hole's number in the machine's layout and
// flags the run in the same landing; Halloween lights numbers but flags nothing, and Alien
// leaves the detection to the dispenser.
TEST(NumberRuns, RunsBuiltByLandings) {
    struct landing_case {
        const char* what;
        int mesa;
        std::vector<int> holes;
        counts flags;  // run flags standing afterwards (among fruta_10..fruta_20)
    };
    const std::vector<landing_case> cases = {
        {"Cute holes 1-7 and 11 light 1-8", 20, {1, 2, 3, 4, 5, 6, 7, 11}, {{"fruta_17", 4}}},
        {"Cute holes 8-10 carry no number", 20, {1, 2, 3, 8, 9, 10}, {}},
        {"Cute holes 21-26 light 11-16", 20, {21, 22, 23, 24, 25, 26}, {{"fruta_15", 4}}},
        {"Rock holes 9-11 and 16-20 light 9-16", 21, {9, 10, 11, 16, 17, 18, 19, 20}, {{"fruta_17", 4}}},
        {"Monkey holes 11 and 16-18 light 11-14", 1, {11, 16, 17, 18}, {{"fruta_10", 4}}},
        {"Monkey holes 12-15 carry no number", 1, {10, 11, 12, 13, 14, 15, 16}, {}},
        {"Payaso run of 5", 4, {1, 2, 3, 4, 5}, {{"fruta_11", 4}}},
        {"Halloween flags nothing", 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20}, {}},
        {"Alien waits for the dispenser", 18, {1, 2, 3, 4, 5}, {}},
    };
    for (const auto& c : cases) {
        globals g;
        g.mesa = c.mesa;
        double reala = 0;
        for (int h : c.holes) System_tab(g, h, reala);
        counts got;
        for (int i = 10; i <= 20; ++i) {
            // Skip the prize lines that share the range on Payaso, Halloween and Cute.
            bool prize_line = (c.mesa == 4 && i == 10) || (c.mesa == 5 && i >= 11 && i <= 14) ||
                              (c.mesa == 20 && i <= 13);
            if (!prize_line && g.fruta[i] != 0) got["fruta_" + std::to_string(i)] = g.fruta[i];
        }
        EXPECT_EQ(got, c.flags) << c.what;
    }
}

}  // namespace
