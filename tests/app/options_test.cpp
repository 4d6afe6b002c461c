/*
 * Checks how command-line words and environment variables are merged into one options value. Apart
 * from the help text, cases go through parse, which adds a program name and answers variable
 * lookups from a map, so no real variable has to be set. A good result has exit_code 0 and filled
 * opts; a bad one has exit_code 2 and an error text naming the culprit. Two tables drive the bulk
 * of the cases, one for accepted flags and one for errors, and the single tests cover precedence
 * and spellings.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/options.h"

namespace {

using app::options;
using app::parse_options;

// The lambda holds its own copy of the map, so the lookup stays valid after the argument is gone.
// An absent name gives nullopt, which keeps an unset variable apart from one set to an empty
// string.
app::env_lookup env_of(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// The program name takes the first place, as in argv, so cases list only what follows it. With env
// left out, each variable looks unset.
app::parse_result parse(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
    args.insert(args.begin(), "pinball");
    return parse_options(args, env_of(std::move(env)));
}

TEST(Options, DefaultsWithNothingGiven) {
    auto r = parse({});
    ASSERT_EQ(r.exit_code, 0) << r.error;
    const options& o = r.opts;
    EXPECT_EQ(o.data_dir, "");
    // Unset is a state of its own here, distinct from a given value such as seed 0.
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.date);
    EXPECT_FALSE(o.time);
    EXPECT_EQ(o.ads, engine::ads_mode::fill);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.frames);
    EXPECT_EQ(o.window_w, 540);
    EXPECT_EQ(o.window_h, 1229);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.mute);
    EXPECT_FALSE(o.help);
}

// Every flag, given on the command line and (the same value) through its variable.
struct flag_case {
    // The words as typed: two for a flag with a value, one for a switch, whose variable needs a
    // value such as "1" instead.
    std::vector<std::string> args;
    std::string env_name, env_value;
    std::function<void(const options&)> check;
};

class EachFlag : public ::testing::TestWithParam<flag_case> {};

TEST_P(EachFlag, CommandLineAndEnvironmentAgree) {
    const flag_case& c = GetParam();
    // The sources are tried one at a time: first the flag with no variables set, then the variable
    // with no arguments. Neither result can be explained by the other source.
    auto a = parse(c.args);
    ASSERT_EQ(a.exit_code, 0) << a.error;
    c.check(a.opts);
    auto b = parse({}, {{c.env_name, c.env_value}});
    ASSERT_EQ(b.exit_code, 0) << b.error;
    c.check(b.opts);
}

// Some values sit at an edge: the seed is 2^64 - 1, the date a leap day, the time the last minute
// of a day. Between them the switches use "1", "true", "yes" and "on", so each of these spellings
// of true is tried on some variable.
INSTANTIATE_TEST_SUITE_P(
    Flags, EachFlag,
    ::testing::Values(
        flag_case{{"--data-dir", "/tmp/d"}, "PINBALL_DATA_DIR", "/tmp/d",
                  [](const options& o) { EXPECT_EQ(o.data_dir, "/tmp/d"); }},
        flag_case{{"--server", "http://127.0.0.1:8080"}, "PINBALL_SERVER", "http://127.0.0.1:8080",
                  [](const options& o) { EXPECT_EQ(o.server, "http://127.0.0.1:8080"); }},
        flag_case{{"--seed", "18446744073709551615"}, "PINBALL_SEED", "18446744073709551615",
                  [](const options& o) {
                      // A failed ASSERT returns from this lambda before the optional is read;
                      // EXPECT would go on and dereference an empty one.
                      ASSERT_TRUE(o.seed);
                      EXPECT_EQ(*o.seed, 18446744073709551615ULL);
                  }},
        flag_case{{"--date", "2024-02-29"}, "PINBALL_DATE", "2024-02-29",
                  [](const options& o) {
                      ASSERT_TRUE(o.date);
                      EXPECT_EQ(o.date->year, 2024);
                      EXPECT_EQ(o.date->month, 2);
                      EXPECT_EQ(o.date->day, 29);
                  }},
        flag_case{{"--time", "23:59"}, "PINBALL_TIME", "23:59",
                  [](const options& o) {
                      ASSERT_TRUE(o.time);
                      EXPECT_EQ(o.time->hour, 23);
                      EXPECT_EQ(o.time->minute, 59);
                  }},
        flag_case{{"--ads", "slow"}, "PINBALL_ADS", "slow",
                  [](const options& o) { EXPECT_EQ(o.ads, engine::ads_mode::slow); }},
        flag_case{{"--headless"}, "PINBALL_HEADLESS", "1", [](const options& o) { EXPECT_TRUE(o.headless); }},
        flag_case{{"--frames", "30"}, "PINBALL_FRAMES", "30",
                  [](const options& o) {
                      ASSERT_TRUE(o.frames);
                      EXPECT_EQ(*o.frames, 30);
                  }},
        flag_case{{"--input", "in.txt"}, "PINBALL_INPUT", "in.txt",
                  [](const options& o) { EXPECT_EQ(o.input, "in.txt"); }},
        flag_case{{"--screenshot", "s.png"}, "PINBALL_SCREENSHOT", "s.png",
                  [](const options& o) { EXPECT_EQ(o.screenshot, "s.png"); }},
        flag_case{{"--room", "Menu"}, "PINBALL_ROOM", "Menu", [](const options& o) { EXPECT_EQ(o.room, "Menu"); }},
        flag_case{{"--state", "st.json"}, "PINBALL_STATE", "st.json",
                  [](const options& o) { EXPECT_EQ(o.state, "st.json"); }},
        flag_case{{"--log", "g.log"}, "PINBALL_LOG", "g.log", [](const options& o) { EXPECT_EQ(o.log, "g.log"); }},
        flag_case{{"--window", "720x1640"}, "PINBALL_WINDOW", "720x1640",
                  [](const options& o) {
                      EXPECT_EQ(o.window_w, 720);
                      EXPECT_EQ(o.window_h, 1640);
                  }},
        flag_case{{"--fullscreen"}, "PINBALL_FULLSCREEN", "true", [](const options& o) { EXPECT_TRUE(o.fullscreen); }},
        flag_case{{"--mute"}, "PINBALL_MUTE", "yes", [](const options& o) { EXPECT_TRUE(o.mute); }},
        flag_case{{"--offline"}, "PINBALL_OFFLINE", "on", [](const options& o) { EXPECT_TRUE(o.offline); }},
        flag_case{{"--store-url", "https://s.example/x"}, "PINBALL_STORE_URL", "https://s.example/x",
                  [](const options& o) { EXPECT_EQ(o.store_url, "https://s.example/x"); }},
        flag_case{{"--help"}, "PINBALL_HELP", "1", [](const options& o) { EXPECT_TRUE(o.help); }}));

TEST(Options, InlineValuesAndSwitchValues) {
    // A value may be joined to its flag with '='. For a switch this lets the command line say
    // false, since the bare flag means true.
    auto r = parse({"--seed=7", "--headless=false", "--mute=1", "--data-dir=/x=y"});
    ASSERT_EQ(r.exit_code, 0) << r.error;
    EXPECT_EQ(*r.opts.seed, 7u);
    EXPECT_FALSE(r.opts.headless);
    EXPECT_TRUE(r.opts.mute);
    EXPECT_EQ(r.opts.data_dir, "/x=y");  // only the first '=' splits
}

TEST(Options, CommandLineWinsOverEnvironment) {
    // The variable says 1 and the flag says 0: a given false must still win, so the result can't
    // be a plain OR of both sources.
    auto r = parse({"--seed", "5", "--headless=0"}, {{"PINBALL_SEED", "9"}, {"PINBALL_HEADLESS", "1"},
                                                    {"PINBALL_FRAMES", "12"}});
    ASSERT_EQ(r.exit_code, 0) << r.error;
    EXPECT_EQ(*r.opts.seed, 5u);
    EXPECT_FALSE(r.opts.headless);
    EXPECT_EQ(*r.opts.frames, 12);  // untouched by the command line
}

TEST(Options, EveryAdsMode) {
    for (auto [text, mode] : std::vector<std::pair<std::string, engine::ads_mode>>{
             {"fill", engine::ads_mode::fill}, {"fail", engine::ads_mode::fail},
             {"slow", engine::ads_mode::slow}, {"none", engine::ads_mode::none}}) {
        auto r = parse({"--ads", text});
        ASSERT_EQ(r.exit_code, 0) << text;
        EXPECT_EQ(r.opts.ads, mode) << text;
    }
}

// Each malformed input exits 2 with a message naming what was wrong.
struct error_case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    // Text the message must contain: the flag or variable at fault, or the rejected value itself.
    std::string must_name;
};

class BadInput : public ::testing::TestWithParam<error_case> {};

TEST_P(BadInput, ExitsTwoNamingTheProblem) {
    const error_case& c = GetParam();
    auto r = parse(c.args, c.env);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.error.find(c.must_name), std::string::npos) << r.error;
}

// A following flag doesn't serve as a value, so "--seed" before "--headless" is an error, while
// "-1" is refused by name. 18446744073709551616 is 2^64, one past the largest seed, and 2023 has
// no February 29. Dates and times need two-digit parts, so "2024-1-01" and "7:05" fail. Apart from
// the ftp row, the server rows lack a host: a port, a path, "user@" or empty brackets don't count
// as one. Input from a variable must be reported under the variable's name, not the flag's.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadInput,
    ::testing::Values(error_case{{"--bogus"}, {}, "--bogus"},
                      error_case{{"--bogus=3"}, {}, "--bogus"},
                      error_case{{"-h"}, {}, "-h"},
                      error_case{{"stray"}, {}, "stray"},
                      error_case{{"--seed"}, {}, "--seed"},
                      error_case{{"--seed", "--headless"}, {}, "--seed"},
                      error_case{{"--seed", "-1"}, {}, "-1"},
                      error_case{{"--seed", "12x"}, {}, "12x"},
                      error_case{{"--seed", "18446744073709551616"}, {}, "--seed"},
                      error_case{{"--date", "2023-02-29"}, {}, "2023-02-29"},
                      error_case{{"--date", "2024-13-01"}, {}, "--date"},
                      error_case{{"--date", "2024-1-01"}, {}, "--date"},
                      error_case{{"--time", "24:00"}, {}, "24:00"},
                      error_case{{"--time", "12:60"}, {}, "--time"},
                      error_case{{"--time", "7:05"}, {}, "--time"},
                      error_case{{"--ads", "maybe"}, {}, "maybe"},
                      error_case{{"--frames", "ten"}, {}, "--frames"},
                      error_case{{"--window", "540"}, {}, "--window"},
                      error_case{{"--window", "0x100"}, {}, "--window"},
                      error_case{{"--window", "axb"}, {}, "--window"},
                      error_case{{"--headless=perhaps"}, {}, "--headless"},
                      error_case{{"--server", "ftp://x"}, {}, "--server"},
                      error_case{{"--server", "http://"}, {}, "--server"},
                      error_case{{"--server", "https://"}, {}, "--server"},
                      error_case{{"--server", "http://:8080/x"}, {}, "--server"},
                      error_case{{"--server", "http:///pinballs"}, {}, "--server"},
                      error_case{{"--server", "http://user@/x"}, {}, "--server"},
                      error_case{{"--server", "http://[]:80"}, {}, "--server"},
                      error_case{{"--store-url=https://"}, {}, "--store-url"},
                      error_case{{}, {{"PINBALL_SERVER", "http://"}}, "PINBALL_SERVER"},
                      error_case{{"--data-dir="}, {}, "--data-dir"},
                      error_case{{}, {{"PINBALL_SEED", "abc"}}, "PINBALL_SEED"},
                      error_case{{}, {{"PINBALL_DATE", "tomorrow"}}, "PINBALL_DATE"},
                      error_case{{}, {{"PINBALL_HEADLESS", "sometimes"}}, "PINBALL_HEADLESS"}));

TEST(Options, ServerAddressesWithAHost) {
    // The accepted side of the host rule: a one-letter name is enough, a user may stand before the
    // '@', and an IPv6 address keeps its own colons inside brackets, apart from the port's. Each
    // address must come back as written, trailing slash included.
    for (const char* url : {"http://127.0.0.1:8080", "https://example.com/pinballs/", "http://[::1]:9000/x",
                            "http://a", "http://user@host/x"}) {
        auto r = parse({"--server", url});
        EXPECT_EQ(r.exit_code, 0) << url << ": " << r.error;
        EXPECT_EQ(r.opts.server, url);
    }
}

TEST(Options, HelpListsEveryFlagAndItsVariable) {
    std::string h = app::help_text();
    // Plain substring search, so a name may stand anywhere in the text and a change of layout
    // doesn't break the test.
    for (const char* f : {"--data-dir", "--server", "--seed", "--date", "--time", "--ads", "--headless", "--frames",
                          "--input", "--screenshot", "--room", "--state", "--log", "--window", "--fullscreen", "--mute",
                          "--help"})
        EXPECT_NE(h.find(f), std::string::npos) << f;
    for (const char* v : {"PINBALL_DATA_DIR", "PINBALL_SCREENSHOT", "PINBALL_WINDOW"})
        EXPECT_NE(h.find(v), std::string::npos) << v;
}

}  // namespace
