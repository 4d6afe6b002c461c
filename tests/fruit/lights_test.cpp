// The running lights: the stop on the drawn target, the move count, the speed schedule, and the
// draw tables read against the cell layout.
#include <map>
#include <set>

#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

int cell_at(double x, double y) {
    for (int c = 1; c <= fruit::cells; ++c) {
        const fruit::point p = fruit::cell_point(c);
        if (p.x == x && p.y == y) return c;
    }
    return 0;
}

// Many runs on each machine with the generator seeded: the light stops on its drawn cell after
// the moves to its first arrival plus 24 for every lap it was to make.
TEST_F(fruit_fixture, StopsOnTheDrawnCellAfterFirstArrivalPlusLaps) {
    for (int mesa : {fruit::low, fruit::high}) {
        enter(mesa, 99);
        std::map<int, int> laps_seen;
        for (int run = 0; run < 40; ++run) {
            SCOPED_TRACE(testing::Message() << "machine " << mesa << " run " << run);
            const int start = cell_at(g().xin, g().yin);
            ASSERT_NE(start, 0);
            const double apostado = g().apuesta_apostado;
            auto& l = gm().create<obj_luzcuad>(g().xin, g().yin);
            const int target = static_cast<int>(l.casilla);
            const int laps = static_cast<int>(l.totalvueltas);
            const fruit::cell_prize& prize = fruit::prize_of(mesa, target);
            EXPECT_EQ(l.premio, prize.code);
            EXPECT_EQ(l.menor, prize.small ? 1 : 0);
            if (prize.strawberry > 0) EXPECT_EQ(g().ojitofresa[prize.strawberry], prize.strawberry);
            laps_seen[laps] += 1;
            double moves = 0;
            obj_luzcuad* p = &l;
            for (int f = 0; f < 2000 && h->first<obj_luzcuad>(); ++f) {
                moves = p->moves;
                h->run(1);
            }
            moves += 1;  // the stopping move
            ASSERT_FALSE(h->first<obj_luzcuad>());
            obj_luzfinal* stop = h->first<obj_luzfinal>();
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(cell_at(stop->x, stop->y), target);
            const int first_arrival = (target - start + fruit::cells - 1) % fruit::cells + 1;
            EXPECT_EQ(moves, first_arrival + 24 * laps);
            EXPECT_EQ(g().apuesta_apostado, 2 + std::fmod(apostado - 2 + moves, 4));
            h->run(2);  // the payment moves the start cell here
            for (obj_luzregalo* b : h->each<obj_luzregalo>()) b->destroy();
            for (obj_luzfinalpremio* b : h->each<obj_luzfinalpremio>()) b->destroy();
            g().ganado = 0;
        }
        EXPECT_EQ(laps_seen.size(), 3u) << "laps 3, 4 and 5 all drawn";
        EXPECT_EQ(laps_seen.begin()->first, 3);
    }
}

// The frames between moves: 11 to the first, then 10, 9 ... 3, then 2; after k moves of the
// slow-down the speed value is 1 + 0.02 k (k - 1), up to 10.
TEST_F(fruit_fixture, SpeedSchedule) {
    auto& l = gm().create<obj_luzcuad>(fruit::first_x, fruit::first_y);
    std::vector<int> gaps;
    std::vector<double> slow;
    int since = 0;
    double last = 0;
    obj_luzcuad* p = &l;
    while (h->first<obj_luzcuad>()) {
        h->run(1);
        ++since;
        if (!h->first<obj_luzcuad>()) break;
        if (p->moves != last) {
            last = p->moves;
            gaps.push_back(since);
            since = 0;
            if (p->stop == 1) slow.push_back(p->mspeed);
        }
    }
    const std::vector<int> first = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2, 2};
    ASSERT_GE(gaps.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(gaps[i], first[i]) << "move " << i + 1;
    // slow[0] is the move of the pass that begins the slow-down; slow[k] comes k moves later.
    ASSERT_EQ(slow.size(), 24u) << "a lap of 24 moves after the pass, the stop not counted";
    for (std::size_t k = 0; k < slow.size(); ++k) {
        const double formula = 1 + 0.02 * static_cast<double>(k) * (static_cast<double>(k) - 1);
        EXPECT_NEAR(slow[k], k <= 22 ? formula : 10.24, 1e-9) << "slow-down move " << k;
    }
    EXPECT_NEAR(slow.back(), 10.24, 1e-9);
}

// The draw tables as a table of bands with the code each band pays, read against the cells'
// own prizes: every cell is in exactly one band, and each band's cells carry its code.
TEST(FruitDraws, BandsAgreeWithTheCellLayout) {
    struct row {
        int mesa, lo, hi;
        std::set<double> codes;
    };
    const std::vector<row> rows = {
        {101, 0, 40, {9}},   {101, 41, 55, {1}},  {101, 56, 70, {8}},  {101, 71, 85, {6}}, {101, 86, 90, {7}},
        {101, 91, 92, {2}},  {101, 93, 94, {3}},  {101, 95, 96, {4}},  {101, 97, 98, {10}},
        {101, 99, 100, {5, 5.5}},
        {102, 0, 40, {5, 2, 7, 4, 6, 3}}, {102, 41, 55, {1}}, {102, 56, 75, {2}}, {102, 76, 89, {3}},
        {102, 90, 93, {4}}, {102, 94, 94, {5}}, {102, 95, 95, {6}}, {102, 96, 96, {7}}, {102, 97, 97, {9}},
        {102, 98, 98, {8}}, {102, 99, 99, {11}}, {102, 100, 100, {10}},
    };
    for (int mesa : {101, 102}) {
        std::map<int, int> band_of_cell;
        std::size_t n = 0;
        for (const fruit::band& b : fruit::draw_table(mesa)) {
            const row* r = nullptr;
            for (const row& x : rows)
                if (x.mesa == mesa && x.lo == b.lo && x.hi == b.hi) r = &x;
            ASSERT_NE(r, nullptr) << mesa << " band " << b.lo << ".." << b.hi;
            ++n;
            std::set<double> codes;
            for (int c : b.cells) {
                band_of_cell[c] += 1;
                const fruit::cell_prize& p = fruit::prize_of(mesa, c);
                codes.insert(p.code);
                // The band of small cells holds the small cells and nothing else.
                EXPECT_EQ(p.small, mesa == 102 && b.lo == 0) << mesa << " cell " << c;
                EXPECT_EQ(p.strawberry > 0, mesa == 102 && b.lo == 100) << mesa << " cell " << c;
            }
            EXPECT_EQ(codes, r->codes) << mesa << " band " << b.lo;
        }
        EXPECT_EQ(n, mesa == 101 ? 10u : 12u);
        EXPECT_EQ(band_of_cell.size(), 24u);
        for (auto [cell, times] : band_of_cell) EXPECT_EQ(times, 1) << mesa << " cell " << cell;
    }
    // The strawberries of the strawberry cells, in the order of the cells.
    const int cells[5] = {3, 7, 13, 19, 23}, berries[5] = {4, 5, 3, 1, 2};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(fruit::prize_of(102, cells[k]).strawberry, berries[k]);
}

// Every bonus draw (0..90, every pick): no pot, no special, no strawberry, no bonus lights;
// on 101 only the codes 9, 1, 8, 6, 7 (7 with 5 chances in 91); on 102 the small cells and the
// codes 1 to 4 (4 with 1 chance in 91).
TEST(FruitDraws, BonusDrawsStayInTheLowBands) {
    for (int mesa : {101, 102}) {
        std::map<double, double> chance;
        for (int v = 0; v <= fruit::bonus_draw_max; ++v) {
            const fruit::band* b = nullptr;
            for (const fruit::band& x : fruit::draw_table(mesa))
                if (v >= x.lo && v <= x.hi) b = &x;
            ASSERT_NE(b, nullptr);
            for (std::size_t k = 0; k < b->cells.size(); ++k) {
                const fruit::draw_result d = fruit::draw_at(mesa, v, static_cast<int>(k));
                EXPECT_EQ(d.prize.strawberry, 0);
                if (mesa == 101) {
                    EXPECT_TRUE(std::set<double>({9, 1, 8, 6, 7}).count(d.prize.code)) << v;
                } else {
                    EXPECT_TRUE(d.prize.small || (d.prize.code >= 1 && d.prize.code <= 4)) << v;
                    if (!d.prize.small) chance[d.prize.code] += 1.0 / static_cast<double>(b->cells.size());
                }
                if (mesa == 101) chance[d.prize.code] += 1.0 / static_cast<double>(b->cells.size());
            }
        }
        if (mesa == 101) EXPECT_NEAR(chance[7], 5, 1e-9);
        if (mesa == 102) EXPECT_NEAR(chance[4], 1, 1e-9);
    }
}

TEST_F(fruit_fixture, MultiplierLightsMoveTogether) {
    gm().create<obj_luzcuad>(fruit::first_x, fruit::first_y);
    auto lights = h->each<obj_luzrect>();
    ASSERT_EQ(lights.size(), 2u);
    std::set<std::pair<double, double>> seen;
    for (int f = 0; f < 400 && h->first<obj_luzcuad>(); ++f) {
        h->run(1);
        const obj_luzcuad* l = h->first<obj_luzcuad>();
        if (l && l->moves > 0) {
            EXPECT_EQ(lights[0]->pos, lights[1]->pos);
            seen.insert({g().mt1, g().mt2});
        }
    }
    EXPECT_EQ(seen, (std::set<std::pair<double, double>>{{40, 20}, {30, 15}, {20, 10}}));
}

}  // namespace
}  // namespace fruit_test
