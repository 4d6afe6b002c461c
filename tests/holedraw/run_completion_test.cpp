// The run-completion test: which empty holes are marked for a set of lit numbers, how much each
// turns per frame, and when the mark is cleared.
#include <map>
#include <set>

#include "holes/run_completion.h"
#include "tests/holedraw/hole_fixture.h"

namespace {

using holedraw_test::hole_fixture;

TEST(RunWindow, PerMachine) {
    const std::map<int, int> expected{{1, 4}, {2, 4}, {3, 4}, {18, 4}, {4, 5}, {20, 5}, {21, 5}};
    for (int mesa = 0; mesa <= 30; ++mesa) {
        const auto it = expected.find(mesa);
        EXPECT_EQ(run_window(mesa), it == expected.end() ? 0 : it->second) << "mesa " << mesa;
    }
}

// With every other number lit, a number can be completed through every window that holds it.
TEST(RunWindow, WindowsPerNumberWithEverythingElseLit) {
    const std::map<int, std::vector<int>> windows{
        {4, {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1}},
        {5, {1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1}},
    };
    for (const auto& [w, counts] : windows)
        for (int n = 1; n <= 16; ++n) {
            globals g;
            for (int k = 1; k <= 16; ++k) g.Numinic[k] = k == n ? 0 : 1;
            EXPECT_EQ(completable_windows(g, n, w), counts[n - 1]) << "number " << n << ", window " << w;
        }
}

TEST(RunWindow, LitNumberAndNumbersOutsideOneToSixteenHaveNone) {
    globals g;
    for (int k = 1; k <= 20; ++k) g.Numinic[k] = 1;
    g.Numinic[5] = 0;
    EXPECT_EQ(completable_windows(g, 6, 4), 0);   // its own number is lit
    EXPECT_EQ(completable_windows(g, 17, 4), 0);  // lights 17 to 20 play no part
    EXPECT_EQ(completable_windows(g, 0, 4), 0);
    // 16 and 1 are not neighbours: 14, 15, 16 lit do not help number 1.
    globals h;
    h.Numinic[14] = h.Numinic[15] = h.Numinic[16] = 1;
    EXPECT_EQ(completable_windows(h, 1, 4), 0);
}

class RunCompletion : public hole_fixture {
protected:
    // Marked holes with the degrees each turned in one frame.
    std::map<int, double> marked_after_one_frame() {
        std::map<int, double> before;
        for (hueco* h : holes) before[static_cast<int>(h->idd)] = h->rot_feik;
        frames(1);
        std::map<int, double> got;
        for (hueco* h : holes)
            if (h->reala != 0) got[static_cast<int>(h->idd)] = h->rot_feik - before[static_cast<int>(h->idd)];
        return got;
    }
};

TEST_F(RunCompletion, MarkedHolesPerMachine) {
    struct run_case {
        const char* what;
        int mesa, holes;
        std::vector<int> lit;
        std::map<int, double> marked;  // hole id -> degrees per frame
    };
    const std::vector<run_case> cases{
        {"Monkey 2..4", 1, 20, {2, 3, 4}, {{1, 3}, {5, 3}}},
        {"Monkey 1, 3..5: hole 2 twice", 1, 20, {1, 3, 4, 5}, {{2, 6}, {6, 3}}},
        {"Jungle 2..4", 2, 20, {2, 3, 4}, {{1, 3}, {5, 3}}},
        {"777 12..14: holes 11 and 19 (numbers 11 and 15)", 3, 20, {12, 13, 14}, {{11, 3}, {19, 3}}},
        {"Payaso 2..4: windows of 5", 4, 20, {2, 3, 4}, {}},
        {"Payaso 2..5", 4, 20, {2, 3, 4, 5}, {{1, 3}, {6, 3}}},
        {"Cute 7..10", 20, 26, {7, 8, 9, 10}, {{21, 3}, {6, 3}}},
        {"Rock 7..10", 21, 20, {7, 8, 9, 10}, {{11, 3}, {6, 3}}},
        {"Alien 13..15", 18, 20, {13, 14, 15}, {{16, 3}, {20, 3}}},
        {"Halloween all but 1", 5, 20, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {}},
        {"Misterio 2..4", 13, 20, {2, 3, 4}, {}},
        {"Dracula 2..4", 15, 20, {2, 3, 4}, {}},
        {"Metro 2..4", 16, 20, {2, 3, 4}, {}},
        {"Poker 2..4", 17, 20, {2, 3, 4}, {}},
        {"Dinosaurs 2..4", 19, 20, {2, 3, 4}, {}},
        {"Carnaval 2..4", 23, 20, {2, 3, 4}, {}},
    };
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.what);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        for (int k = 1; k <= 20; ++k) g().Numinic[k] = 0;
        table(c.mesa, c.holes);
        for (int n : c.lit) g().Numinic[n] = 1;
        EXPECT_EQ(marked_after_one_frame(), c.marked);
    }
}

TEST_F(RunCompletion, NumberTakenTwiceCountsAsLit) {
    table(1);
    g().Numinic[2] = 2;
    g().Numinic[3] = 1;
    g().Numinic[4] = 3;
    EXPECT_EQ(marked_after_one_frame(), (std::map<int, double>{{1, 3}, {5, 3}}));
}

TEST_F(RunCompletion, HolesWithoutANumberAreNeverMarked) {
    table(20, 26);
    for (int k = 1; k <= 16; ++k) g().Numinic[k] = 1;
    g().Numinic[8] = 0;  // hole 11 carries 8
    const auto marked = marked_after_one_frame();
    EXPECT_EQ(marked, (std::map<int, double>{{11, 15}}));
}

TEST_F(RunCompletion, ClearedOnlyWhileTheHoleHoldsABall) {
    table(1);
    for (int n : {2, 3, 4}) g().Numinic[n] = 1;
    frames(1);
    ASSERT_EQ(hole(1).reala, 1);
    // The gift numbers went away (a new bet): an empty hole keeps its mark.
    for (int n : {2, 3, 4}) g().Numinic[n] = 0;
    frames(1);
    EXPECT_EQ(hole(1).reala, 1);
    // A ball in it: cleared in the next step and kept clear, however the lights stand.
    for (int n : {2, 3, 4}) g().Numinic[n] = 1;
    hole(1).estado = 1;
    const double rot = hole(1).rot_feik;
    frames(1);
    EXPECT_EQ(hole(1).reala, 0);
    frames(3);
    EXPECT_EQ(hole(1).reala, 0);
    EXPECT_EQ(hole(1).rot_feik, rot);  // a full hole does not turn
}

TEST_F(RunCompletion, TheStepWrapsTheAngleAfterTheTest) {
    table(1);
    for (int n : {1, 3, 4, 5}) g().Numinic[n] = 1;  // hole 2: two windows
    hole(2).rot_feik = 355;
    frames(1);  // 355 + 6 = 361, then the wrap
    EXPECT_EQ(hole(2).rot_feik, 1);
    hole(2).rot_feik = 354;
    frames(1);  // exactly 360 stays
    EXPECT_EQ(hole(2).rot_feik, 360);
}

}  // namespace
