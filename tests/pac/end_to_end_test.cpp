// A PAC round with the real binary, played through the buttons and the lever: the shot is
// judged by the entrance the ball takes and ends the round; the win the log reports is what the
// play button collects after the reset, and the balance in the save file matches.
#include <gtest/gtest.h>

#include "tests/support/table_round.h"

namespace {

TEST(PacEndToEnd, AShotEndsTheRoundAndTheSavedBalanceHoldsItsWin) {
    test::temp_dir tmp{"pinball-pac"};
    ASSERT_TRUE(tmp.ok());
    // Bet 10, play, a pull after the start jingle and two more in case the ball comes back to the
    // lever, then the play button after the reset: it collects a win, or starts a new round.
    const std::string script = test::tap_bet(60) + test::tap_play(75) + test::pull(200) + "300 shot " +
                               std::string(PINBALL_BUILD_DIR) + "/Pinball_PAC_mid_round.png\n" + test::pull(650) +
                               test::pull(1100) + test::tap_play(1800);
    bool some_win = false;
    for (int seed : {2, 7}) {
        const test::table_run r = test::play_table(tmp.path, "Pinball_PAC", script, 1900, seed);
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_TRUE(r.state.is_object());
        ASSERT_EQ(r.wins.size(), 1u) << "seed " << seed << ": one shot, one round end";
        const double win = r.wins[0];
        ASSERT_TRUE(r.saved_balance.has_value());
        EXPECT_EQ(*r.saved_balance, win > 0 ? 10000 - 10 + win : 10000 - 20) << "seed " << seed;
        EXPECT_EQ(r.state["saldo"].get<double>(), *r.saved_balance);
        // A win is one of the level pays for a first hit: 2, 4, 6, 8 or 10 times the bet.
        if (win > 0) EXPECT_EQ(static_cast<int>(win) % 20, 0) << win;
        some_win = some_win || win > 0;
    }
    EXPECT_TRUE(some_win);
}

}  // namespace
