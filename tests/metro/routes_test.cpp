// The Metro route panels: where each level stands and what it lists under each route set, the
// round set-up, the payout check and the stop marks of the holes, played on the real table.
#include <map>
#include <set>

#include "core/round_end.h"
#include "machines/metro/metro_hints.h"
#include "tests/metro/metro_fixture.h"

namespace {

using metro_test::metro_fixture;

// Route sets 1..3: the stations of each level, and the x of each level's panel.
struct set_row {
    std::map<std::string, std::vector<int>> stations;
    std::map<std::string, double> x;
};
const set_row sets[3] = {
    {{{"facil", {2, 10}}, {"medio", {4, 9, 15}}, {"dificil", {1, 6, 11, 14}}, {"loco", {3, 8, 12, 18, 19}}},
     {{"loco", 420}, {"dificil", 540}, {"facil", 660}, {"medio", 780}}},
    {{{"facil", {5, 12}}, {"medio", {1, 8, 13}}, {"dificil", {2, 7, 11, 16}}, {"loco", {4, 9, 15, 17, 20}}},
     {{"loco", 420}, {"facil", 540}, {"medio", 660}, {"dificil", 780}}},
    {{{"facil", {1, 16}}, {"medio", {6, 12, 18}}, {"dificil", {3, 7, 17, 20}}, {"loco", {5, 9, 11, 14, 19}}},
     {{"facil", 420}, {"medio", 540}, {"loco", 660}, {"dificil", 780}}},
};
const char* const levels[4] = {"facil", "medio", "dificil", "loco"};

class Panels : public metro_fixture {};

// Every panel under every route set: its x after a step and the route it lists and pays.
TEST_F(Panels, PositionsAndStationsOfEverySetAndLevel) {
    const std::map<std::string, const std::vector<std::vector<int>>*> tables = {
        {"facil", &g().metro_facil}, {"medio", &g().metro_medio}, {"dificil", &g().metro_dificil},
        {"loco", &g().metro_loco}};
    const std::map<std::string, double> counts = {{"facil", g().metro_facil_count},
                                                  {"medio", g().metro_medio_count},
                                                  {"dificil", g().metro_dificil_count},
                                                  {"loco", g().metro_loco_count}};
    for (int set = 1; set <= 3; ++set) {
        std::set<int> used;
        for (const char* level : levels) {
            SCOPED_TRACE(std::string(level) + " in set " + std::to_string(set));
            g().estilometro = set;
            panel(level)->alarm[0] = -1;  // no set-up draws over the set
            h->run(1);
            EXPECT_EQ(panel(level)->x, sets[set - 1].x.at(level));
            const auto* route = metro::current_route(*tables.at(level), counts.at(level), set);
            ASSERT_NE(route, nullptr);
            EXPECT_EQ(*route, sets[set - 1].stations.at(level));
            for (int s : *route) EXPECT_TRUE(used.insert(s).second) << "station " << s << " in two routes";
        }
        EXPECT_EQ(used.size(), 14u);
    }
    // A set outside the table keeps the panels where they stand and gives no route.
    const double x = panel("loco")->x;
    g().estilometro = 4;
    h->run(1);
    EXPECT_EQ(panel("loco")->x, x);
    EXPECT_EQ(metro::current_route(g().metro_loco, g().metro_loco_count, 4), nullptr);
    EXPECT_EQ(metro::current_route(g().metro_loco, g().metro_loco_count, 0), nullptr);
}

TEST_F(Panels, RoundSetUpDrawsTheMultipliersAndOneSet) {
    std::set<double> dificil, loco, route_sets;
    for (int round = 0; round < 60; ++round) {
        for (logica_metro* p : h->each<logica_metro>()) p->setup(gm());
        for (logica_metro* p : h->each<logica_metro>()) {
            EXPECT_EQ(p->valor_easy, 2);
            EXPECT_EQ(p->valor_medio, 5);
            dificil.insert(p->valor_dificil);
            loco.insert(p->valor_loco);
        }
        route_sets.insert(g().estilometro);
    }
    EXPECT_EQ(dificil, (std::set<double>{10, 15, 20}));
    EXPECT_EQ(loco, (std::set<double>{30, 40, 50}));
    EXPECT_EQ(route_sets, (std::set<double>{1, 2, 3}));
}

// Seed 27 draws route set 3 and the station pair 1 and 16 at the first round: the whole "facil"
// route, paid in the frame after the gift alarm.
TEST_F(Panels, SeededGiftPairPaysTheFacilRoute) {
    make(27);
    play_round();
    h->run(1);  // the panels' set-up
    ASSERT_EQ(g().estilometro, 3);
    for (logica_metro* p : h->each<logica_metro>()) EXPECT_EQ(p->alarm[0], -1);
    h->run(59);
    EXPECT_TRUE(visited().empty());
    h->run(1);  // the gift alarm
    EXPECT_EQ(visited(), (std::vector<int>{1, 16}));
    EXPECT_EQ(g().idmetro[1], 1);
    EXPECT_EQ(g().ganado, 0);
    for (logica_metro* p : h->each<logica_metro>()) EXPECT_EQ(p->alarm[1], 1);
    h->run(1);  // the payout check
    EXPECT_EQ(g().ganado, 2 * 10);
    EXPECT_TRUE(gm().audio.is_playing("aumento"));
    EXPECT_EQ(g().idmetro[1], 2);
    EXPECT_EQ(g().idmetro[16], 2);
    // Hit again, a paid station is visited again: the route pays a second time.
    land(1);
    EXPECT_EQ(g().idmetro[1], 1);
    h->run(1);
    EXPECT_EQ(g().ganado, 20);
    land(16);
    h->run(1);
    EXPECT_EQ(g().ganado, 40);
    EXPECT_EQ(g().idmetro[1], 2);
    EXPECT_EQ(g().idmetro[16], 2);
}

TEST_F(Panels, SameSeedSameMetroRound) {
    auto round_of = [&](std::uint64_t seed) {
        make(seed);
        play_round();
        h->run(62);
        std::vector<double> v{g().estilometro};
        for (const char* level : levels) {
            v.push_back(panel(level)->valor_dificil);
            v.push_back(panel(level)->valor_loco);
        }
        for (int s : visited()) v.push_back(s);
        return v;
    };
    EXPECT_EQ(round_of(31), round_of(31));
}

// Route set 2 with the pair 20 and 6: "loco" (4, 9, 15, 17, 20) needs four landings. The last
// missing station glows, and the route pays once at the loco panel's own multiplier.
TEST_F(Panels, LocoRouteOfFourLandings) {
    play_round();
    h->run(70);
    g().estilometro = 2;
    for (auto& s : g().idmetro) s = 0;
    g().idmetro[20] = g().idmetro[6] = 1;
    logica_metro* loco = panel("loco");
    loco->valor_loco = 40;
    for (logica_metro* p : h->each<logica_metro>())
        if (p != loco) p->valor_loco = 50;  // only the loco panel's own counts
    const double before = g().ganado;
    for (int s : {4, 9, 15}) {
        land(s);
        h->run(1);
        EXPECT_EQ(g().idmetro[s], 1);
        EXPECT_EQ(g().ganado, before);
        EXPECT_EQ(metro_stop_marked(g(), g().metro_loco, g().metro_loco_count, 17), s == 15);
    }
    // Only station 17 is missing: its hole glows, turning 2 degrees a frame.
    EXPECT_TRUE(metro_stop_marked(g(), g().metro_loco, g().metro_loco_count, 17));
    for (int s = 1; s <= 20; ++s)
        if (s != 17) EXPECT_FALSE(metro_stop_marked(g(), g().metro_loco, g().metro_loco_count, s)) << s;
    const double a = hole(17)->rot_feik;
    h->run(3);
    EXPECT_EQ(hole(17)->rot_feik, a + 6);
    land(17);
    EXPECT_EQ(g().ganado, before);
    h->run(1);
    EXPECT_EQ(g().ganado, before + 40 * 10);
    for (int s : {4, 9, 15, 17, 20}) EXPECT_EQ(g().idmetro[s], 2) << s;
    // The next check pays nothing more.
    land(2);
    h->run(1);
    EXPECT_EQ(g().ganado, before + 400);
}

TEST_F(Panels, AStationOfNoRoutePaysNothing) {
    play_round();
    h->run(70);
    g().estilometro = 1;
    for (auto& s : g().idmetro) s = 0;
    const double before = g().ganado;
    land(5);
    h->run(1);
    EXPECT_EQ(g().idmetro[5], 1);
    EXPECT_EQ(g().ganado, before);
}

// The last ball completes the loco route: its win is in before the round end adds the lines,
// and after the round end every station is 0.
TEST_F(Panels, LastBallPaysItsRouteBeforeTheRoundEnds) {
    play_round();
    h->run(70);
    g().estilometro = 1;
    for (auto& s : g().idmetro) s = 0;
    for (int s : {3, 8, 12, 18}) g().idmetro[static_cast<std::size_t>(s)] = 1;
    const double loco = panel("loco")->valor_loco;
    const double before = g().ganado;
    g().bolas = 6;
    land(19);
    EXPECT_EQ(g().game_final, 0);
    h->run(1);
    EXPECT_EQ(g().ganado, before + loco * 10);
    EXPECT_EQ(g().game_final, 0);
    ASSERT_TRUE(h->run_until([&] { return g().game_final == 1; }, 20));
    EXPECT_GE(g().ganado, before + loco * 10);
    EXPECT_TRUE(visited().empty());
}

TEST_F(Panels, UnvisitedStationsWhiteVisitedYellow) {
    // Drawn text is the canvas's business; the colour rule is the station state's: 0 white, 1
    // and 2 yellow. A recording canvas reads it.
    struct recorder : engine::null_canvas {
        std::map<std::string, int> colours;
        void text(double, double, std::string_view s, double, double, double, int color, double) override {
            colours[std::string(s)] = color;
        }
    } rec;
    g().estilometro = 1;
    for (auto& s : g().idmetro) s = 0;
    g().idmetro[3] = 1;
    g().idmetro[8] = 2;
    logica_metro* loco = panel("loco");
    loco->valor_loco = 40;
    loco->on_draw(rec);
    EXPECT_EQ(rec.colours.at("40"), engine::c_lime);
    EXPECT_EQ(rec.colours.at("3"), engine::c_yellow);
    EXPECT_EQ(rec.colours.at("8"), engine::c_yellow);
    EXPECT_EQ(rec.colours.at("12"), engine::c_white);
    EXPECT_EQ(rec.colours.size(), 6u);  // the multiplier and five stations, nothing of another level
}

}  // namespace
