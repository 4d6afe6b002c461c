#pragma once
// The input script of a whole round through the real binary on a standard table: bet, play, a
// pull of the lever every 150 frames (a pull with no ball in the lane launches nothing; the
// pulls start below the dialogs' box, so that they never touch an offer's buttons), then, once
// the window has run out and the lock-out ended, "No gracias" on a double-win offer if one
// stands and play to collect. A returning player's save goes with it. With `extra_balls` the
// player also presses the extra-ball button between the pulls, which buys a ball whenever the
// window is open (and does nothing otherwise), so the round ends by its last ball rather than
// the countdown; and the free-ball button, which puts a ball stuck for 300 frames back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/binary.h"

namespace test {

// Buttons of the standard tables and the notice's "No gracias", in room coordinates.
inline constexpr const char* bet_button = "250 2655";
inline constexpr const char* play_button = "520 2655";
inline constexpr const char* extra_ball_button = "790 2655";
inline constexpr const char* free_ball_button = "960 2620";
inline constexpr const char* no_gracias = "600 1740";

// The script; `last_frame` is the frame after its last event (the run's length).
inline std::string lever_round_script(int pulls, int& last_frame, bool extra_balls = false) {
    std::ostringstream s;
    s << "150 tap " << bet_button << "\n160 tap " << play_button << "\n";
    int f = 200;
    for (int i = 0; i < pulls; ++i, f += 150) {
        s << f << " press 600 1950\n" << f + 10 << " move 600 2100\n" << f + 20 << " move 600 2250\n"
          << f + 30 << " release 600 2250\n";
        if (extra_balls)
            s << f + 80 << " tap " << extra_ball_button << "\n" << f + 110 << " tap " << free_ball_button << "\n";
    }
    f += 600;  // the window runs out and the lock-out ends
    s << f << " tap " << no_gracias << "\n" << f + 40 << " tap " << play_button << "\n" << f + 60 << " shot end.png\n";
    last_frame = f + 61;
    return s.str();
}

// A returning player with 10,000 coins who has seen the tutorial.
inline const char* returning_player_save() {
    return "[save1]\ntutorial_visto=1\nsaldo 1=10000\n[Usuario]\nName=\"Tester\"\n";
}

// One lever round (buying the extra balls with `extra_balls`) of `room` with `seed` and a fresh returning player's save in `dir`/`data`; the
// binary runs in `dir` and leaves state.json and end.png there. The exit status.
inline int run_lever_round(const std::filesystem::path& dir, const std::filesystem::path& data,
                           const std::string& room, int seed, int pulls, bool extra_balls = false) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "savedata.ini") << returning_player_save();
    int frames = 0;
    std::ofstream(dir / "script.txt") << lever_round_script(pulls, frames, extra_balls);
    return run_binary(dir, "--headless --data-dir '" + data.string() + "' --seed " + std::to_string(seed) +
                               " --room " + room + " --input script.txt --frames " + std::to_string(frames) +
                               " --state state.json");
}

// The wins of the round ends in a log, in order.
inline std::vector<double> round_end_wins(const std::string& log) {
    std::vector<double> v;
    const std::regex end_line(R"(ADS GAME_ENDING >> ganado=([0-9.]+) )");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), end_line); it != std::sregex_iterator(); ++it)
        v.push_back(std::stod((*it)[1]));
    return v;
}

// One lever round as a case of a table's end-to-end test: it must end exactly once with the win
// `won`, which the last press of play collects (after a lost round that press starts the next
// one and stakes again). Gives the state at the end, or null when the run failed.
struct lever_round_case {
    int seed;
    bool extra_balls;
    double won;
};
inline nlohmann::json check_lever_round(const std::filesystem::path& dir, const std::string& room,
                                        const lever_round_case& c) {
    const std::filesystem::path data = dir / ("data" + std::to_string(c.seed) + (c.extra_balls ? "x" : ""));
    const int status = run_lever_round(dir, data, room, c.seed, 60, c.extra_balls);
    EXPECT_EQ(status, 0) << slurp(dir / "err.txt");
    if (status != 0) return nullptr;
    const std::string log = slurp(data / "game.log");
    EXPECT_EQ(round_end_wins(log), std::vector<double>{c.won}) << log;
    const auto state = nlohmann::json::parse(slurp(dir / "state.json"));
    EXPECT_EQ(state["room"], room);
    const double staked = c.extra_balls ? 30 : 10;
    EXPECT_EQ(state["saldo"], c.won > 0 ? 10000 - staked + c.won : 10000 - staked - 10);
    if (c.won > 0) EXPECT_EQ(state["ganado"], 0);
    return state;
}

}  // namespace test
