#pragma once
// The command line. Every flag also reads from an environment variable PINBALL_<NAME>
// (--data-dir is PINBALL_DATA_DIR); a flag given on the command line wins over its variable.
// An unknown flag or a malformed value is an error (exit status 2) naming it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"

namespace app {

struct date_value {
    int year = 0, month = 0, day = 0;
};
struct time_value {
    int hour = 0, minute = 0;
};

struct options {
    std::string data_dir;      // "" : the device's own storage folder
    std::string server;        // "" : the game's default server address
    std::optional<std::uint64_t> seed;
    std::optional<date_value> date;
    std::optional<time_value> time;
    engine::ads_mode ads = engine::ads_mode::fill;
    bool headless = false;
    std::optional<int> frames;
    std::string input;         // input script
    std::string screenshot;    // after the last frame
    std::string room;          // go there once start-up has run
    std::string state;         // JSON dump of the globals at exit
    std::string log;           // "" : game.log in the storage folder
    int window_w = 540, window_h = 1229;
    bool fullscreen = false;
    bool mute = false;
    bool offline = false;      // the network test answers "no connection"
    std::string store_url, review_url, social_url_1, social_url_2, group_url;  // "" : defaults
    bool help = false;
};

struct parse_result {
    options opts;
    int exit_code = 0;     // 0 to run; 2 for a usage error
    std::string error;     // the message for standard error
};

// Reads an environment variable; nullopt when unset.
using env_lookup = std::function<std::optional<std::string>(const std::string&)>;
env_lookup process_env();

// Parses argv (argv[0] is the program) over the environment's PINBALL_* values.
parse_result parse_options(const std::vector<std::string>& args, const env_lookup& env);
parse_result parse_options(int argc, char** argv);

// The --help text: every flag, its variable and what it does.
std::string help_text();

// Value parsers shared with the input scripts and tests; false for a malformed text.
bool parse_date(const std::string& s, date_value& out);
bool parse_time(const std::string& s, time_value& out);
bool parse_window(const std::string& s, int& w, int& h);

}  // namespace app
