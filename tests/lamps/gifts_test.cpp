// The round gifts: what each machine may draw, the pre-lit numbers, the gift blink and the gift
// alarm that sets the free line counters 61 frames after the draw, Metro's station pair.
#include <map>
#include <set>

#include "lamps_fixture.h"
#include "machines/metro/logica_metro.h"
#include "tables/regalos.h"

namespace lamps_test {
namespace {

class Gifts : public lamps_fixture {};

// Over many seeded draws every machine draws its free line counters from its own ranges, each
// value of a range comes up, and the machines without free lines draw none.
TEST_F(Gifts, FreeLineRangesPerMachine) {
    struct row {
        int mesa;
        int lo[3], hi[3];  // 0..0: none
    };
    const row rows[] = {
        {1, {0, 0, 0}, {0, 0, 0}},    {2, {1, 0, 0}, {8, 0, 0}},    {3, {1, 1, 1}, {8, 8, 8}},
        {4, {1, 1, 0}, {8, 8, 0}},    {5, {1, 0, 0}, {8, 0, 0}},    {13, {1, 0, 0}, {5, 0, 0}},
        {15, {0, 0, 0}, {0, 0, 0}},   {16, {1, 1, 0}, {8, 8, 0}},   {17, {0, 0, 0}, {0, 0, 0}},
        {18, {0, 0, 0}, {0, 0, 0}},   {19, {0, 0, 0}, {0, 0, 0}},   {20, {1, 6, 11}, {5, 10, 13}},
        {21, {1, 3, 0}, {2, 4, 0}},   {22, {0, 0, 0}, {0, 0, 0}},   {23, {1, 0, 0}, {4, 0, 0}},
    };
    start();
    for (const row& r : rows) {
        g().mesa = r.mesa;
        std::set<int> seen[3];
        for (int i = 0; i < 600; ++i) {
            g().valor_gratis[4] = g().valor_gratis[5] = g().valor_gratis[6] = 77;  // a stale round's draw
            regalos(*game);
            for (int k = 0; k < 3; ++k) seen[k].insert(static_cast<int>(g().valor_gratis[4 + k]));
        }
        for (int k = 0; k < 3; ++k) {
            std::set<int> want;
            for (int v = r.lo[k]; v <= r.hi[k]; ++v) want.insert(v);
            EXPECT_EQ(seen[k], want) << "mesa " << r.mesa << " valor_gratis_" << 4 + k;
        }
    }
}

// A fixed seed gives the same gifts; reseeding at each call still draws from the one generator.
TEST_F(Gifts, SameSeedSameGifts) {
    start(3);
    auto draw = [&](std::uint64_t seed) {
        game->rng.seed(seed);
        std::vector<double> v;
        for (int i = 0; i < 5; ++i) {
            regalos(*game);
            for (int k = 4; k <= 6; ++k) v.push_back(g().valor_gratis[k]);
        }
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST_F(Gifts, PreLitNumbers) {
    start(1);
    struct row {
        double v1, v2;
        std::vector<int> lit;
    };
    const row rows[] = {
        {3, 14, {3, 14}}, {0, 9, {9}}, {0, 0, {}}, {7, 7, {7}}, {16, 1, {1, 16}},
    };
    for (const row& r : rows) {
        for (int k = 1; k <= 20; ++k) g().Numinic[k] = 0;
        g().Numinic[5] = 2;  // a light already standing stays
        g().valor_gratis[1] = r.v1;
        g().valor_gratis[2] = r.v2;
        Regalos_Numeros(*game);
        for (int k = 1; k <= 16; ++k) {
            const bool want = std::count(r.lit.begin(), r.lit.end(), k) > 0;
            EXPECT_EQ(g().Numinic[k], want ? 1 : (k == 5 ? 2 : 0)) << r.v1 << "," << r.v2 << " number " << k;
        }
        EXPECT_EQ(g().yamelaregalaste1, r.v1);
        EXPECT_EQ(g().yamelaregalaste2, r.v2);
    }
    // An assignment, not an addition.
    g().Numinic[5] = 3;
    g().valor_gratis[1] = 5;
    g().valor_gratis[2] = 0;
    Regalos_Numeros(*game);
    EXPECT_EQ(g().Numinic[5], 1);
}

// The free line counters land with the gift alarm, 61 frames after the draw and not before, and
// the blink runs until then.
TEST_F(Gifts, FreeLinesAtFrame61AndNotBefore) {
    enter("Pinball_777");
    frames(2);
    game->rng.seed(5);
    regalos(*game);
    std::set<int> lines;
    for (int k = 4; k <= 6; ++k) lines.insert(static_cast<int>(g().valor_gratis[k]));
    ASSERT_FALSE(lines.count(0));
    // The play button clears the round in the press's frame, after the gifts.
    for (int k = 1; k <= 20; ++k) g().fruta[k] = 0;
    auto lamps = game->each<luz_pinball_v2>();
    ASSERT_FALSE(lamps.empty());
    for (auto* l : lamps) EXPECT_EQ(l->alarm[0], luz_pinball_v2::gift_delay);
    int blinked_on = 0, blinked_off = 0;
    for (int f = 1; f <= 60; ++f) {
        frames(1);
        for (int k = 1; k <= 13; ++k) ASSERT_EQ(g().fruta[k], 0) << "frame " << f << " line " << k;
        for (auto* l : lamps) {
            ASSERT_EQ(l->active, 1);
            (l->visible ? blinked_on : blinked_off)++;
        }
    }
    // Shown or hidden at random, each about half the time.
    const double share = double(blinked_on) / (blinked_on + blinked_off);
    EXPECT_GT(share, 0.45);
    EXPECT_LT(share, 0.55);
    frames(1);  // frame 61
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(g().fruta[k], lines.count(k) ? 1 : 0) << "line " << k;
    // The blink has ended and the lamps show the true state in that very frame.
    for (auto* l : lamps) {
        EXPECT_EQ(l->active, 0);
        const auto want = tables::lamp_shows(*l, tables::general_ladder());
        ASSERT_TRUE(want.has_value());
        EXPECT_EQ(l->visible, *want) << "l " << l->l << " n " << l->n;
    }
}

// Equal free line numbers give a counter of 1; a line a ball already raised is set back to 1.
TEST_F(Gifts, GiftAlarmAssignsNotAdds) {
    start(3);
    auto& l = lamp("l", 1);
    g().valor_gratis[4] = 2;
    g().valor_gratis[5] = 2;
    g().valor_gratis[6] = 5;
    g().fruta[5] = 2;
    l.active = 1;
    l.alarm[0] = 1;
    frames(1);
    EXPECT_EQ(g().fruta[2], 1);
    EXPECT_EQ(g().fruta[5], 1);
    EXPECT_EQ(l.active, 0);
    // Out-of-range values set nothing.
    for (int k = 1; k <= 23; ++k) g().fruta[k] = 0;
    g().valor_gratis[4] = 14;
    g().valor_gratis[5] = 0;
    g().valor_gratis[6] = -1;
    l.alarm[0] = 1;
    frames(1);
    for (int k = 1; k <= 23; ++k) EXPECT_EQ(g().fruta[k], 0) << k;
}

// Rooms without table lamps get no blink and no alarm; the draw still happens.
TEST_F(Gifts, NoLampsNoBlink) {
    enter("Pinball_Poker");
    frames(1);
    EXPECT_EQ(game->count<luz_pinball_v2>(), 0);
    regalos(*game);
    EXPECT_EQ(g().valor_gratis[4], 0);
}

// A lamp with no selector blinks with the others and stays hidden once the alarm has fired.
TEST_F(Gifts, LampWithoutSelectorBlinksThenHides) {
    start(1);
    auto& l = game->create<luz_pinball_v2>(0, 0);
    regalos(*game);
    int shown = 0;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        shown += l.visible ? 1 : 0;
    }
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 50);
    frames(1);
    EXPECT_FALSE(l.visible);
    frames(5);
    EXPECT_FALSE(l.visible);
}

// Metro: the gift alarm marks exactly one of the four station pairs, whatever the number of
// lamps, and arms the route panels' payout check for the next frame.
TEST_F(Gifts, MetroMarksOneStationPair) {
    enter("Pinball_Metro");
    ASSERT_EQ(g().mesa, 16);
    ASSERT_EQ(game->each<logica_metro>().size(), 4u);  // the room's four route panels
    std::map<std::pair<int, int>, int> seen;
    for (int round = 0; round < 200; ++round) {
        for (int k = 1; k <= 20; ++k) g().idmetro[k] = 0;
        regalos(*game);
        frames(luz_pinball_v2::gift_delay);
        // The panels check the routes in the next frame.
        for (engine::instance* p : game->each_named("logica_metro")) ASSERT_EQ(p->alarm[1], 1);
        std::vector<int> marked;
        for (int k = 1; k <= 20; ++k)
            if (g().idmetro[k] == 1) marked.push_back(k);
        ASSERT_EQ(marked.size(), 2u) << "round " << round;
        seen[{marked[0], marked[1]}]++;
    }
    const std::set<std::pair<int, int>> pairs = {{6, 20}, {8, 11}, {12, 19}, {1, 16}};
    EXPECT_EQ(seen.size(), 4u);
    for (auto& [p, n] : seen) {
        EXPECT_TRUE(pairs.count(p)) << p.first << "," << p.second;
        EXPECT_GT(n, 25) << p.first << "," << p.second;
    }
}

TEST_F(Gifts, MetroPairOnlyOnMetro) {
    start(3);
    lamp("l", 1);
    regalos(*game);
    frames(luz_pinball_v2::gift_delay);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(g().idmetro[k], 0);
}

}  // namespace
}  // namespace lamps_test
