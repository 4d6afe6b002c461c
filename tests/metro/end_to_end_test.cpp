// Metro rounds through the real binary: bet, play, the lever until the round ends, collect.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/lever_round.h"

namespace {

TEST(MetroBinary, RoundsEndPayAndRepeatWithTheirSeed) {
    test::temp_dir tmp{"pinball-metro-e2e"};
    ASSERT_TRUE(tmp.ok());
    // The outcomes follow the table's pins and holes: a change of the table may ask for other
    // seeds (the same script by hand, see tests/support/lever_round.h).
    // Seed 27 gives route set 3 and the station pair 1/16, which the "facil" route pays (2 x 10).
    // Without extra balls the countdown ends the round, with both bought the last ball does (15
    // frames after it settles).
    using C = test::lever_round_case;
    for (const C c : {C{27, false, 20}, C{981, false, 80}, C{7, false, 0}, C{27, true, 20}, C{34, true, 500},
                      C{2, true, 0}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.extra_balls ? " with extra balls" : ""));
        const auto state = test::check_lever_round(tmp.path, "Pinball_Metro", c);
        if (state.is_null() || c.won == 0) continue;
        // Collected: the stations are clear again.
        for (int s = 1; s <= 20; ++s) EXPECT_EQ(state["idmetro_" + std::to_string(s)], 0) << s;
    }
    // The same seed plays the same round: the round start's re-seed comes from the one generator.
    std::filesystem::create_directories(tmp.path / "again");
    const auto again = test::check_lever_round(tmp.path / "again", "Pinball_Metro", C{981, false, 80});
    EXPECT_FALSE(again.is_null());
}

}  // namespace
