// What a watched video grants, by reward kind, as the reward callback reaches the lever.
#include <cmath>

#include "core/money_displays.h"
#include "tests/adverts/ads_fixture.h"

namespace adverts_test {
namespace {

// Drives the reward callback through the lever and compares what each reward kind changes in the
// globals, the save file, the backup and the daily panel. RewardGrant runs one grant_row at a time
// from a saldo of 5000 and a ganado of 300; the Rewards tests cover the log lines, the win cap,
// the menu balance and the order of callbacks and grantors. The state they share is
// reward_pending: it is set before the callback and emptied by the grant, which is why a second
// callback pays nothing.
struct grant_row {
    const char* kind;
    double saldo_after;   // from 5000
    double ganado_after;  // from 300
    bool boost;
    double saved_saldo;  // "saldo 1" afterwards; -1: not written by the grant
    double saved_day;    // "daily_bonus_day"; -1: not written
    bool backup;         // savedata.bak made
    bool panel_claimed;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// grant_row. The quotes keep the empty kind visible in a failure message.
void PrintTo(const grant_row& r, std::ostream* os) { *os << '"' << r.kind << '"'; }

// A daily row pays 5000 + 500 = 5500, writes balance and day, and claims the panel; duplicar turns
// 300 into 600 and saves nothing. The expected day is a fixed number, so the daily rows depend on
// the date the game under test runs on. The last two rows, an empty and an unknown kind, must
// leave everything as it was.
const grant_row grants[] = {
    {"monedas", 6000, 300, false, 6000, -1, false, false},
    {"duplicar", 5000, 600, false, -1, -1, false, false},
    {"boost_apuesta", 5000, 300, true, -1, -1, false, false},
    {"daily", 5500, 300, false, 5500, 20260310, false, true},
    {"daily_2x", 6000, 300, false, 6000, 20260310, false, true},
    {"reset_saldo", 6000, 300, false, 6000, -1, true, false},
    {"", 5000, 300, false, -1, -1, false, false},
    {"otra_cosa", 5000, 300, false, -1, -1, false, false},
};

class RewardGrant : public ads_fixture, public ::testing::WithParamInterface<grant_row> {};

TEST_P(RewardGrant, GrantsAndSavesFromTheCallback) {
    const grant_row& r = GetParam();
    boot();
    engine::instance* panel = create_named("obj_daily_bonus", 100, 100);
    ASSERT_NE(panel, nullptr);
    // The panel starts as available, so a 0 read back after the callback can only mean that the
    // daily grant claimed it.
    panel->set_field("disponible", 1);
    h->frame();
    // What the grant writes must come from the grant: clear the keys start-up left.
    gm().ini.open("savedata.ini");
    gm().ini.delete_key("save1", "saldo 1");
    gm().ini.delete_key("save1", "daily_bonus_day");
    gm().ini.close();
    // Removed here so that a savedata.bak found after the callback was made by the grant and not
    // by start-up.
    h->remove_file("savedata.bak");
    g().saldo = 5000;
    g().ganado = 300;
    g()._boost_apuesta_active = false;
    g().reward_pending = std::string(r.kind);
    h->clear_log();

    // From here on the lever does the work: it reads reward_pending, pays, saves and empties the
    // string within this one call, so no frame is run before the checks.
    callback(ad_callback::reward_earned);

    EXPECT_TRUE(h->log_has(std::string("ADS >> REWARD RECIBIDO! pending=") + r.kind));
    EXPECT_EQ(g().saldo, r.saldo_after);
    EXPECT_EQ(g().ganado, r.ganado_after);
    EXPECT_EQ(g()._boost_apuesta_active, r.boost);
    // Holds for the unknown kind too: a reward nobody recognises is dropped and not kept for a
    // later callback.
    EXPECT_EQ(g().reward_pending, std::string());
    // The last argument is what saved returns when the key is missing, so the -1 in a row means
    // "still absent" after the keys were deleted above.
    EXPECT_EQ(saved("save1", "saldo 1", -1), r.saved_saldo);
    EXPECT_EQ(saved("save1", "daily_bonus_day", -1), r.saved_day);
    EXPECT_EQ(h->has_file("savedata.bak"), r.backup);
    EXPECT_EQ(panel->get_field("disponible"), r.panel_claimed ? 0 : 1);
    // A second reward callback with nothing pending grants nothing.
    callback(ad_callback::reward_earned);
    EXPECT_EQ(g().saldo, r.saldo_after);
    EXPECT_EQ(g().ganado, r.ganado_after);
}

// GoogleTest needs a non-empty parameter name, so the row with the empty kind is listed as
// "nothing".
INSTANTIATE_TEST_SUITE_P(Kinds, RewardGrant, ::testing::ValuesIn(grants), [](const auto& info) {
    std::string n = info.param.kind;
    return n.empty() ? std::string("nothing") : n;
});

class Rewards : public ads_fixture {};

TEST_F(Rewards, LogLinesName) {
    boot();
    const struct {
        const char* kind;
        const char* line;
    } rows[] = {
        {"duplicar", "ADS >> Ganancia duplicada! ganado=600"},
        {"monedas", "ADS >> 1000 monedas gratis! saldo=6000"},
        {"daily", "ADS >> Bonus diario! +500 monedas, saldo=5500"},
        {"daily_2x", "ADS >> Bonus diario x2! +1000 monedas, saldo=6000"},
        {"reset_saldo", "ADS >> +1000 monedas tras video, nuevo saldo=6000"},
    };
    // Both globals are set again on each pass because the amounts in the lines are computed from
    // them: 300 doubled gives ganado=600, and 5000 + 500 gives saldo=5500. The log is not cleared
    // between passes, which works because no two rows expect the same text.
    for (const auto& row : rows) {
        g().saldo = 5000;
        g().ganado = 300;
        g().reward_pending = std::string(row.kind);
        callback(ad_callback::reward_earned);
        EXPECT_TRUE(h->log_has(row.line)) << row.kind;
    }
}

TEST_F(Rewards, DoubledCappedWinIsNotCappedAgain) {
    boot();
    g().apuesta = 50;
    // The win already stands at 10000 times the bet: 50 * 10000 = 500000. Doubling must reach
    // 1000000, which is 50 * 20000; a cap applied after the doubling would leave it at 500000.
    g().ganado = 50 * 10000.0;
    g().reward_pending = std::string("duplicar");
    callback(ad_callback::reward_earned);
    EXPECT_EQ(g().ganado, 50 * 20000.0);
}

TEST_F(Rewards, ResetSaldoRefreshesTheMenuBalance) {
    boot();
    auto& menu = gm().create<PUNTAJE_MENU>(600, 200);
    h->frame();
    // The alarm must be idle first, or the 1 seen after the callback could be left over from the
    // creation of the menu.
    ASSERT_EQ(menu.alarm[0], -1);
    g().reward_pending = std::string("reset_saldo");
    callback(ad_callback::reward_earned);
    EXPECT_EQ(menu.alarm[0], 1);  // armed by the grant, runs in the next frame
    EXPECT_EQ(g().saldo, 6000);
}

// The reward may come before or after the dismissed callback of its video; either way it is
// granted once, and the video is loaded again.
TEST_F(Rewards, RewardBeforeOrAfterDismissGrantsOnce) {
    for (bool reward_first : {true, false}) {
        boot();
        ads().set_reward_before_dismiss(reward_first);
        ads().set_show_frames(10);
        // Two fills are needed: the first is the video shown here, the second answers the reload
        // that follows its dismissal.
        ads().script(ad_kind::rewarded, {{true, 1}, {true, 1}});
        scr_admob_request_load(gm(), "rewarded");
        h->run(2);
        g().saldo = 0;
        g().reward_pending = std::string("monedas");
        ASSERT_TRUE(ads().show(ad_kind::rewarded));
        // The show went straight to the service and past the game's own code, so the loaded flag
        // is cleared by hand. Left true, it would make the reload after the dismissal look
        // unnecessary.
        g()._rewarded_loaded = false;
        h->run(12);
        ads().close_now();
        h->run(3);
        // The balance started at 0, so 1000 means one grant; a second one would show as 2000.
        EXPECT_EQ(g().saldo, 1000) << "reward first: " << reward_first;
        EXPECT_EQ(ads().loads(ad_kind::rewarded), 2);
        EXPECT_EQ(g().reward_pending, std::string());
        EXPECT_EQ(saved("save1", "saldo 1"), 1000);
    }
}

// On the Poker table the controller grants the table's kinds and leaves the rest to the lever;
// in either order each reward is granted exactly once.
TEST_F(Rewards, PokerControllerAndLeverGrantOnce) {
    boot();
    const struct {
        const char* kind;
        bool controller_grants;
        double saldo_after, ganado_after;
        bool boost;
    } rows[] = {
        {"monedas", true, 6000, 300, false},
        {"reset_saldo", true, 6000, 300, false},
        {"duplicar", true, 5000, 600, false},
        {"boost_apuesta", false, 5000, 300, true},
        {"daily", false, 5500, 300, false},
    };
    for (const auto& r : rows) {
        // The kinds the controller leaves alone are run in both orders as well, to show that its
        // call neither pays them nor loses them for the lever.
        for (bool controller_first : {true, false}) {
            g().saldo = 5000;
            g().ganado = 300;
            g()._boost_apuesta_active = false;
            g().reward_pending = std::string(r.kind);
            h->remove_file("savedata.bak");
            if (controller_first) {
                scr_admob_grant_reward(gm(), reward_grantor::poker_controller);
                // A kind the controller grants is emptied at once, so the lever's call below finds
                // nothing; any other kind must still be pending for the lever to pay.
                EXPECT_EQ(g().reward_pending, r.controller_grants ? "" : r.kind) << r.kind;
                scr_admob_grant_reward(gm(), reward_grantor::lever);
            } else {
                // With the lever first the reward is already paid and the string empty, so the
                // controller's call must change nothing: monedas stays at 6000 and does not reach
                // 7000.
                scr_admob_grant_reward(gm(), reward_grantor::lever);
                scr_admob_grant_reward(gm(), reward_grantor::poker_controller);
            }
            EXPECT_EQ(g().saldo, r.saldo_after) << r.kind << " controller first " << controller_first;
            EXPECT_EQ(g().ganado, r.ganado_after) << r.kind << " controller first " << controller_first;
            EXPECT_EQ(g()._boost_apuesta_active, r.boost) << r.kind;
            EXPECT_EQ(g().reward_pending, std::string());
        }
    }
    // The controller's coins are followed by the backup copy.
    g().reward_pending = std::string("monedas");
    h->remove_file("savedata.bak");
    scr_admob_grant_reward(gm(), reward_grantor::poker_controller);
    EXPECT_TRUE(h->has_file("savedata.bak"));
    // The controller words its line with "Nuevo saldo=", where the lever writes "saldo=", so the
    // text tells which of the two paid.
    EXPECT_TRUE(h->log_has("ADS >> 1000 monedas gratis! Nuevo saldo="));
}

}  // namespace
}  // namespace adverts_test
