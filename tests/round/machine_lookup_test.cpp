// The machine of a number is asked many times a frame and answered from the last lookup: it must
// follow every change of the number and every machine registered after a lookup.
#include <gtest/gtest.h>

#include <cmath>

#include "core/machine.h"
#include "tests/round/round_fixture.h"

namespace {

TEST(MachineLookup, FollowsTheNumberAskedForEveryTime) {
    const double asked[] = {17, 17, 1, 17, 16.5, 16, 0, -3, NAN, 17, 23, 23.0000001, 101};
    for (double mesa : asked) {
        SCOPED_TRACE(mesa);
        const machine_descriptor* want = nullptr;
        for (const machine_descriptor* m : machines())
            if (m->mesa == mesa) want = m;
        EXPECT_EQ(machine_of(mesa), want);
        if (mesa == std::floor(mesa)) {
            EXPECT_EQ(machine_of(static_cast<int>(mesa)), want);
        }
    }
}

TEST(MachineLookup, AMachineRegisteredAfterALookupIsFound) {
    constexpr int number = 4001;  // past the direct table's end
    EXPECT_EQ(machine_of(number), nullptr);
    EXPECT_EQ(machine_of(number), nullptr);  // now the last lookup
    register_machine({.mesa = number, .name = "Prueba tardia"});
    const machine_descriptor* m = machine_of(number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "Prueba tardia");
    EXPECT_EQ(machine_of(static_cast<double>(number)), m);
}

class current_machine_test : public round_test::round_fixture {};

TEST_F(current_machine_test, FollowsEveryWriteOfTheGamesNumber) {
    enter("Pinball_Poker");
    EXPECT_EQ(current_machine(gm())->name, "Poker");
    EXPECT_TRUE(card_field(gm()));
    g().mesa = 1;
    EXPECT_EQ(current_machine(gm())->name, "Monkey");
    EXPECT_FALSE(card_field(gm()));
    g().mesa = 0;
    EXPECT_EQ(current_machine(gm()), nullptr);
    g().mesa = 17;
    EXPECT_TRUE(card_field(gm()));
}

}  // namespace
