// Metro rounds through the real binary: bet, play, the lever until the round ends, collect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/lever_round.h"

namespace fs = std::filesystem;

namespace {

TEST(MetroBinary, RoundsEndPayAndRepeatWithTheirSeed) {
    test::temp_dir tmp{"pinball-metro-e2e"};
    ASSERT_TRUE(tmp.ok());
    // Seed 27 gives route set 3 and the station pair 1/16, which the "facil" route pays (2 x 10);
    // seed 31 pays 80; seed 7 loses. Every round ends, once.
    struct run_case {
        int seed;
        double won;
    };
    for (const run_case c : {run_case{27, 20}, run_case{31, 80}, run_case{7, 0}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const fs::path data = tmp.path / ("data" + std::to_string(c.seed));
        ASSERT_EQ(test::run_lever_round(tmp.path, data, "Pinball_Metro", c.seed, 45), 0)
            << test::slurp(tmp.path / "err.txt");
        const std::string log = test::slurp(data / "game.log");
        ASSERT_EQ(test::round_end_wins(log), std::vector<double>{c.won}) << log;
        const auto state = nlohmann::json::parse(test::slurp(tmp.path / "state.json"));
        EXPECT_EQ(state["room"], "Pinball_Metro");
        if (c.won > 0) {
            // Collected by the last press of play.
            EXPECT_EQ(state["ganado"], 0);
            EXPECT_EQ(state["saldo"], 10000 - 10 + c.won);
        } else {
            EXPECT_EQ(state["saldo"], 10000 - 20);  // the last press started the next round
        }
        if (c.won > 0)
            for (int s = 1; s <= 20; ++s) EXPECT_EQ(state["idmetro_" + std::to_string(s)], 0) << s;
    }
    // The same seed plays the same round: the round start's re-seed comes from the one generator.
    const fs::path again = tmp.path / "again";
    ASSERT_EQ(test::run_lever_round(tmp.path, again, "Pinball_Metro", 31, 45), 0);
    EXPECT_EQ(test::round_end_wins(test::slurp(again / "game.log")), std::vector<double>{80});
}

}  // namespace
