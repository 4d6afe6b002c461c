// The real binary, headless, driven by input scripts on an empty storage folder, as a player
// would go through the front door; screenshots of what the player sees are left in the build.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/binary.h"

namespace fs = std::filesystem;

namespace {

using test::slurp;

class front_door : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball-front"};
    fs::path dir = tmp.path;
    std::string err;

    void SetUp() override { ASSERT_TRUE(tmp.ok()); }
    // Runs the game with a script; returns the state it left.
    nlohmann::json play(const std::string& script, const std::string& args, const std::string& data = "D") {
        std::ofstream(dir / "script.txt") << script;
        const int st = test::run_binary(dir, "--headless --data-dir " + data +
                                                  " --seed 7 --ads none --input script.txt --state st.json " + args);
        err = slurp(dir / "err.txt");
        EXPECT_TRUE(st == 0) << err;
        return nlohmann::json::parse(slurp(dir / "st.json"), nullptr, false);
    }
    std::string save(const std::string& data = "D") { return slurp(dir / data / "savedata.ini"); }
    static std::string shot(const std::string& name) { return std::string(PINBALL_BUILD_DIR) + "/" + name; }
};

TEST_F(front_door, welcome_menu_machine_tutorial_then_shop_skin_and_restart) {
    // First run: the welcome overlay, a tap, the loading room, the menu, the Monkey tile, the
    // Monkey table with its tutorial walked through (taps and a real pull of the lever).
    const std::string first =
        "20 shot " + shot("front_welcome.png") + "\n"
        "45 tap 600 1500\n"
        "150 shot " + shot("front_menu.png") + "\n"
        "160 tap 200 570\n"
        "240 tap 600 1200\n"
        "285 tap 600 1200\n"
        "320 drag 600 1000 600 1200 10\n"
        "380 tap 600 1200\n";
    nlohmann::json s = play(first, "--date 2026-03-10 --frames 470");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["room"], "Pinball_Monkey");
    EXPECT_EQ(s["tutorial_visto"], 1);
    EXPECT_NE(save().find("tutorial_visto=1"), std::string::npos);
    EXPECT_NE(err.find("SELECTOR >> Press idddd=1 _idx=0"), std::string::npos);
    EXPECT_NE(err.find("LOADING >> Complete, going to Menu"), std::string::npos);
    EXPECT_NE(err.find("LOADING >> Complete, going to Pinball_Monkey"), std::string::npos);

    // The same first session on a fresh folder, going on after the tutorial: the table's menu
    // button leaves for the menu through the loading room.
    const std::string back =
        first +
        "480 tap 60 2655\n"
        "640 shot " + shot("front_back_menu.png") + "\n";
    s = play(back, "--date 2026-03-10 --frames 650", "B");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["room"], "Menu");
    EXPECT_EQ(s["tutorial_visto"], 1);
    EXPECT_EQ(s["saldo"], 10000);
    EXPECT_NE(save("B").find("tutorial_visto=1"), std::string::npos);
    const std::size_t at_table = err.find("LOADING >> Complete, going to Pinball_Monkey");
    ASSERT_NE(at_table, std::string::npos) << err;
    const std::size_t leaving = err.find("LOADING >> Target: Menu", at_table);
    ASSERT_NE(leaving, std::string::npos) << err;
    EXPECT_NE(err.find("LOADING >> Complete, going to Menu", leaving), std::string::npos) << err;

    // Second run: the menu again, the daily bonus, the shop, skin 7.
    const std::string second =
        "45 tap 600 1500\n"
        "150 tap 600 345\n"
        "165 shot " + shot("front_daily.png") + "\n"
        "200 tap 600 1700\n"  // the notice's OK
        "260 tap 600 2500\n"
        "340 tap 600 925\n"
        "350 shot " + shot("front_shop.png") + "\n";
    s = play(second, "--date 2026-03-10 --frames 360");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["room"], "Tienda");
    EXPECT_EQ(s["pelotitaskin"], 7);
    EXPECT_EQ(s["saldo"], 10200);
    EXPECT_NE(save().find("pelotitaskin=7"), std::string::npos);
    EXPECT_NE(save().find("daily_bonus_day=20260310"), std::string::npos);

    // Restart on the same day: the skin is kept, the bonus is claimed; a table shows no tutorial.
    s = play("", "--date 2026-03-10 --frames 120 --room Pinball_Monkey");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["pelotitaskin"], 7);
    EXPECT_EQ(s["room"], "Pinball_Monkey");
    EXPECT_EQ(s["saldo"], 10200);
    for (const char* f : {"front_welcome.png", "front_menu.png", "front_back_menu.png", "front_daily.png", "front_shop.png"})
        EXPECT_GT(fs::file_size(shot(f)), 10000u) << f;
}

}  // namespace
