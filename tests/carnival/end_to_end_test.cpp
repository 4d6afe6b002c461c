// Carnaval rounds through the real binary: bet, play, the lever until the round ends (after the
// wheel has turned the last ball's steps), collect.
#include <gtest/gtest.h>

#include "tests/support/lever_round.h"

namespace {

TEST(CarnavalBinary, RoundsEndAndPay) {
    test::temp_dir tmp{"pinball-carnaval-e2e"};
    ASSERT_TRUE(tmp.ok());
    // The outcomes follow the table's pins and holes: a change of the table may ask for other
    // seeds (the same script by hand, see tests/support/lever_round.h).
    // Without extra balls the countdown ends the round; with both bought the last ball does, once
    // the wheel has turned its steps.
    using C = test::lever_round_case;
    for (const C c : {C{150, false, 80}, C{1, false, 0}, C{32, true, 150}, C{10, true, 250}, C{6, true, 0}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.extra_balls ? " with extra balls" : ""));
        const auto state = test::check_lever_round(tmp.path, "Pinball_Carnaval", c);
        if (state.is_null()) continue;
        // No step is left waiting, and the wheel has turned.
        EXPECT_EQ(state["aumentador_brutal"], 0);
        EXPECT_GE(state["deboestar"].get<double>(), 1);
    }
}

}  // namespace
