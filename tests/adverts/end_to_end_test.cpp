// The real binary, headless, played by an input script on the Monkey table: a round lost with
// the last coins, then what the advertising service's mode makes of it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/binary.h"

namespace fs = std::filesystem;

namespace {

using test::slurp;

// Monkey's buttons and lever, in room coordinates; the notice dialog's "VER VIDEO" and the
// advert's close button on the screen layer, which on this table matches the room. The full
// pulls follow the table's pins and holes: with this seed each ball comes
// to rest in a hole and the round is lost; a change of the table may ask for another pull.
constexpr const char* round_script =
    "200 tap 250 2655\n"   // bet 10: the balance is 0
    "215 tap 520 2655\n"   // play
    "300 drag 1120 2000 1120 2400 20\n"  // each ball has 400 frames to come to rest
    "700 drag 1120 2000 1120 2400 20\n"
    "1100 drag 1120 2000 1120 2400 20\n"
    "1500 drag 1120 2000 1120 2400 20\n"
    "1900 drag 1120 2000 1120 2400 20\n";

class AdvertsBinary : public ::testing::Test {
protected:
    test::temp_dir tmp{"pinball-ads-e2e"};
    fs::path dir = tmp.path;
    std::string log;
    nlohmann::json state;

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        // A returning player with ten coins left, who has seen the tutorial.
        std::ofstream(dir / "savedata.ini") << "[save1]\ntutorial_visto=1\nsaldo 1=10\n[Usuario]\nName=\"Tester\"\n";
    }
    int run(const std::string& ads, const std::string& script, int frames) {
        std::ofstream(dir / "input.txt") << script;
        const int st = test::run_binary(dir, "--headless --ads " + ads +
                                                  " --room Pinball_Monkey --seed 5 --date 2026-03-10 --data-dir . "
                                                  "--input input.txt --frames " + std::to_string(frames) +
                                                  " --state state.json");
        log = slurp(dir / "game.log");
        state = nlohmann::json::parse(slurp(dir / "state.json"), nullptr, false);
        return st;
    }
    bool logged(const std::string& line) const { return log.find(line) != std::string::npos; }
    // Position of a line in the log, npos when missing.
    std::size_t where(const std::string& line) const { return log.find(line); }
    std::string saved() const { return slurp(dir / "savedata.ini"); }
};

TEST_F(AdvertsBinary, FillLostRoundWithoutCoinsOffersTheVideoThatPaysAThousand) {
    const std::string script = std::string(round_script) +
                               "2400 tap 600 1501\n"   // "VER VIDEO"
                               "2730 tap 1070 190\n";  // the advert's close button, after its countdown
    ASSERT_EQ(run("fill", script, 2740), 0);
    // The round is lost with nothing left, and the service has a video ready.
    ASSERT_TRUE(logged("ADS GAME_ENDING >> ganado=0 partida=1")) << log;
    ASSERT_TRUE(logged("ADS GAME_ENDING >> Sin saldo, ofreciendo rewarded monedas")) << log;
    EXPECT_TRUE(logged("MODAL >> VER VIDEO tocado, can_show=true type=monedas"));
    EXPECT_TRUE(logged("ADS >> REWARD RECIBIDO! pending=monedas"));
    EXPECT_TRUE(logged("ADS >> 1000 monedas gratis! saldo=1000"));
    // The callback that started it all came while the loading room stood, and still arrived.
    EXPECT_LT(where("ADS >> Async event: initialized"), where("ADS GAME_ENDING"));
    EXPECT_LT(where("ADS >> Async event: rewarded_loaded"), where("ADS GAME_ENDING"));
    // After the video the next one is loaded at once.
    EXPECT_LT(where("ADS >> Async event: rewarded_dismissed"), log.rfind("ADS >> Cargando rewarded"));
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["saldo"], 1000);
    EXPECT_EQ(state["reward_pending"], "");
    EXPECT_NE(saved().find("saldo 1=1000"), std::string::npos) << saved();
}

TEST_F(AdvertsBinary, FailRetriesAtTheBackoffFramesAndTheMenuGivesTwoHundred) {
    // After the lost round, back to the menu, where the daily bonus gives its 200 coins since
    // no video can be had.
    const std::string script = std::string(round_script) + "5600 tap 60 2655\n";
    ASSERT_EQ(run("fail", script, 5900), 0);
    ASSERT_TRUE(logged("ADS GAME_ENDING >> ganado=0 partida=1")) << log;
    EXPECT_FALSE(logged("ofreciendo rewarded monedas"));  // nothing to offer without a video
    // First loads once the service is up, then the back-off: 30 s, then 1 minute, each counted
    // from the failure that arrives 30 frames after its load; app-open adverts every minute.
    for (const char* line : {"ADS >> Cargando rewarded frame=47", "ADS >> Cargando interstitial frame=47",
                             "ADS >> Cargando app_open frame=47", "ADS >> Reintento de rewarded en 1800 frames",
                             "ADS >> Cargando rewarded frame=1877", "ADS >> Cargando interstitial frame=1877",
                             "ADS >> Reintento de rewarded en 3600 frames", "ADS >> Cargando rewarded frame=5507",
                             "ADS >> Cargando interstitial frame=5507", "ADS >> Reintento de app_open en 3600 frames",
                             "ADS >> Cargando app_open frame=3677", "ADS >> Reintento de rewarded en 7200 frames"})
        EXPECT_TRUE(logged(line)) << line << "\n" << log;
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["room"], "Menu");
    EXPECT_EQ(state["saldo"], 200);
    EXPECT_NE(saved().find("saldo 1=200"), std::string::npos) << saved();
    EXPECT_NE(saved().find("daily_bonus_day=20260310"), std::string::npos) << saved();
}

}  // namespace
