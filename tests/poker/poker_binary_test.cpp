// A Poker round through the real binary, headless, driven by an input script: bet, play, pulls of
// the lever until the round ends. The hand is paid: the log shows the payout, the hand text is on
// the screen, the win is in the state file and the hand's prize flags are on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/binary.h"
#include "tests/support/lever_round.h"
#include "tests/support/png.h"

namespace fs = std::filesystem;

namespace {

using test::slurp;

// Bet and play on the Poker table's button strip, then a pull every 150 frames; the picture is
// taken 400 frames after the last pull, when the window has run out and the hand is paid.
std::string poker_round_script(int pulls, int& last_frame) {
    std::ostringstream s;
    s << "150 tap 250 3415\n160 tap 520 3415\n";
    int f = 200;
    for (int i = 0; i < pulls; ++i, f += 150)
        s << f << " press 700 1950\n" << f + 10 << " move 700 2100\n" << f + 20 << " move 700 2200\n"
          << f + 30 << " release 700 2200\n";
    f += 400;
    s << f << " shot end.png\n";
    last_frame = f + 1;
    return s.str();
}

// Red hand text on the dark display over the board: (750, 220) of the room, in a 540 x 1229
// window that shows the 1500 x 3500 room letterboxed.
int red_text_pixels(const test::picture& p) {
    const double scale = std::min(p.w / 1500.0, p.h / 3500.0);
    const double ox = (p.w - 1500 * scale) / 2, oy = (p.h - 3500 * scale) / 2;
    const int cx = static_cast<int>(ox + 750 * scale), cy = static_cast<int>(oy + 220 * scale);
    int n = 0;
    for (int y = cy - 20; y <= cy + 20; ++y)
        for (int x = cx - 200; x <= cx + 200; ++x)
            if (x >= 0 && y >= 0 && x < p.w && y < p.h) {
                const test::pixel q = p.at(x, y);
                n += q.r > 170 && q.g < 80 && q.b < 80 ? 1 : 0;
            }
    return n;
}

TEST(PokerBinary, RoundIsJudgedAndPaid) {
    test::temp_dir tmp{"pinball-poker-e2e"};
    ASSERT_TRUE(tmp.ok());
    const fs::path dir = tmp.path;
    bool won = false;
    for (int seed = 1; seed <= 8 && !won; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const fs::path data = dir / ("data" + std::to_string(seed));
        fs::create_directories(data);
        std::ofstream(data / "savedata.ini") << test::returning_player_save();
        int frames = 0;
        std::ofstream(dir / "script.txt") << poker_round_script(40, frames);
        ASSERT_EQ(test::run_binary(dir, "--headless --ads none --data-dir '" + data.string() + "' --seed " +
                                            std::to_string(seed) + " --room Pinball_Poker --input script.txt --frames " +
                                            std::to_string(frames) + " --state state.json --screenshot end.png"),
                  0)
            << slurp(dir / "err.txt");
        const std::string log = slurp(data / "game.log");
        std::smatch m;
        const std::regex paid(R"(POKER >> Mano pagada: ([A-Z +0-9-]+) ganado=([0-9.]+))");
        ASSERT_TRUE(std::regex_search(log, m, paid)) << "no payout in the log:\n" << log;
        const std::string hand = m[1];
        const double ganado = std::stod(m[2]);
        EXPECT_NE(log.find("ADS GAME_ENDING >> ganado=" + std::string(m[2])), std::string::npos);

        const auto state = nlohmann::json::parse(slurp(dir / "state.json"));
        EXPECT_EQ(state["room"], "Pinball_Poker");
        EXPECT_EQ(state["bolas"], 5);
        EXPECT_DOUBLE_EQ(state["ganado"].get<double>(), ganado);
        EXPECT_EQ(state["incierto"], 0);
        const test::picture pic = test::read_png(dir / "end.png");
        ASSERT_TRUE(pic.ok());
        EXPECT_GT(red_text_pixels(pic), 40) << hand;
        if (!(ganado > 0)) {
            EXPECT_EQ(hand, "CARTA ALTA - X0");
            continue;
        }
        // The flags of the hands held are set and on disk.
        const std::string ini = slurp(data / "savedata.ini");
        int set = 0;
        for (int i = 53; i <= 63; ++i) {
            if (state["respuesta_" + std::to_string(i)] != 1) continue;
            ++set;
            EXPECT_NE(ini.find("global.respuesta[" + std::to_string(i) + "]=1"), std::string::npos) << i;
        }
        EXPECT_GT(set, 0);
        won = true;
    }
    EXPECT_TRUE(won) << "no seed won a hand";
}

}  // namespace
