// Whole cycles through the real rooms, by taps on the board's own buttons: bets or a repeat
// start, the run, the payout, the collect; the balance, pots, strawberries, prize flags and the
// backup on disk after each.
#include <set>

#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

class FruitCycles : public fruit_fixture, public ::testing::WithParamInterface<int> {
protected:
    // Bets by hand: (fruit, taps).
    void place(const std::vector<std::pair<int, int>>& bets) {
        for (auto [f, n] : bets)
            for (int k = 0; k < n; ++k) tap(bet_button(f));
    }
    double saved_in(const char* file, const std::string& key) {
        return test::saved_real(gm().ini, "save1", key, -1, file);
    }
};

TEST_P(FruitCycles, BetRunPayCollect) {
    const int mesa = GetParam();
    enter(mesa, 2024);
    g().saldo = 100000;
    g().moned = 2;
    int wins = 0, losses = 0, repeats = 0;
    std::set<double> codes;
    for (int cycle = 0; cycle < 24; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        const double before = g().saldo, pot1 = g().fk_bonus_1, pot2 = g().fk_bonus_2;
        const bool repeat = cycle % 3 == 2 && fruit::units_in_memory(g()) > 0;
        double charged = 0;
        if (repeat) {
            charged = fruit::units_in_memory(g());
            int fruits = 0;
            for (int f = 1; f <= 9; ++f) fruits += g().apuestaback[f] > 0 ? 1 : 0;
            tap(go());
            EXPECT_EQ(g().saldo, before - charged * g().moned);
            EXPECT_EQ(g().fk_bonus_1, pot1 + fruits);
            EXPECT_EQ(g().fk_bonus_2, pot2 + fruits);
            ++repeats;
        } else {
            place({{9, 3}, {1, 2}, {8, 1}, {6, 1}, {cycle % 9 + 1, 1}});
            charged = fruit::bets_on_board(g());
            EXPECT_EQ(g().saldo, before - charged * g().moned);
            tap(go());
            EXPECT_EQ(g().saldo, before - charged * g().moned) << "hand bets are not charged again";
        }
        ASSERT_EQ(h->count<obj_luzcuad>(), 1);
        ASSERT_TRUE(run_to_rest());
        const obj_luzfinal* stop = h->first<obj_luzfinal>();
        if (stop) {
            codes.insert(stop->premio);
            const fruit::pay p = fruit::pay_of(mesa, stop->premio, stop->menor != 0, g().mt1, g().mt2);
            if (p.multiplier > 0)
                EXPECT_EQ(g().ganado, g().frutapuesta[fruit::fruit_of(stop->premio)] * p.multiplier * g().moned);
            if (p.flag) EXPECT_EQ(saved_flag(p.flag), 1) << "flag " << p.flag;
        }
        for (int i = 153; i <= 176; ++i) EXPECT_EQ(saved_flag(i), g().respuesta[i]) << "flag " << i;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(saved("fresareal_" + std::to_string(k), 0), g().fresareal[k]);
        const double win = g().ganado;
        const double mid = g().saldo;
        if (win > 0) {
            ++wins;
            tap(go());  // collect
            EXPECT_EQ(g().saldo, mid + win);
            EXPECT_EQ(g().ganado, 0);
            EXPECT_EQ(fruit::bets_on_board(g()), 0);
        } else if (fruit::bets_on_board(g()) == 0) {
            ++losses;  // a stop without a win ended the cycle
        }
        // A bonus run that won nothing keeps its bets: the next release starts again with them.
        for (int guard = 0; guard < 20 && (g().ganado > 0 || fruit::bets_on_board(g()) > 0); ++guard) {
            tap(go());
            ASSERT_TRUE(run_to_rest());
        }
        // The balance and the pots on disk and in the backup, as the last release saved them.
        EXPECT_EQ(saved("saldo 1"), g().saldo);
        EXPECT_EQ(saved("fk_bonus_1"), g().fk_bonus_1);
        EXPECT_EQ(saved("fk_bonus_2"), g().fk_bonus_2);
        EXPECT_EQ(saved_in("savedata.bak", "saldo 1"), g().saldo);
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(repeats, 0);
    EXPECT_GE(codes.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Machines, FruitCycles, ::testing::Values(fruit::low, fruit::high));

}  // namespace
}  // namespace fruit_test
