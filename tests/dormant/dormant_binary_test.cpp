// Whole rounds on the two dormant rooms through the real binary, headless, driven by input
// scripts: bet, play, pulls of the lever (and the free-ball button) until the round ends, then
// play again to collect. The room sets its machine, the balance and the machine's prize flags are
// on disk, and a picture taken mid-round shows the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/binary.h"
#include "tests/support/lever_round.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using test::slurp;

struct room_case {
    const char* room;
    double mesa;
    int strip_y;          // the button strip's buttons
    int pull_x, pull_y;   // where the pulls start
    std::vector<int> drags;  // how far the pulls go, in turn
    const char* free_ball;  // the free-ball button, tapped after each pull ("" none)
    const char* no_gracias;  // the offer's "No gracias", in the room's coordinates
    int seed;
    double won;           // the one round's win
    int first_flag, last_flag, paid_flag;  // the machine's prize flags and the one the win sets
};

std::string round_script(const room_case& c, int& last_frame) {
    std::ostringstream s;
    s << "150 tap 250 " << c.strip_y << "\n160 tap 520 " << c.strip_y << "\n";
    int f = 200;
    for (int i = 0; i < 60; ++i, f += 150) {
        const std::string x = std::to_string(c.pull_x) + " ";
        const int drag = c.drags[static_cast<std::size_t>(i) % c.drags.size()];
        s << f << " press " << x << c.pull_y << "\n" << f + 10 << " move " << x << c.pull_y + drag / 2 << "\n"
          << f + 20 << " move " << x << c.pull_y + drag << "\n" << f + 30 << " release " << x << c.pull_y + drag << "\n";
        if (*c.free_ball) s << f + 110 << " tap " << c.free_ball << "\n";
        if (i == 3) s << f + 60 << " shot mid.png\n";
    }
    f += 600;
    s << f << " tap " << c.no_gracias << "\n" << f + 40 << " tap 520 " << c.strip_y << "\n";
    last_frame = f + 41;
    return s.str();
}

class DormantRooms : public ::testing::TestWithParam<room_case> {};

TEST_P(DormantRooms, AWholeRoundPaysAndSaves) {
    const room_case c = GetParam();
    test::temp_dir tmp{std::string("dormant_binary_") + c.room};
    ASSERT_TRUE(tmp.ok());
    const fs::path data = tmp.path / "data";
    fs::create_directories(data);
    std::ofstream(data / "savedata.ini") << test::returning_player_save();
    int frames = 0;
    std::ofstream(tmp.path / "script.txt") << round_script(c, frames);
    const int status = test::run_binary(tmp.path, "--headless --data-dir '" + data.string() + "' --seed " +
                                                      std::to_string(c.seed) + " --time 15:40 --room " + c.room +
                                                      " --input script.txt --frames " + std::to_string(frames) +
                                                      " --state state.json");
    ASSERT_EQ(status, 0) << slurp(tmp.path / "err.txt");
    const std::string log = slurp(data / "game.log");
    EXPECT_EQ(test::round_end_wins(log), std::vector<double>{c.won}) << log;
    const auto state = nlohmann::json::parse(slurp(tmp.path / "state.json"));
    EXPECT_EQ(state["room"], c.room);
    EXPECT_EQ(state["mesa"], c.mesa);
    // one bet of 10; a win is collected by the last press, a lost round's press stakes again
    EXPECT_EQ(state["saldo"], c.won > 0 ? 10000 - 10 + c.won : 10000 - 20);
    const std::string ini = slurp(data / "savedata.ini");
    for (int i = c.first_flag; i <= c.last_flag; ++i) {
        const bool set = i == c.paid_flag;
        EXPECT_NE(ini.find("global.respuesta[" + std::to_string(i) + "]=" + (set ? "1" : "0")), std::string::npos)
            << i;
    }
    EXPECT_TRUE(fs::exists(tmp.path / "mid.png"));
}

INSTANTIATE_TEST_SUITE_P(Rooms, DormantRooms,
                         ::testing::Values(
                             // two pairs: 1 x the bet, prize flag 108
                             room_case{"Pinball_Cartas", 12, 3675, 700, 2250, {200, 230, 260, 300}, "960 3640", "850 2405",
                                       6, 10, 99, 108, 108},
                             // line 6 reaches three: 15 x the bet, prize flag 119
                             room_case{"Pinball_Tiempo", 14, 2655, 600, 1950, {200, 230, 260, 300}, "", "600 1740", 2,
                                       150, 114, 123, 119}),
                         [](const auto& info) { return std::string(info.param.room).substr(8); });

}  // namespace
