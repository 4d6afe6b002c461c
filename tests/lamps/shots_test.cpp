// Every table with lamps in the middle of a round, with lit lines, lit and pre-lit numbers, as
// PNG under the build folder (lamp_shots/), so the pictures can be looked at. The test checks
// that the lamps it shows are the lit ones, and that the picture shows each lamp lit since the
// round's start where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "tables/luz_pinball_v2.h"
#include "tables/numero_detect.h"
#include "tables/regalos.h"
#include "tests/support/harness.h"
#include "tests/support/png.h"
#include "tests/support/temp_dir.h"

#ifndef PINBALL_BUILD_DIR
#define PINBALL_BUILD_DIR "."
#endif

namespace lamps_test {
namespace {

struct round_state {
    const char* room;
    std::vector<std::pair<int, double>> lines;  // fruta_k
    std::vector<int> balls;                     // numbers taken by balls
    int gift1, gift2;                           // the round's pre-lit numbers
    std::vector<std::pair<const char*, int>> jackpots;
};

class Shots : public ::testing::TestWithParam<round_state> {};

TEST_P(Shots, MidRound) {
    const round_state& s = GetParam();
    test::harness h;
    h.start();
    h.g().tutorial_visto = 1;  // no first-visit tutorial over the table
    h.goto_room(s.room);
    h.run(90);  // past the room's fade-in
    const test::temp_dir tmp{"lamp_shot"};
    const std::string unlit = (tmp.path / "unlit.png").string();
    ASSERT_TRUE(h.screenshot(unlit));
    std::set<const engine::instance*> shown_before;
    for (auto* l : h.each<luz_pinball_v2>())
        if (l->visible) shown_before.insert(l);
    for (auto* l : h.each<numero_detect>())
        if (l->visible) shown_before.insert(l);
    auto& g = h.g();
    for (auto [k, v] : s.lines) g.fruta[k] = v;
    for (int n : s.balls) g.Numinic[n] += 1;
    g.valor_gratis[1] = s.gift1;
    g.valor_gratis[2] = s.gift2;
    Regalos_Numeros(h.game());
    for (auto [family, k] : s.jackpots) {
        const std::string f = family;
        if (f == "Mini")
            g.Mini[k] = 1;
        else
            (f == "Minor" ? g.Minor : f == "Mayor" ? g.Mayor : g.Grand)[k] = 1;
    }
    h.run(1);
    int lit = 0;
    std::vector<std::pair<int, int>> newly_lit;
    // The round's pre-lit numbers blink; the test looks at the steady lamps.
    auto blinks = [&](engine::instance* l) {
        const double n = l->get_field(l->is<numero_detect>() ? "nim" : "n").value_or(0);
        return n != 0 && (n == s.gift1 || n == s.gift2) && std::count(s.balls.begin(), s.balls.end(), n) == 0;
    };
    auto note = [&](engine::instance* l) {
        lit += l->visible;
        if (!l->visible || shown_before.count(l) || blinks(l)) return;
        newly_lit.push_back(test::drawn_centre(*l));
    };
    for (auto* l : h.each<luz_pinball_v2>()) note(l);
    for (auto* l : h.each<numero_detect>()) note(l);
    EXPECT_GT(lit, 5);
    EXPECT_FALSE(newly_lit.empty());
    const std::filesystem::path dir = std::filesystem::path(PINBALL_BUILD_DIR) / "lamp_shots";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (std::string(s.room) + ".png")).string();
    ASSERT_TRUE(h.screenshot(path));
    test::expect_changed(test::read_png(unlit), test::read_png(path), newly_lit, std::string(s.room) + ": a lit lamp", 12);
}

const round_state rounds[] = {
    {"Pinball_Monkey", {{1, 4}, {2, 2}, {3, 3}, {5, 1}, {9, 2}}, {3, 7, 12}, 5, 14, {}},
    {"Pinball_Jungle", {{1, 3}, {4, 4}, {6, 1}, {8, 2}}, {1, 2, 9}, 10, 0, {}},
    {"Pinball_777", {{1, 5}, {2, 3}, {4, 1}, {7, 2}, {9, 4}}, {2, 8, 11, 16}, 6, 15, {}},
    {"Pinball_Payaso", {{1, 2}, {3, 5}, {6, 1}, {10, 4}}, {4, 9}, 1, 13, {}},
    {"Pinball_Halloween", {{1, 3}, {2, 5}, {5, 1}, {9, 2}, {11, 4}, {12, 1}, {14, 2}}, {}, 0, 0, {}},
    {"Pinball_Misterio", {{1, 4}, {2, 1}, {4, 2}}, {}, 0, 0, {}},
    {"Pinball_Dracula", {{1, 2}, {3, 5}, {5, 1}, {8, 3}, {9, 3}}, {}, 0, 0, {}},
    {"Pinball_Metro", {{2, 4}, {4, 1}, {6, 5}, {9, 2}}, {}, 0, 0, {}},
    {"Pinball_Alien", {{1, 2}, {11, 4}}, {1, 2, 4, 5, 9}, 3, 12, {}},
    {"Pinball_Dinosaurs", {{1, 5}, {2, 2}, {7, 3}, {9, 4}}, {}, 0, 0, {}},
    {"Pinball_Cute", {{1, 5}, {2, 3}, {5, 1}, {8, 4}, {11, 2}, {13, 3}}, {2, 7, 11}, 9, 16, {}},
    {"Pinball_Rock", {{1, 8}, {2, 3}, {4, 5}, {9, 2}}, {5, 6, 13}, 8, 2,
     {{"Mini", 1}, {"Mini", 3}, {"Minor", 2}, {"Mayor", 5}, {"Grand", 1}, {"Grand", 4}}},
    {"Pinball_Carnaval", {{1, 5}, {2, 2}, {4, 3}, {6, 4}, {7, 1}, {10, 1}, {16, 1}, {19, 1}, {23, 1}}, {}, 0, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Tables, Shots, ::testing::ValuesIn(rounds),
                         [](const ::testing::TestParamInfo<round_state>& i) {
                             return std::string(i.param.room).substr(8);
                         });

}  // namespace
}  // namespace lamps_test
