// The real binary, headless, driven by input scripts on an empty storage folder, as a player
// would go through the front door; screenshots of what the player sees are left in the build.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/binary.h"
#include "tests/support/png.h"

namespace fs = std::filesystem;

namespace {

using test::slurp;

class front_door : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball-front"};
    fs::path dir = tmp.path;
    std::string err;
    std::string ads = "none";

    void SetUp() override { ASSERT_TRUE(tmp.ok()); }
    // Runs the game with a script; returns the state it left.
    nlohmann::json play(const std::string& script, const std::string& args, const std::string& data = "D") {
        std::ofstream(dir / "script.txt") << script;
        const int st = test::run_binary(dir, "--headless --data-dir " + data + " --seed 7 --ads " + ads +
                                                  " --input script.txt --state st.json " + args);
        err = slurp(dir / "err.txt");
        EXPECT_TRUE(st == 0) << err;
        return nlohmann::json::parse(slurp(dir / "st.json"), nullptr, false);
    }
    std::string save(const std::string& data = "D") { return slurp(dir / data / "savedata.ini"); }
    static std::string shot(const std::string& name) { return std::string(PINBALL_BUILD_DIR) + "/" + name; }
    // The menu as the player sees it, undimmed: the Misterio tile in its own colour.
    static bool menu_tile(const test::pixel& p) { return test::distance(p, {90, 40, 0}) <= 30; }
    static bool dimmed_tile(const test::pixel& p) { return p.brightness() < 90; }
    static bool blue(const test::pixel& p) { return p.b > p.r + 80 && p.b > 200; }
    static bool panel(const test::pixel& p) { return test::distance(p, {30, 20, 52}) <= 12; }
    // A storage folder holding only this save.
    void fresh_folder(const std::string& data, const std::string& save_text) {
        fs::remove_all(dir / data);
        fs::create_directories(dir / data);
        std::ofstream(dir / data / "savedata.ini") << save_text;
    }
    // The frame at whose end the last entry into the menu happened: the entry sets the selector's
    // last-tap time to the running clock (a frame clock headless) minus one second.
    static long menu_entry_frame(const nlohmann::json& s) {
        return std::lround((s["_last_seleccion_time"].get<double>() + 1000) * 60 / 1000);
    }
    static std::string at(long frame, const std::string& event) { return std::to_string(frame) + " " + event + "\n"; }
    std::size_t count(const std::string& line) const {
        std::size_t n = 0;
        for (std::size_t p = err.find(line); p != std::string::npos; p = err.find(line, p + 1)) ++n;
        return n;
    }
};

// A returning player who has seen the tutorial: the welcome overlay, the menu, the Monkey tile
// more than a second after the entry, one lost round of five balls, the table's menu button. The
// pulls follow the table's pins and holes (with this seed each ball comes to rest in a hole): a
// change of the table may ask for another pull.
constexpr const char* round_then_menu =
    "45 tap 600 1500\n"
    "260 tap 200 570\n"
    "420 tap 250 2655\n"  // bet 10
    "435 tap 520 2655\n"  // play
    "520 drag 1120 2000 1120 2400 20\n"
    "970 drag 1120 2000 1120 2400 20\n"
    "1420 drag 1120 2000 1120 2400 20\n"
    "1870 drag 1120 2000 1120 2400 20\n"
    "2320 drag 1120 2000 1120 2400 20\n"
    "2800 tap 60 2655\n";
// Leaving the table shows an interstitial; its close button, once its countdown is over.
constexpr const char* close_advert = "tap 1070 190";
// Over the offer this is its "VER VIDEO"; with no dialog open it is the Misterio tile, so a
// tap there that enters no machine shows a dialog stands over the menu.
constexpr const char* ver_video = "tap 600 1501";
constexpr const char* misterio_taken = "SELECTOR >> Press idddd=8";

TEST_F(front_door, welcome_menu_machine_tutorial_then_shop_skin_and_restart) {
    // First run: the welcome overlay, a tap, the loading room, the menu with its name prompt
    // ("OK" keeps the proposed "Anonimo"), the Monkey tile, the Monkey table with its tutorial
    // walked through (taps and a real pull of the lever).
    const std::string first =
        "20 shot " + shot("front_welcome.png") + "\n"
        "45 tap 600 1500\n"
        "160 shot " + shot("front_name_prompt.png") + "\n"
        "165 tap 368 1687\n"
        "190 shot " + shot("front_menu.png") + "\n"
        "200 tap 200 570\n"
        "280 tap 600 1200\n"
        "325 tap 600 1200\n"
        "360 drag 600 1000 600 1200 10\n"
        "420 tap 600 1200\n";
    nlohmann::json s = play(first, "--date 2026-03-10 --frames 510");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["room"], "Pinball_Monkey");
    EXPECT_EQ(s["name"], "Anonimo");
    EXPECT_NE(save().find("Name=\"Anonimo\""), std::string::npos) << save();
    EXPECT_EQ(s["tutorial_visto"], 1);
    EXPECT_NE(save().find("tutorial_visto=1"), std::string::npos);
    EXPECT_NE(err.find("SELECTOR >> Press idddd=1 _idx=0"), std::string::npos);
    EXPECT_NE(err.find("LOADING >> Complete, going to Menu"), std::string::npos);
    EXPECT_NE(err.find("LOADING >> Complete, going to Pinball_Monkey"), std::string::npos);

    // The same first session on a fresh folder, going on after the tutorial: the table's menu
    // button leaves for the menu through the loading room.
    const std::string back =
        first +
        "520 tap 60 2655\n"
        "680 shot " + shot("front_back_menu.png") + "\n";
    s = play(back, "--date 2026-03-10 --frames 690", "B");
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
    test::expect_looks(shot("front_welcome.png"), 1200, 2732, {{420, 580, "the title's red plate", test::colour::red}});
    test::expect_looks(shot("front_name_prompt.png"), 1200, 2732, {{150, 1750, "the prompt's panel", panel}});
    test::expect_looks(shot("front_menu.png"), 1200, 2732, {{600, 1320, "the Misterio tile", menu_tile}});
    test::expect_looks(shot("front_back_menu.png"), 1200, 2732, {{600, 1320, "the Misterio tile", menu_tile}});
    test::expect_looks(shot("front_daily.png"), 1200, 2732,
                       {{600, 1320, "the menu dimmed", dimmed_tile}, {600, 1608, "the notice's OK", test::colour::gold}});
    test::expect_looks(shot("front_shop.png"), 1200, 2732, {{600, 2330, "the MENU button", blue}});
}

TEST_F(front_door, after_a_round_the_menu_offers_the_doubled_daily_bonus_a_second_after_the_entry) {
    ads = "fill";
    // A returning player: a name (so the menu asks for none), the start balance, the tutorial seen.
    const std::string returning = "[Usuario]\nName=\"Jugador\"\n[save1]\nsaldo 1=10000\ntutorial_visto=1\n";
    // The first visit to the menu, before any round, starts more than a second before the tap on
    // the Monkey tile: the tile takes it, so no offer stood in the way.
    fresh_folder("D", returning);
    nlohmann::json s = play("45 tap 600 1500\n", "--date 2026-03-10 --frames 200");
    ASSERT_TRUE(s.is_object()) << err;
    ASSERT_EQ(s["room"], "Menu");
    ASSERT_LT(menu_entry_frame(s) + 60, 260);
    fresh_folder("D", returning);
    s = play(round_then_menu, "--date 2026-03-10 --frames 3000");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_NE(err.find("SELECTOR >> Press idddd=1 _idx=0"), std::string::npos) << err;
    EXPECT_NE(err.find("ADS GAME_ENDING >> ganado=0 partida=1"), std::string::npos) << err;
    ASSERT_EQ(s["room"], "Menu");
    EXPECT_EQ(s["_partidas_jugadas"], 1);
    const long entry = menu_entry_frame(s);
    ASSERT_GT(entry, 2800);

    // Back in the menu the offer opens a second after the entry, behind the advert that leaving
    // the table showed; the player finds it once the advert is closed.
    const std::string offer = std::string(round_then_menu) + at(entry + 310, close_advert) +
                              at(entry + 340, "shot " + shot("daily_offer.png")) + at(entry + 360, ver_video);
    fresh_folder("D", returning);
    s = play(offer, "--date 2026-03-10 --frames " + std::to_string(entry + 380));
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(count(misterio_taken), 0u) << err;
    EXPECT_EQ(count("MODAL >> VER VIDEO tocado, can_show=true type=daily_2x"), 1u) << err;

    // The video watched: 1,000 coins, the day recorded; through the shop back to the menu.
    const std::string claimed = offer + at(entry + 680, close_advert) + at(entry + 720, "tap 600 2500") +
                                at(entry + 850, "tap 600 2370");
    fresh_folder("D", returning);
    s = play(claimed, "--date 2026-03-10 --frames " + std::to_string(entry + 1000));
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_NE(err.find("ADS >> Bonus diario x2! +1000 monedas, saldo=10990"), std::string::npos) << err;
    EXPECT_EQ(s["saldo"], 10990);
    EXPECT_NE(save().find("daily_bonus_day=20260310"), std::string::npos) << save();
    ASSERT_EQ(s["room"], "Menu");
    const long again = menu_entry_frame(s);
    ASSERT_GT(again, entry + 850);

    // The next entry the same day makes no offer: the Misterio tile takes a tap well after the
    // second, and the panel shows the bonus claimed.
    fresh_folder("D", returning);
    s = play(claimed + at(again + 90, "shot " + shot("daily_claimed.png")) + at(again + 100, ver_video),
             "--date 2026-03-10 --frames " + std::to_string(again + 110));
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(count("MODAL >> VER VIDEO tocado"), 1u) << err;
    EXPECT_EQ(count(misterio_taken), 1u) << err;
    EXPECT_EQ(s["saldo"], 10990);
    test::expect_looks(shot("daily_offer.png"), 1200, 2732,
                       {{150, 1750, "the offer's panel", panel},
                        {600, 1488, "the video button", test::colour::green}});
    test::expect_looks(shot("daily_claimed.png"), 1200, 2732, {{600, 1320, "the Misterio tile", menu_tile}});
}

TEST_F(front_door, a_bonus_claimed_earlier_today_is_not_offered_after_a_round) {
    ads = "fill";
    const std::string claimed_today =
        "[Usuario]\nName=\"Jugador\"\n[save1]\nsaldo 1=10000\ntutorial_visto=1\ndaily_bonus_day=20260310\n";
    fresh_folder("D", claimed_today);
    nlohmann::json s = play(round_then_menu, "--date 2026-03-10 --frames 3000");
    ASSERT_TRUE(s.is_object()) << err;
    ASSERT_EQ(s["room"], "Menu");
    EXPECT_EQ(s["_partidas_jugadas"], 1);
    const long entry = menu_entry_frame(s);
    // Once the advert is closed, no dialog stands in the way of the tile.
    fresh_folder("D", claimed_today);
    s = play(std::string(round_then_menu) + at(entry + 310, close_advert) + at(entry + 340, ver_video),
             "--date 2026-03-10 --frames " + std::to_string(entry + 350));
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(count(misterio_taken), 1u) << err;
    EXPECT_EQ(count("MODAL >>"), 0u) << err;
}

// A saved balance just above 10^17 in the main menu: the player climbs to Menu_Pro, and a restart
// keeps the level and its balance (and goes on to Menu_Pro again).
TEST_F(front_door, a_balance_above_1e17_climbs_to_menu_pro_and_a_restart_keeps_level_2) {
    fresh_folder("D", "[Usuario]\nName=\"Jugador\"\nID=\"7\"\n[save1]\nsaldo 1=100000000000000016\n"
                      "tutorial_visto=1\nplayer_dif=1\n");
    nlohmann::json s = play("", "--room Menu --frames 200");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["room"], "Menu_Pro");
    EXPECT_EQ(s["player_dif"], 2);
    EXPECT_EQ(s["saldo"], 10000);
    EXPECT_EQ(count("LEVEL >> Nivel 2"), 1u) << err;
    const std::string saved = save();
    EXPECT_NE(saved.find("player_dif=2"), std::string::npos) << saved;
    EXPECT_NE(saved.find("saldo 1=10000"), std::string::npos) << saved;
    s = play("", "--room Menu --frames 60");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_EQ(s["room"], "Menu_Pro");
    EXPECT_EQ(s["player_dif"], 2);
    EXPECT_EQ(s["saldo"], 10000);
    EXPECT_EQ(count("LEVEL >> Nivel"), 0u) << err;
}

// "SALIR" in the menu, then "SI": the game ends by itself, cleanly, with the balance and its
// backup on disk.
TEST_F(front_door, leaving_from_the_menu_ends_the_game_with_the_saves_written) {
    fresh_folder("D", "[Usuario]\nName=\"Jugador\"\nID=\"7\"\n[save1]\nsaldo 1=1234\ntutorial_visto=1\n");
    nlohmann::json s = play("60 tap 1135 2500\n100 tap 368 1594\n", "--room Menu --frames 400");
    ASSERT_TRUE(s.is_object()) << err;
    EXPECT_LT(s["frame"].get<double>(), 110);
    EXPECT_EQ(s["room"], "Menu");
    EXPECT_NE(save().find("saldo 1=1234"), std::string::npos) << save();
    EXPECT_NE(slurp(dir / "D" / "savedata.bak").find("saldo 1=1234"), std::string::npos);
}

}  // namespace
