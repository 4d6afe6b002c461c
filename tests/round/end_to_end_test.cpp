// A whole round through the real binary, headless, driven by an input script: enter
// Pinball_Jungle, bet, play, pull and release the lever until the round ends, collect.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "tests/support/binary.h"
#include "tests/support/lever_round.h"

namespace fs = std::filesystem;

namespace {

using test::slurp;

class RoundBinary : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball-round-e2e"};
    fs::path dir = tmp.path;

    void SetUp() override { ASSERT_TRUE(tmp.ok()); }

    // One run with a fresh returning player's save (tutorial already seen) and seed `seed`.
    int run(int seed) {
        const fs::path data = dir / ("data" + std::to_string(seed));
        fs::create_directories(data);
        std::ofstream(data / "savedata.ini") << test::returning_player_save();
        int frames = 0;
        std::ofstream(dir / "script.txt") << test::lever_round_script(30, frames);
        return test::run_binary(dir, "--headless --data-dir '" + data.string() + "' --seed " + std::to_string(seed) +
                                         " --room Pinball_Jungle --input script.txt --frames " +
                                         std::to_string(frames) + " --state state.json");
    }
    fs::path data(int seed) { return dir / ("data" + std::to_string(seed)); }
};

double saved_balance(const std::string& ini) {
    std::smatch m;
    const std::regex key(R"(saldo 1=([-0-9.e+]+))");
    return std::regex_search(ini, m, key) ? std::stod(m[1]) : -1;
}

TEST_F(RoundBinary, JungleRoundBetPlayLeverCollect) {
    // A won round shows the flags on disk; the balls fall as the seed says, so a few seeds are
    // tried until one round is won. Every run must end its round and save a matching balance.
    bool won = false;
    for (int seed = 7; seed < 40 && !won; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(run(seed), 0) << slurp(dir / "err.txt");
        const std::string log = slurp(data(seed) / "game.log");
        const std::regex end_line(R"(ADS GAME_ENDING >> ganado=([0-9.]+) partida=1 cooldown=1 perdidas=[01])");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(log, m, end_line)) << "no round end in the log:\n" << log;
        const double ganado = std::stod(m[1]);

        const auto state = nlohmann::json::parse(slurp(dir / "state.json"));
        const std::string ini = slurp(data(seed) / "savedata.ini");
        EXPECT_EQ(state["room"], "Pinball_Jungle");
        EXPECT_DOUBLE_EQ(state["saldo"].get<double>(), saved_balance(ini));
        EXPECT_TRUE(fs::exists(dir / "end.png"));
        if (!(ganado > 0)) continue;
        // Collected: the win is in the balance, saved by the play button's release.
        EXPECT_EQ(state["ganado"], 0);
        EXPECT_DOUBLE_EQ(state["saldo"].get<double>(), 10000 - 10 + ganado);
        // The flags the round set are on disk: only the round end writes them after start-up.
        int set = 0;
        for (int i = 1; i <= 249; ++i) {
            if (state["respuesta_" + std::to_string(i)] != 1) continue;
            ++set;
            EXPECT_NE(ini.find("global.respuesta[" + std::to_string(i) + "]=1"), std::string::npos) << i;
        }
        // A run of lit numbers pays without a prize flag: then another seed is tried.
        won = set > 0;
    }
    EXPECT_TRUE(won) << "no seed won a round";
}

}  // namespace
