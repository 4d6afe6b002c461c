// A round on Dracula and on Dinosaurs with the real binary, played through the buttons and the
// lever: it ends, the win the log reports is what the play button collects, and the balance in
// the save file is the starting balance less the bet plus that win.
#include <gtest/gtest.h>

#include "tests/support/table_round.h"

namespace {

// Bet 10, play, a pull every 450 frames (a ball back on the lever is pulled again; with no ball
// there the pull does nothing), then the play button: it collects a win, or starts a new round.
std::string round_script(const std::string& room, long collect_at) {
    std::string s = test::tap_bet(60) + test::tap_play(75);
    for (int k = 0; k < 8; ++k) s += test::pull(160 + 450 * k);
    s += "1300 shot " + std::string(PINBALL_BUILD_DIR) + "/" + room + "_mid_round.png\n";
    return s + test::tap_play(collect_at);
}

class GiftTablesEndToEnd : public ::testing::TestWithParam<const char*> {
protected:
    test::temp_dir tmp{"pinball-gifts"};
};

TEST_P(GiftTablesEndToEnd, ARoundEndsAndTheSavedBalanceHoldsItsWin) {
    ASSERT_TRUE(tmp.ok());
    bool some_win = false;
    for (int seed : {2, 3, 4}) {
        const test::table_run r = test::play_table(tmp.path, GetParam(), round_script(GetParam(), 4000), 4100, seed);
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_TRUE(r.state.is_object());
        if (r.wins.size() != 1) continue;  // a ball left lying for the free-ball button
        const double win = r.wins[0];
        ASSERT_TRUE(r.saved_balance.has_value());
        // A win is collected; after a lost round the tap stakes the next round's bet.
        EXPECT_EQ(*r.saved_balance, win > 0 ? 10000 - 10 + win : 10000 - 20) << GetParam() << " seed " << seed;
        EXPECT_EQ(r.state["saldo"].get<double>(), *r.saved_balance);
        some_win = some_win || win > 0;
    }
    EXPECT_TRUE(some_win) << GetParam() << ": no seed won a round";
}

INSTANTIATE_TEST_SUITE_P(Rooms, GiftTablesEndToEnd, ::testing::Values("Pinball_Dracula", "Pinball_Dinosaurs"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

}  // namespace
