// The hole scoring table, machine by machine: for every hole id, exactly which globals a
// landing raises. The expected rows are the machines' scoring sheets as printed for the
// table designers, parsed here, so a slip in the game's data shows as a differing hole.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "holes/system_tab.h"
#include "tests/scoring/globals_diff.h"

namespace {

using counts = std::map<std::string, double>;
using scoring_test::describe;
using scoring_test::diff;
using scoring_test::snapshot;

// Strips spaces, tabs and backticks from both ends and leaves the inside alone, so " 7" becomes
// "7". When nothing else is in the string, find_first_not_of returns npos and the result is "",
// before substr is evaluated with a bad position.
std::string trim(std::string s) {
    auto a = s.find_first_not_of(" \t`");
    auto b = s.find_last_not_of(" \t`");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// "1, 7" -> {1, 7}; "-" -> {}.
std::vector<int> numbers_of(const std::string& cell) {
    std::vector<int> out;
    std::string c = trim(cell);
    // The dash has to be caught before the split, because std::stoi throws on text that does not
    // start with a number. A mistyped word in a sheet therefore fails the test instead of passing
    // as 0.
    if (c == "-" || c.empty()) return out;
    std::stringstream ss(c);
    std::string part;
    while (std::getline(ss, part, ',')) out.push_back(std::stoi(trim(part)));
    return out;
}

// "`Minor_5`, `Mayor_5`" -> {"Minor_5", "Mayor_5"}.
std::vector<std::string> names_of(const std::string& cell) {
    std::vector<std::string> out;
    std::string c = trim(cell);
    if (c == "-" || c.empty()) return out;
    // With several names the first trim has removed just the outermost backticks. The ones around
    // the inner commas go when each part is trimmed, so a cell with Mini_3, Minor_3 and Grand_4 in
    // backticks yields three bare names that match the counter names.
    std::stringstream ss(c);
    std::string part;
    while (std::getline(ss, part, ',')) out.push_back(trim(part));
    return out;
}

// Rows of a "| a | b | ... |" table, each split into its cells.
std::vector<std::vector<std::string>> table_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line)) {
        line = trim(line);
        // The raw strings open with a line break, so the first line read is empty and is skipped
        // here, like any line that does not begin with a bar.
        if (line.size() < 2 || line[0] != '|') continue;
        std::vector<std::string> cells;
        // Without dropping the first bar, an empty cell would come first and shift the column
        // indexes the callers use; this way r[0] is the hole id.
        std::stringstream ls(line.substr(1));
        std::string cell;
        while (std::getline(ls, cell, '|')) cells.push_back(trim(cell));
        // std::getline gives no further cell after the closing bar, so this removes a last cell
        // that is itself blank. An empty column is written as "-" in the sheets, which keeps its
        // place in the row.
        if (!cells.empty() && cells.back().empty()) cells.pop_back();
        rows.push_back(cells);
    }
    return rows;
}

// Hole | Number | Monkey, Dracula, Dinosaurs | Jungle | 777, Payaso, Halloween, Metro |
// Payaso also | Halloween also
const std::string standard_sheet = R"(
| 1 | 1 | 1, 7 | 1, 7 | 1, 7 | - | 12 |
| 2 | 2 | 2, 4 | 2, 4 | 2, 4 | 10 | 11 |
| 3 | 3 | 1, 5 | 1, 5 | 1, 5 | - | 13 |
| 4 | 4 | 3, 4 | 3, 4 | 3, 4 | - | 12 |
| 5 | 5 | 1, 6 | 1, 6 | 1, 6 | 10 | 11 |
| 6 | 6 | 2, 7 | 2, 7 | 2, 7 | - | 14 |
| 7 | 7 | 2, 8 | 2, 8 | 2, 8 | 10 | 12 |
| 8 | 8 | 2, 3, 6 | 2, 6 | 2, 3, 6 | - | 14 |
| 9 | 9 | 1, 4, 5 | 1, 5 | 1, 4, 5 | - | 13 |
| 10 | 10 | 3, 4, 6 | 3, 4 | 3, 4, 6 | - | 11 |
| 11 | 11 | 1, 8 | 1, 8 | 1, 8 | 10 | 14 |
| 12 | - | 4, 5, 9 | 4, 5, 9 | 4, 5, 8, 9 | - | - |
| 13 | - | 1, 3, 6, 9 | 3, 6, 9 | 3, 6, 9 | - | - |
| 14 | - | 1, 2, 3, 9 | 1, 3, 9 | 1, 3, 9 | - | - |
| 15 | - | 2, 5, 9 | 2, 5, 9 | 2, 5, 7, 9 | - | - |
| 16 | 12 | 3, 8 | 3, 8 | 3, 8 | - | 13 |
| 17 | 13 | 1, 2 | 1, 2 | 1, 2 | - | 11 |
| 18 | 14 | 4, 8 | 4, 8 | 4, 8 | - | 13 |
| 19 | 15 | 6, 7 | 6, 7 | 6, 7 | 10 | 14 |
| 20 | 16 | 5, 7 | 5, 7 | 5, 7 | 10 | 12 |
)";

// Hole | Number | Lines. The ids run to 26, and numbers and ids part ways after hole 7: hole 11
// lights 8, hole 17 lights 9 and hole 19 lights 10.
const std::string cute_sheet = R"(
| 1 | 1 | 1, 2, 9 |
| 2 | 2 | 3, 5, 13 |
| 3 | 3 | 1, 2, 6 |
| 4 | 4 | 1, 4, 5 |
| 5 | 5 | 2, 7, 13 |
| 6 | 6 | 1, 3, 9 |
| 7 | 7 | 3, 10, 13 |
| 8 | - | 3, 4, 7, 12 |
| 9 | - | 5, 6, 8, 11 |
| 10 | - | 4, 5, 7, 12 |
| 11 | 8 | 2, 10, 13 |
| 12 | - | 5, 6, 10, 11 |
| 13 | - | 2, 4, 7, 11 |
| 14 | - | 1, 3, 4, 11 |
| 15 | - | 3, 6, 9, 11 |
| 16 | - | 1, 4, 10, 12 |
| 17 | 9 | 1, 2, 8 |
| 18 | - | 1, 3, 4, 12 |
| 19 | 10 | 1, 2, 8 |
| 20 | - | 3, 5, 10, 12 |
| 21 | 11 | 2, 8, 9 |
| 22 | 12 | 3, 6, 7 |
| 23 | 13 | 2, 5, 13 |
| 24 | 14 | 1, 4, 13 |
| 25 | 15 | 2, 3, 7 |
| 26 | 16 | 6, 8, 9 |
)";

// Hole | Number | Lines | Lamps. Lamp names must be spelled as snapshot reports them, since they
// become keys of the expected changes. Holes 8, 10 and 17 raise no line, and holes 12 to 15 light
// no number.
const std::string rock_sheet = R"(
| 1 | 1 | 2, 3 | `Grand_1` |
| 2 | 2 | 1, 3, 9 | - |
| 3 | 3 | 1, 2 | - |
| 4 | 4 | 1, 2 | - |
| 5 | 5 | 2, 3, 9 | - |
| 6 | 6 | 1, 3 | `Minor_5`, `Mayor_5`, `Grand_2` |
| 7 | 7 | 3, 4, 9 | - |
| 8 | 8 | - | `Mini_1`, `Minor_1`, `Mayor_1` |
| 9 | 9 | 1, 2, 3 | - |
| 10 | 10 | - | `Mini_3`, `Minor_3`, `Grand_4` |
| 11 | 11 | 3, 4, 9 | - |
| 12 | - | 4 | `Mayor_2`, `Grand_3` |
| 13 | - | 1, 2 | `Minor_4`, `Mayor_4` |
| 14 | - | 1, 2 | `Mini_2`, `Mini_4`, `Minor_2` |
| 15 | - | 4 | `Mayor_3` |
| 16 | 12 | 1, 2, 4 | - |
| 17 | 13 | - | `Grand_5` |
| 18 | 14 | 1, 2, 4 | - |
| 19 | 15 | 3, 4, 9 | - |
| 20 | 16 | 3, 4, 9 | - |
)";

// Hole | Lines | Wheel steps
const std::string carnaval_sheet = R"(
| 1 | 3 | 1 |
| 2 | 1, 6 | 2 |
| 3 | 2 | 3 |
| 4 | 1 | 4 |
| 5 | 2, 6 | 5 |
| 6 | 3 | 6 |
| 7 | 4, 6 | 7 |
| 8 | 1 | 8 |
| 9 | 2 | 9 |
| 10 | 1 | 10 |
| 11 | 4, 6 | 11 |
| 12 | 2, 3, 5 | - |
| 13 | 1, 5 | - |
| 14 | 4, 5 | - |
| 15 | 1, 3, 5 | - |
| 16 | 4 | 12 |
| 17 | 2 | 13 |
| 18 | 4 | 14 |
| 19 | 2, 3, 6 | 15 |
| 20 | 1, 6 | 16 |
)";

// Hole: lines, with entries split at semicolons. The adjacent literals join into one string, so a
// literal that is followed by another has to end with its own semicolon.
const std::string time_ball_sheet =
    "1: 2, 7; 2: 1, 4; 3: 3, 10; 4: 3, 5; 5: 1, 4; 6: 2, 7; 7: 2, 9; 8: 3, 9; 9: 1, 4, 5, 9; "
    "10: 3, 9; 11: 2, 9; 12: 2, 5; 13: 1, 8; 14: 1, 4; 15: 2, 10; 16: 4, 6; 17: 3, 8; 18: 6, 8; "
    "19: 7, 10; 20: 5, 7; 21: 5, 6; 22: 1, 8; 23: 6, 10";

// An id that has no entry in rows is expected to change nothing. max_id sets how far the test
// walks, so it must cover the highest hole of the machine.
struct sheet {
    int max_id = 0;
    std::map<int, counts> rows;  // hole id -> expected changes
};

void add_lines(counts& c, const std::vector<int>& lines) {
    for (int l : lines) c["fruta_" + std::to_string(l)] += 1;
}

// The standard sheet for one machine: which Lines column, whether numbers light, and the
// extra column of Payaso (5) or Halloween (6).
sheet standard_for(int lines_col, bool numbers, int extra_col) {
    sheet s;
    s.max_id = 20;
    for (const auto& r : table_rows(standard_sheet)) {
        int hole = std::stoi(r[0]);
        counts c;
        // Cells count from 0, with the hole in 0 and the number in 1, so lines_col is 2 for
        // Monkey, 3 for Jungle and 4 for 777.
        add_lines(c, numbers_of(r[lines_col]));
        // 0 can stand for "no extra column" because cell 0 holds the hole id and is never a list
        // of lines.
        if (extra_col > 0) add_lines(c, numbers_of(r[extra_col]));
        if (numbers)
            for (int n : numbers_of(r[1])) c["Numinic_" + std::to_string(n)] += 1;
        s.rows[hole] = c;
    }
    return s;
}

sheet sheet_for(int mesa) {
    sheet s;
    switch (mesa) {
        case 1: return standard_for(2, true, 0);
        case 2: return standard_for(3, true, 0);
        case 3: return standard_for(4, true, 0);
        case 4: return standard_for(4, true, 5);
        case 5: return standard_for(4, true, 6);
        // These machines share their lines with Monkey (15, 19) or 777 (16) but must not light
        // numbers. Without the number column in the expected row, a Numinic counter that rises
        // there shows up as a difference.
        case 15:
        case 19: return standard_for(2, false, 0);
        case 16: return standard_for(4, false, 0);
        case 20:
            s.max_id = 26;
            for (const auto& r : table_rows(cute_sheet)) {
                counts c;
                add_lines(c, numbers_of(r[2]));
                for (int n : numbers_of(r[1])) c["Numinic_" + std::to_string(n)] += 1;
                s.rows[std::stoi(r[0])] = c;
            }
            return s;
        case 21:
            s.max_id = 20;
            for (const auto& r : table_rows(rock_sheet)) {
                counts c;
                add_lines(c, numbers_of(r[2]));
                for (int n : numbers_of(r[1])) c["Numinic_" + std::to_string(n)] += 1;
                // Lamps are assigned rather than added, as they are either on or off. Rock hole 6
                // expects Minor_5, Mayor_5 and Grand_2 at 1 along with its number and lines.
                for (const auto& lamp : names_of(r[3])) c[lamp] = 1;
                s.rows[std::stoi(r[0])] = c;
            }
            return s;
        case 23:
            s.max_id = 20;
            for (const auto& r : table_rows(carnaval_sheet)) {
                counts c;
                add_lines(c, numbers_of(r[1]));
                // The value is the number of wheel steps, not a count of 1: hole 19 expects 15.
                // For holes 12 to 15 the cell is "-", so the loop does not run and any change of
                // the counter fails.
                for (int n : numbers_of(r[2])) c["aumentador_brutal"] = n;
                s.rows[std::stoi(r[0])] = c;
            }
            return s;
        case 13:  // the identity i raises line ((i - 1) mod 5) + 1
            s.max_id = 20;
            for (int i = 1; i <= 20; ++i) s.rows[i] = {{"fruta_" + std::to_string((i - 1) % 5 + 1), 1}};
            return s;
        case 18:  // numbered holes light only their number; 12..15 raise only line 1
            s.max_id = 20;
            for (int i = 1; i <= 20; ++i) {
                // The four unnumbered holes leave a gap in the numbering, hence i - 4 above them:
                // hole 16 lights 12 and hole 20 lights 16.
                if (i >= 12 && i <= 15) s.rows[i] = {{"fruta_1", 1}};
                else s.rows[i] = {{"Numinic_" + std::to_string(i <= 11 ? i : i - 4), 1}};
            }
            return s;
        case 14: {
            s.max_id = 23;
            std::stringstream ss(time_ball_sheet);
            std::string entry;
            // The last entry has no semicolon after it, but std::getline still returns it. Later
            // entries start with a space, which trim removes before the id is parsed.
            while (std::getline(ss, entry, ';')) {
                auto colon = entry.find(':');
                counts c;
                add_lines(c, numbers_of(entry.substr(colon + 1)));
                s.rows[std::stoi(trim(entry.substr(0, colon)))] = c;
            }
            return s;
        }
        // With rows left empty, ids 0 to 54 are all expected to leave the globals untouched.
        default:  // Poker, PAC: no block at all
            s.max_id = 53;
            return s;
    }
}

struct machine_case {
    int mesa;
    const char* name;
    // Whether System_tab sets the caller's reala to 0 on this machine; where false, the value
    // passed in must come back unchanged.
    bool clears_reala;
};

// GoogleTest finds this overload through the argument's namespace and prints the machine name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const machine_case& c, std::ostream* os) { *os << c.name; }

class ScoringSheet : public ::testing::TestWithParam<machine_case> {};

TEST_P(ScoringSheet, EveryHoleRaisesExactlyItsRow) {
    const machine_case mc = GetParam();
    const sheet s = sheet_for(mc.mesa);
    // Every listed id, plus ids that carry no row (0 and one past the last).
    for (int idd = 0; idd <= s.max_id + 1; ++idd) {
        // Fresh globals for each hole keep one landing's counters from reaching the next, so the
        // difference belongs to a single id.
        globals g;
        g.mesa = mc.mesa;
        // Starts at 1 so that a cleared hint (0) can be told from one left alone.
        double reala = 1;
        auto before = snapshot(g);
        System_tab(g, idd, reala);
        auto got = diff(before, snapshot(g));
        auto it = s.rows.find(idd);
        // Both maps are compared whole, so an extra counter fails as surely as a missing one.
        counts want = it == s.rows.end() ? counts{} : it->second;
        EXPECT_EQ(got, want) << mc.name << " hole " << idd << ": got " << describe(got) << "; want "
                             << describe(want);
        // This holds for ids 0 and max_id + 1 too: the hint is cleared, or not, by machine, even
        // where the hole has no row.
        EXPECT_EQ(reala, mc.clears_reala ? 0 : 1)
            << mc.name << " hole " << idd << ": run hint";
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. Machine 12 is not listed because its card board has a test of its own below.
INSTANTIATE_TEST_SUITE_P(
    Machines, ScoringSheet,
    ::testing::Values(machine_case{1, "Monkey", true}, machine_case{2, "Jungle", true},
                      machine_case{3, "777", true}, machine_case{4, "Payaso", true},
                      machine_case{5, "Halloween", true}, machine_case{13, "Misterio", false},
                      machine_case{14, "TimeBalls", false}, machine_case{15, "Dracula", false},
                      machine_case{16, "Metro", false}, machine_case{17, "Poker", false},
                      machine_case{18, "Alien", false}, machine_case{19, "Dinosaurs", false},
                      machine_case{20, "Cute", true}, machine_case{21, "Rock", true},
                      machine_case{22, "PAC", false}, machine_case{23, "Carnaval", true}),
    [](const auto& info) { return std::string(info.param.name); });

// How many holes each line holds, per machine, as the designers count them.
TEST(ScoringTable, LineSizesPerMachine) {
    struct size_case {
        int mesa;
        int max_id;
        std::map<int, int> sizes;
    };
    const std::vector<size_case> cases = {
        {1, 20, {{1, 8}, {2, 7}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 4}, {8, 4}, {9, 4}}},
        {15, 20, {{1, 8}, {2, 7}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 4}, {8, 4}, {9, 4}}},
        {19, 20, {{1, 8}, {2, 7}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 4}, {8, 4}, {9, 4}}},
        {2, 20, {{1, 7}, {2, 6}, {3, 5}, {4, 5}, {5, 5}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}},
        {3, 20, {{1, 7}, {2, 6}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 4}}},
        {16, 20, {{1, 7}, {2, 6}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 4}}},
        {4, 20, {{1, 7}, {2, 6}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 4}, {10, 6}}},
        {5, 20, {{1, 7}, {2, 6}, {3, 6}, {4, 6}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 4},
                 {11, 4}, {12, 4}, {13, 4}, {14, 4}}},
        {20, 26, {{1, 10}, {2, 10}, {3, 10}, {4, 8}, {5, 7}, {6, 6}, {7, 6}, {8, 5}, {9, 5},
                  {10, 5}, {11, 5}, {12, 5}, {13, 6}}},
        {21, 20, {{1, 9}, {2, 9}, {3, 9}, {4, 8}, {9, 6}}},
        {23, 20, {{1, 7}, {2, 6}, {3, 5}, {4, 5}, {5, 4}, {6, 6}}},
        {13, 20, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
        {18, 20, {{1, 4}}},
    };
    for (const auto& c : cases) {
        // Reads the rows through scoring_row without a landing. A line gets an entry when some
        // hole lists it, so an unexpected line, such as 5 on Rock, makes the maps differ.
        std::map<int, int> got;
        for (int idd = 1; idd <= c.max_id; ++idd)
            for (int line : scoring_row(c.mesa, idd).lines) got[line] += 1;
        EXPECT_EQ(got, c.sizes) << "mesa " << c.mesa;
    }
}

// Rock's jackpot sets and the holes that complete them.
TEST(ScoringTable, RockJackpotSetsAndTheirHoles) {
    const std::map<std::string, std::vector<int>> sets = {
        {"Mini", {8, 10, 14}}, {"Minor", {6, 8, 10, 13, 14}},
        {"Mayor", {6, 8, 12, 13, 15}}, {"Grand", {1, 6, 10, 12, 17}}};
    for (const auto& [set, holes] : sets) {
        std::vector<int> got;
        for (int idd = 1; idd <= 20; ++idd)
            for (const auto& l : scoring_row(21, idd).lamps) {
                // The order must match the numbering of l.set, which is used as the index: 0 is
                // Mini and 3 is Grand.
                const char* names[] = {"Mini", "Minor", "Mayor", "Grand"};
                // A hole can carry two lamps of one set: hole 14 has Mini_2 and Mini_4 but is
                // listed once. Comparing with the last entry is enough because the ids are visited
                // in rising order.
                if (set == names[l.set] && (got.empty() || got.back() != idd)) got.push_back(idd);
            }
        EXPECT_EQ(got, holes) << set;
    }
}

// A random bonus applies the row a second time: counters and the light rise again, lamps stay.
TEST(ScoringTable, SecondApplicationForARandomBonus) {
    struct bonus_case {
        int mesa, idd;
        counts want;
    };
    const std::vector<bonus_case> cases = {
        {4, 2, {{"Numinic_2", 2}, {"fruta_2", 2}, {"fruta_4", 2}, {"fruta_10", 2}}},
        {21, 8, {{"Numinic_8", 2}, {"Mini_1", 1}, {"Minor_1", 1}, {"Mayor_1", 1}}},
        {20, 26, {{"Numinic_16", 2}, {"fruta_6", 2}, {"fruta_8", 2}, {"fruta_9", 2}}},
    };
    for (const auto& c : cases) {
        globals g;
        g.mesa = c.mesa;
        double reala = 0;
        auto before = snapshot(g);
        System_tab(g, c.idd, reala);
        System_tab(g, c.idd, reala);
        EXPECT_EQ(diff(before, snapshot(g)), c.want) << "mesa " << c.mesa << " hole " << c.idd;
    }
}

TEST(ScoringTable, WheelStepsAddUp) {
    globals g;
    g.mesa = 23;
    g.aumentador_brutal = 3;  // steps still pending from before
    double reala = 0;
    System_tab(g, 20, reala);
    System_tab(g, 13, reala);
    // 3 pending, plus 16 from hole 20, plus nothing from hole 13, which has no steps: 19. Steps
    // are added to the counter, so a landing does not lose those still waiting.
    EXPECT_EQ(g.aumentador_brutal, 19);
}

TEST(ScoringTable, NumberLayouts) {
    std::map<int, int> standard, cute;
    for (int idd = 1; idd <= 26; ++idd) {
        // layout_number returns 0 for a hole without a number, and such a hole stays out of the
        // map. Running to 26 for both layouts also checks that holes 21 to 26 have no number in
        // the standard one.
        if (int n = layout_number(number_layout::standard, idd)) standard[idd] = n;
        if (int n = layout_number(number_layout::cute, idd)) cute[idd] = n;
    }
    const std::map<int, int> want_standard = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},  {6, 6},
                                              {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}, {16, 12},
                                              {17, 13}, {18, 14}, {19, 15}, {20, 16}};
    const std::map<int, int> want_cute = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                          {7, 7},   {11, 8},  {17, 9},  {19, 10}, {21, 11}, {22, 12},
                                          {23, 13}, {24, 14}, {25, 15}, {26, 16}};
    EXPECT_EQ(standard, want_standard);
    EXPECT_EQ(cute, want_cute);
    // On these machines hole 5 has no number, although the standard layout would give it 5; the
    // machine decides whether a layout applies.
    for (int mesa : {15, 16, 19, 13, 17, 22, 23}) EXPECT_EQ(hole_number(mesa, 5), 0) << mesa;
    EXPECT_EQ(hole_number(18, 16), 12);
    EXPECT_EQ(hole_number(20, 11), 8);
}

// The card board of machine 12: each hole is the Poker table's card of the same id.
TEST(ScoringTable, CardBoardCountsEachCardOnce) {
    struct card_case {
        int idd;
        counts want;
    };
    // A card raises poker_ with its id, palo_ with its rank and color_ with its suit. The ace
    // ranks 14 here, not 1 as in the Poker deck's numero flags, and diamante is 3. Bonus cards
    // each have their own counter, poker_54 to poker_58, and the joker raises poker_59 but no rank
    // or suit. Id 54 is no card, so it must not touch the bonus counter of that number.
    const std::vector<card_case> cases = {
        {1, {{"poker_1", 1}, {"palo_14", 1}, {"color_1", 1}}},                  // pijas_A
        {3, {{"poker_3", 1}, {"palo_4", 1}, {"color_4", 1}}},                   // flor_4: flor is 4 here
        {9, {{"poker_9", 1}, {"palo_8", 1}, {"color_3", 1}, {"poker_54", 1}}},  // diamante_8, bonus
        {33, {{"poker_33", 1}, {"palo_4", 1}, {"color_3", 1}, {"poker_55", 1}}},
        {12, {{"poker_12", 1}, {"palo_7", 1}, {"color_1", 1}, {"poker_56", 1}}},
        {36, {{"poker_36", 1}, {"palo_10", 1}, {"color_1", 1}, {"poker_57", 1}}},
        {15, {{"poker_15", 1}, {"palo_3", 1}, {"color_2", 1}, {"poker_58", 1}}},
        {27, {{"poker_27", 1}, {"poker_59", 1}}},                               // the joker
        {46, {{"poker_46", 1}, {"palo_13", 1}, {"color_1", 1}}},                // pijas_K
        {0, {}},
        {54, {}},
    };
    for (const auto& c : cases) {
        globals g;
        g.mesa = 12;
        double reala = 1;
        auto before = snapshot(g);
        System_tab(g, c.idd, reala);
        EXPECT_EQ(diff(before, snapshot(g)), c.want) << "hole " << c.idd;
        // Unlike the line counters of the other machines, which rise on a second application, a
        // card already counted must leave rank, suit and bonus as they are.
        auto once = snapshot(g);
        System_tab(g, c.idd, reala);  // the same card again counts nothing
        EXPECT_EQ(diff(once, snapshot(g)), counts{}) << "hole " << c.idd << " twice";
        EXPECT_EQ(reala, 1);
    }
}

}  // namespace
