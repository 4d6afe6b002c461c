// Carnaval rounds through the real binary: bet, play, the lever until the round ends (after the
// wheel has turned the last ball's steps), collect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/lever_round.h"

namespace fs = std::filesystem;

namespace {

TEST(CarnavalBinary, RoundsEndAndPay) {
    test::temp_dir tmp{"pinball-carnaval-e2e"};
    ASSERT_TRUE(tmp.ok());
    // The outcomes follow the table's pins and holes: a change of the table may ask for other
    // seeds (tools: the same script by hand, see tests/support/lever_round.h).
    // Without extra balls the countdown ends the round; with both bought the last ball does, once
    // the wheel has turned its steps. Every round ends, once, and the wheel has no step left.
    struct run_case {
        int seed;
        bool extra_balls;
        double won;
    };
    for (const run_case c : {run_case{40, false, 50}, run_case{1, false, 0}, run_case{3, true, 50},
                             run_case{15, true, 250}, run_case{6, true, 0}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.extra_balls ? " with extra balls" : ""));
        const fs::path data = tmp.path / ("data" + std::to_string(c.seed) + (c.extra_balls ? "x" : ""));
        ASSERT_EQ(test::run_lever_round(tmp.path, data, "Pinball_Carnaval", c.seed, 60, c.extra_balls), 0)
            << test::slurp(tmp.path / "err.txt");
        const std::string log = test::slurp(data / "game.log");
        ASSERT_EQ(test::round_end_wins(log), std::vector<double>{c.won}) << log;
        const auto state = nlohmann::json::parse(test::slurp(tmp.path / "state.json"));
        EXPECT_EQ(state["room"], "Pinball_Carnaval");
        EXPECT_EQ(state["aumentador_brutal"], 0);
        EXPECT_GE(state["deboestar"].get<double>(), 1);
        const double staked = c.extra_balls ? 30 : 10;
        EXPECT_EQ(state["saldo"], c.won > 0 ? 10000 - staked + c.won : 10000 - staked - 10);
    }
}

}  // namespace
