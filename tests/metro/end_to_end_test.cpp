// Metro rounds through the real binary: bet, play, the lever until the round ends, collect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/lever_round.h"

namespace fs = std::filesystem;

namespace {

TEST(MetroBinary, RoundsEndPayAndRepeatWithTheirSeed) {
    test::temp_dir tmp{"pinball-metro-e2e"};
    ASSERT_TRUE(tmp.ok());
    // The outcomes follow the table's pins and holes: a change of the table may ask for other
    // seeds (tools: the same script by hand, see tests/support/lever_round.h).
    // Seed 27 gives route set 3 and the station pair 1/16, which the "facil" route pays (2 x 10).
    // Without extra balls the countdown ends the round, with both bought the last ball does (15
    // frames after it settles). Every round ends, once.
    struct run_case {
        int seed;
        bool extra_balls;
        double won;
    };
    for (const run_case c : {run_case{27, false, 20}, run_case{31, false, 80}, run_case{7, false, 0},
                             run_case{27, true, 20}, run_case{15, true, 500}, run_case{2, true, 0}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.extra_balls ? " with extra balls" : ""));
        const fs::path data = tmp.path / ("data" + std::to_string(c.seed) + (c.extra_balls ? "x" : ""));
        ASSERT_EQ(test::run_lever_round(tmp.path, data, "Pinball_Metro", c.seed, 60, c.extra_balls), 0)
            << test::slurp(tmp.path / "err.txt");
        const std::string log = test::slurp(data / "game.log");
        ASSERT_EQ(test::round_end_wins(log), std::vector<double>{c.won}) << log;
        const auto state = nlohmann::json::parse(test::slurp(tmp.path / "state.json"));
        EXPECT_EQ(state["room"], "Pinball_Metro");
        const double staked = c.extra_balls ? 30 : 10;
        if (c.won > 0) {
            // Collected by the last press of play.
            EXPECT_EQ(state["ganado"], 0);
            EXPECT_EQ(state["saldo"], 10000 - staked + c.won);
        } else {
            EXPECT_EQ(state["saldo"], 10000 - staked - 10);  // the last press started the next round
        }
        if (c.won > 0)
            for (int s = 1; s <= 20; ++s) EXPECT_EQ(state["idmetro_" + std::to_string(s)], 0) << s;
    }
    // The same seed plays the same round: the round start's re-seed comes from the one generator.
    const fs::path again = tmp.path / "again";
    ASSERT_EQ(test::run_lever_round(tmp.path, again, "Pinball_Metro", 31, 60), 0);
    EXPECT_EQ(test::round_end_wins(test::slurp(again / "game.log")), std::vector<double>{80});
}

}  // namespace
