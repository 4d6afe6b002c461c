// Which holes glow one short of a line on each machine, and the hint limit: on small hand-made
// counter states, against the lines that each hole tests as the table of the drawing gives them.
#include <map>
#include <sstream>

#include "tests/holedraw/hole_fixture.h"

namespace {

using holedraw_test::hole_fixture;

using line_sheet = std::map<int, std::vector<int>>;  // hole id -> lines it tests

// "1, 7" -> {1, 7}; "-" -> {}.
std::vector<int> numbers(const std::string& cell) {
    // Pieces without a digit are skipped, so "-" and a blank cell both give an empty list;
    // std::stoi would throw on them. It skips the space after a comma by itself, so the pieces
    // need no trimming.
    std::vector<int> v;
    std::stringstream s(cell);
    std::string item;
    while (std::getline(s, item, ','))
        if (item.find_first_of("0123456789") != std::string::npos) v.push_back(std::stoi(item));
    return v;
}

// Rows "| a | b | c |" into cells.
std::vector<std::vector<std::string>> rows(const std::string& sheet) {
    std::vector<std::vector<std::string>> out;
    std::stringstream in(sheet);
    std::string line;
    while (std::getline(in, line)) {
        // The raw strings open with a line break, so their first line is empty and must not become
        // a row: sheet_of would then read r[0] from it.
        if (line.find('|') == std::string::npos) continue;
        std::vector<std::string> cells;
        // The text starts after the first bar, which puts the hole id in cell 0 and the first
        // machine column in cell 1. The closing bar adds no empty cell at the end, because getline
        // finds nothing left to read.
        std::stringstream ls(line.substr(line.find('|') + 1));
        std::string cell;
        while (std::getline(ls, cell, '|')) cells.push_back(cell);
        out.push_back(cells);
    }
    return out;
}

// Hole | Monkey, Dracula, Dinosaurs | Jungle | 777, Payaso, Halloween, Metro | also Payaso | also Halloween
const std::string standard_sheet = R"(
| 1 | 1, 7 | 1, 7 | 1, 7 | - | 12 |
| 2 | 2, 4 | 2, 4 | 2, 4 | 10 | 11 |
| 3 | 1, 5 | 1, 5 | 1, 5 | - | 13 |
| 4 | 3, 4 | 3, 4 | 3, 4 | - | 12 |
| 5 | 1, 6 | 1, 6 | 1, 6 | 10 | 11 |
| 6 | 2, 7 | 2, 7 | 2, 7 | - | 14 |
| 7 | 2, 8 | 2, 8 | 2, 8 | 10 | 12 |
| 8 | 2, 3, 6 | 2, 6 | 2, 3, 6 | - | 14 |
| 9 | 1, 4, 5 | 1, 5 | 1, 4, 5 | - | 13 |
| 10 | 3, 4, 6 | 3, 4 | 3, 4, 6 | - | 11 |
| 11 | 1, 8 | 1, 8 | 1, 8 | 10 | 14 |
| 12 | 4, 5, 9 | 4, 5, 9 | 4, 5, 8, 9 | - | - |
| 13 | 1, 3, 6, 9 | 3, 6, 9 | 3, 6, 9 | - | - |
| 14 | 1, 2, 3, 9 | 1, 3, 9 | 1, 3, 9 | - | - |
| 15 | 2, 5, 9 | 2, 5, 9 | 2, 5, 7, 9 | - | - |
| 16 | 3, 8 | 3, 8 | 3, 8 | - | 13 |
| 17 | 1, 2 | 1, 2 | 1, 2 | - | 11 |
| 18 | 4, 8 | 4, 8 | 4, 8 | - | 13 |
| 19 | 6, 7 | 6, 7 | 6, 7 | 10 | 14 |
| 20 | 5, 7 | 5, 7 | 5, 7 | 10 | 12 |
)";

// Hole | Cute | Rock | Carnaval
const std::string other_sheet = R"(
| 1 | 1, 2, 9 | 2, 3 | 3 |
| 2 | 3, 5, 13 | 1, 3, 9 | 1, 6 |
| 3 | 1, 2, 6 | 1, 2 | 2 |
| 4 | 1, 4, 5 | 1, 2 | 1 |
| 5 | 2, 7, 13 | 2, 3, 9 | 2, 6 |
| 6 | 1, 3, 9 | 1, 3 | 3 |
| 7 | 3, 10, 13 | 3, 4, 9 | 4, 6 |
| 8 | 3, 4, 7, 12 | - | 1 |
| 9 | 5, 6, 8, 11 | 1, 2, 3 | 2 |
| 10 | 4, 5, 7, 12 | - | 1 |
| 11 | 2, 10, 13 | 3, 4, 9 | 4, 6 |
| 12 | 5, 6, 10, 11 | 4 | 2, 3, 5 |
| 13 | 2, 4, 7, 11 | 1, 2 | 1, 5 |
| 14 | 1, 3, 4, 11 | 1, 2 | 4, 5 |
| 15 | 3, 6, 9, 11 | 4 | 1, 3, 5 |
| 16 | 1, 4, 10, 12 | 1, 2, 4 | 4 |
| 17 | 1, 2, 8 | - | 2 |
| 18 | 1, 3, 4, 12 | 1, 2, 4 | 4 |
| 19 | 1, 2, 8 | 3, 4, 9 | 2, 3, 6 |
| 20 | 3, 5, 10, 12 | 3, 4, 9 | 1, 6 |
| 21 | 2, 8, 9 | | |
| 22 | 3, 6, 7 | | |
| 23 | 2, 5, 13 | | |
| 24 | 1, 4, 13 | | |
| 25 | 2, 3, 7 | | |
| 26 | 6, 8, 9 | | |
)";

// The sheet of one machine: from the columns given, in that order, merged.
line_sheet sheet_of(const std::string& sheet, std::vector<int> columns) {
    line_sheet s;
    for (const auto& r : rows(sheet)) {
        const int hole = std::stoi(r[0]);
        for (int col : columns)
            if (col < static_cast<int>(r.size()))
                for (int line : numbers(r[col])) s[hole].push_back(line);
        // A hole with no line in the chosen columns, such as Rock's hole 8, still gets an entry
        // with an empty list.
        if (s.find(hole) == s.end()) s[hole] = {};
    }
    return s;
}

// A line missing from the threshold map is one that must never light a hole on that machine,
// whatever its counter says.
struct machine_case {
    const char* name;
    int mesa, holes;
    line_sheet lines;
    std::map<int, int> threshold;  // line -> count one short
};

std::vector<machine_case> machines() {
    auto range = [](int a, int b, int t, std::map<int, int> m = {}) {
        for (int k = a; k <= b; ++k) m[k] = t;
        return m;
    };
    auto misterio = [] {
        line_sheet s;
        for (int i = 1; i <= 20; ++i) s[i] = {(i - 1) % 5 + 1};
        return s;
    };
    auto alien = [] {
        line_sheet s;
        for (int i = 1; i <= 20; ++i) s[i] = i >= 12 && i <= 15 ? std::vector<int>{1} : std::vector<int>{};
        return s;
    };
    const auto eight_four_nine_three = range(1, 8, 4, {{9, 3}});
    return {
        {"Monkey", 1, 20, sheet_of(standard_sheet, {1}), range(1, 9, 3)},
        {"Jungle", 2, 20, sheet_of(standard_sheet, {2}), range(1, 9, 3)},
        {"777", 3, 20, sheet_of(standard_sheet, {3}), eight_four_nine_three},
        {"Payaso", 4, 20, sheet_of(standard_sheet, {3, 4}), range(10, 10, 5, eight_four_nine_three)},
        {"Halloween", 5, 20, sheet_of(standard_sheet, {3, 5}), range(11, 14, 3, eight_four_nine_three)},
        {"Misterio", 13, 20, misterio(), range(1, 5, 3)},
        {"Dracula", 15, 20, sheet_of(standard_sheet, {1}), eight_four_nine_three},
        {"Metro", 16, 20, sheet_of(standard_sheet, {3}), eight_four_nine_three},
        {"Alien", 18, 20, alien(), range(1, 1, 3)},
        {"Dinosaurs", 19, 20, sheet_of(standard_sheet, {1}), eight_four_nine_three},
        {"Cute", 20, 26, sheet_of(other_sheet, {1}), range(13, 13, 5, range(1, 12, 4))},
        {"Rock", 21, 20, sheet_of(other_sheet, {2}), range(1, 4, 7, {{9, 5}})},
        {"Carnaval", 23, 20, sheet_of(other_sheet, {3}), range(1, 4, 4, {{5, 3}, {6, 5}})},
    };
}

class OneShort : public hole_fixture {
protected:
    void clear_lines() {
        // Zeroing every counter first leaves the one set next as the only possible cause of a
        // highlight.
        for (auto& f : g().fruta) f = 0;
    }
};

// Each line at its threshold lights exactly the holes that test it; one more or one less, none.
TEST_F(OneShort, EachLineAtItsThresholdLightsTheHolesOfThatLine) {
    for (const machine_case& m : machines()) {
        SCOPED_TRACE(m.name);
        // The loop reuses one fixture, so the last machine's holes go before the next table is
        // built. They are destroyed before the list is cleared, since clearing it drops the
        // pointers.
        for (hueco* h : holes) h->destroy();
        holes.clear();
        table(m.mesa, m.holes);
        // 14 is the highest line number in the sheets, reached by Halloween's extra column.
        for (int line = 1; line <= 14; ++line) {
            const auto t = m.threshold.find(line);
            // The values 1 to 8 tried here take in every threshold of the table, which run from 3
            // to 7, and one count beyond.
            if (t == m.threshold.end()) {
                for (int v = 1; v <= 8; ++v) {  // a run flag or no line at all: never a highlight
                    clear_lines();
                    g().fruta[line] = v;
                    EXPECT_EQ(holes_drawing(2), std::vector<int>{}) << "line " << line << " at " << v;
                }
                continue;
            }
            // The comparison depends on order. The map yields its holes by ascending id, so the
            // expected list is ascending too.
            std::vector<int> expected;
            for (const auto& [hole, lines] : m.lines)
                for (int l : lines)
                    if (l == line) expected.push_back(hole);
            clear_lines();
            g().fruta[line] = t->second;
            EXPECT_EQ(holes_drawing(2), expected) << "line " << line << " at " << t->second;
            // With a threshold of 3, for example, counts 2 and 4 must both leave every hole dark,
            // so the rule is an exact match and not "at least".
            for (int off : {-1, 1}) {
                clear_lines();
                g().fruta[line] = t->second + off;
                EXPECT_EQ(holes_drawing(2), std::vector<int>{}) << "line " << line << " at " << t->second + off;
            }
        }
    }
}

TEST_F(OneShort, PokerHasNone) {
    poker_table();
    for (int line = 1; line <= 14; ++line) {
        // Clearing once per line is enough, as each v overwrites the same counter.
        for (auto& f : g().fruta) f = 0;
        for (int v = 1; v <= 8; ++v) {
            g().fruta[line] = v;
            EXPECT_EQ(holes_drawing(2), std::vector<int>{}) << "line " << line << " at " << v;
        }
    }
}

TEST_F(OneShort, TwoLinesAtTheirThresholdDrawOneRingAndTurnThreeDegrees) {
    table(1);
    g().fruta[1] = 3;
    g().fruta[7] = 3;  // both lines of hole 1
    // A start other than zero tells the angles apart: one ring for both lines gives 13, while a
    // ring for each would end at 16.
    hole(1).rot_feik = 10;
    const auto c = draw(hole(1));
    EXPECT_EQ(c.hole_frames(), (std::vector<int>{0, 2}));
    EXPECT_EQ(hole(1).rot_feik, 13);
    EXPECT_EQ(c.got[0].angle, 10);  // the base at the angle as it stood
    EXPECT_EQ(c.got[1].angle, 13);  // the ring at the new one
}

TEST_F(OneShort, ALineThatIsCompleteLightsNothing) {
    table(1);
    g().fruta[1] = 4;
    EXPECT_EQ(holes_drawing(2), std::vector<int>{});
    g().fruta[1] = 3;
    EXPECT_EQ(holes_drawing(2), (std::vector<int>{1, 3, 5, 9, 11, 13, 14, 17}));
}

// Below the limit the hints show; from the limit on every hole draws its plain look and label.
TEST_F(OneShort, HintLimitPerMachine) {
    struct limit_case {
        const char* name;
        int mesa, holes, limit, line, count, hole;
    };
    const std::vector<limit_case> cases{
        {"Monkey", 1, 20, 5, 1, 3, 1},     {"Jungle", 2, 20, 6, 1, 3, 1},     {"777", 3, 20, 7, 1, 4, 1},
        {"Payaso", 4, 20, 8, 10, 5, 2},    {"Halloween", 5, 20, 9, 11, 3, 2}, {"Misterio", 13, 20, 7, 1, 3, 6},
        {"Dracula", 15, 20, 5, 9, 3, 12},  {"Metro", 16, 20, 7, 1, 4, 3},     {"Alien", 18, 20, 11, 1, 3, 13},
        {"Dinosaurs", 19, 20, 7, 2, 4, 6}, {"Cute", 20, 26, 9, 9, 4, 21},     {"Rock", 21, 20, 10, 9, 5, 20},
        {"Carnaval", 23, 20, 8, 6, 5, 19},
    };
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.name);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        table(c.mesa, c.holes);
        for (auto& f : g().fruta) f = 0;
        g().fruta[c.line] = c.count;
        // The limit is tested on both sides with the counters unchanged: Monkey still shows the
        // ring at 4 balls and no longer at 5.
        g().bolas = c.limit - 1;
        EXPECT_TRUE(draw(hole(c.hole)).has_hole_frame(2));
        g().bolas = c.limit;
        // A stored angle of 40 makes both later checks count: the plain frame must ignore it, and
        // the draw must not advance it.
        hole(c.hole).rot_feik = 40;
        const auto plain = draw(hole(c.hole));
        EXPECT_EQ(plain.hole_frames(), std::vector<int>{0});
        EXPECT_EQ(plain.got.front().angle, 0);  // the state frame is never turned
        EXPECT_EQ(hole(c.hole).rot_feik, 40);
        EXPECT_GE(plain.got.size(), 2u);  // the label stays
    }
}

TEST_F(OneShort, PokerHintLimit) {
    poker_table();
    // Index 26 is card id 27, the joker, because ids start at 1. It glows while it is not held, so
    // no cards need marking, and on this table the glow is frame 1.
    hueco& joker = *holes[26];
    g().bolas = 7;
    EXPECT_TRUE(draw(joker).has_hole_frame(1));
    g().bolas = 8;
    EXPECT_EQ(draw(joker).hole_frames(), std::vector<int>{0});
}

// The frame in which Monkey's fifth ball settles draws every hole plain.
TEST_F(OneShort, MonkeysFifthBallEndsEveryHint) {
    table(1);
    g().fruta[1] = 3;
    g().fruta[9] = 3;
    // Numbers 2, 3 and 4 form the run for frame 5. One frame is run before the check, as the test
    // does not set reala itself.
    for (int n : {2, 3, 4}) g().Numinic[n] = 1;
    frames(1);
    // Both kinds of hint must be seen first, or the empty lists at five balls would prove nothing.
    // The counters stay as they are, so only the ball count can end the hints.
    EXPECT_FALSE(holes_drawing(2).empty());
    EXPECT_FALSE(holes_drawing(5).empty());
    g().bolas = 5;
    EXPECT_EQ(holes_drawing(2), std::vector<int>{});
    EXPECT_EQ(holes_drawing(5), std::vector<int>{});
}

}  // namespace
