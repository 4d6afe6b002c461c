#pragma once
// A round on one table with the real binary, headless, through the table's buttons and lever as
// a player plays it: a returning player (tutorial seen) on a fresh storage folder with the
// starting balance, a script of taps and pulls, and what the run left behind: the round ends
// the log reports (with their wins), the balance in the save file and the final state.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/binary.h"

namespace test {

struct table_run {
    int status = -1;
    std::vector<double> wins;         // "ADS GAME_ENDING >> ganado=N" in order
    std::optional<double> saved_balance;  // "saldo 1=" of savedata.ini
    nlohmann::json state;
    std::string log;
};

// Taps of the button strip and a full pull of the lever, in room coordinates.
inline std::string tap_bet(long frame) { return std::to_string(frame) + " tap 250 2655\n"; }
inline std::string tap_play(long frame) { return std::to_string(frame) + " tap 520 2655\n"; }
inline std::string pull(long frame) { return std::to_string(frame) + " drag 1120 2000 1120 2400 20\n"; }

inline table_run play_table(const std::filesystem::path& dir, const std::string& room, const std::string& script,
                            int frames, int seed, const std::string& extra = "") {
    namespace fs = std::filesystem;
    fs::remove_all(dir / "D");
    fs::create_directories(dir / "D");
    std::ofstream(dir / "D" / "savedata.ini") << "[save1]\ntutorial_visto=1\n";
    std::ofstream(dir / "script.txt") << script;
    table_run r;
    r.status = run_binary(dir, "--headless --ads none --data-dir D --seed " + std::to_string(seed) + " --room " + room +
                                   " --input script.txt --frames " + std::to_string(frames) + " --state st.json " +
                                   extra);
    r.log = slurp(dir / "err.txt");
    static const std::regex win("ADS GAME_ENDING >> ganado=([0-9.]+) ");
    for (auto it = std::sregex_iterator(r.log.begin(), r.log.end(), win); it != std::sregex_iterator(); ++it)
        r.wins.push_back(std::stod((*it)[1]));
    static const std::regex balance("saldo 1=([-0-9.]+)");
    const std::string save = slurp(dir / "D" / "savedata.ini");
    std::smatch m;
    if (std::regex_search(save, m, balance)) r.saved_balance = std::stod(m[1]);
    r.state = nlohmann::json::parse(slurp(dir / "st.json"), nullptr, false);
    return r;
}

}  // namespace test
