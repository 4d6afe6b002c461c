// The ball rule's table: free balls, extra balls and end path of every machine.
#include <gtest/gtest.h>

#include <vector>

#include "core/ball_rule.h"

namespace {

// How the last ball ends the round: at once, or by the piece that carries the delayed end.
enum class ends { now, dispenser, controller, wheel };
// What runs on a landing before the rule decides.
enum class feature { none, own };

struct rule_case {
    int mesa;
    int free_balls;
    int extra_at_most;
    bool random_bonus;
    ends end;
    feature landing;
};

TEST(BallRule, EveryMachine) {
    using E = ends;
    using F = feature;
    const std::vector<rule_case> cases = {
        {1, 5, 0, false, E::now, F::none},          // Monkey
        {2, 5, 1, false, E::now, F::none},          // Jungle
        {3, 5, 2, true, E::now, F::none},           // 777
        {4, 5, 3, true, E::now, F::none},           // Payaso
        {5, 5, 2, true, E::now, F::none},           // Halloween
        {13, 5, 2, false, E::now, F::none},         // Misterio
        {15, 5, 0, false, E::now, F::own},
        {16, 5, 2, false, E::dispenser, F::own},
        {17, 5, 1, false, E::controller, F::own},
        {18, 7, 4, false, E::dispenser, F::none},
        {19, 5, 2, false, E::now, F::own},
        {20, 6, 3, true, E::now, F::none},          // Cute
        {21, 8, 2, true, E::now, F::none},          // Rock
        {23, 6, 2, false, E::wheel, F::none},          // Carnaval
        {12, 5, 1, false, E::now, F::none},         // dormant card board
        {14, 5, 2, false, E::now, F::own},          // dormant time balls (leaves a time ball)
    };
    for (const auto& c : cases) {
        const ball_rule* r = ball_rule_of(c.mesa);
        ASSERT_NE(r, nullptr) << c.mesa;
        EXPECT_EQ(r->random_bonus, c.random_bonus) << c.mesa;
        const machine_descriptor* m = machine_of(c.mesa);
        EXPECT_EQ(static_cast<bool>(m->end.arm), c.end != E::now) << c.mesa;
        EXPECT_EQ(static_cast<bool>(m->end.piece_present), c.end != E::now) << c.mesa;
        EXPECT_EQ(static_cast<bool>(m->landing_feature), c.landing == F::own) << c.mesa;
        // Walk a whole round: the first ball comes with the round start, each landing decides.
        int free_landings = 0, window_landings = 0;
        double b = 0;
        for (;; b += 1) {
            rule_stage s = rule_stage_of(*r, b);
            if (s == rule_stage::free_ball) ++free_landings;
            else if (s == rule_stage::extra_window) ++window_landings;
            else break;
        }
        EXPECT_EQ(free_landings + 1, c.free_balls) << c.mesa;  // plus the round start's ball
        EXPECT_EQ(window_landings, c.extra_at_most) << c.mesa;
    }
    for (int mesa : {0, 6, 22, 101, 102}) EXPECT_EQ(ball_rule_of(mesa), nullptr) << mesa;
}

}  // namespace
