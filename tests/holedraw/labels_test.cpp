// The hole labels: which sprite and frame each hole shows on each machine, the Halloween
// colours, and that a label tells the truth about what the hole scores.
#include <set>

#include "holes/hole_labels.h"
#include "holes/system_tab.h"
#include "tests/holedraw/hole_fixture.h"

namespace {

using holedraw_test::hole_fixture;

// One row of the table test: the three inputs of label_for and the label expected from them. A
// null sprite means the hole shows no label, and then frame, scale and color are not compared.
struct label_case {
    const char* what;
    int mesa, idd;
    double estado;
    const char* sprite;  // nullptr: none
    int frame;
    double scale;
    int color;
};

TEST(HoleLabels, Cases) {
    // The rows with estado 1 show that a ball affects labels by machine: hole 17 of machine 13
    // loses its label, while hole 5 of machine 1 keeps frame 5. Holes 21 on machine 1 and 27 on
    // machine 20 lie just past the last hole and must have no label.
    const std::vector<label_case> cases{
        {"Monkey 16", 1, 16, 0, "stablero_18", 12, 0.8, engine::c_white},
        {"Metro 16", 16, 16, 0, "stablero_18", 16, 0.8, engine::c_white},
        {"Metro 13: the station", 16, 13, 0, "stablero_18", 13, 0.8, engine::c_white},
        {"Cute 16", 20, 16, 0, "stablero_18", 21, 0.8, engine::c_white},
        {"Cute 11", 20, 11, 0, "stablero_18", 8, 0.8, engine::c_white},
        {"Cute 26", 20, 26, 0, "stablero_18", 16, 0.8, engine::c_white},
        {"Cute 12", 20, 12, 0, "stablero_18", 0, 0.8, engine::c_white},
        {"Rock 13", 21, 13, 0, "rock_tile", 1, 0.8, engine::c_white},
        {"Rock 12", 21, 12, 0, "rock_tile", 0, 0.8, engine::c_white},
        {"Rock 20", 21, 20, 0, "stablero_18", 16, 0.8, engine::c_white},
        {"Alien 13", 18, 13, 0, "stablero_18", 0, 0.8, engine::c_white},
        {"Dracula 15", 15, 15, 0, "stablero_18", 0, 0.8, engine::c_white},
        {"Dinosaurs 11", 19, 11, 0, "stablero_18", 11, 0.8, engine::c_white},
        {"Carnaval 17", 23, 17, 0, "stablero_18", 13, 0.8, engine::c_white},
        {"Halloween 20: a red ball", 5, 20, 0, "stablero_bolas", 0, 0.8, 255},
        {"Halloween 12", 5, 12, 0, "stablero_bolas", 1, 0.8, engine::c_white},
        {"Misterio 17", 13, 17, 0, "stablermisterio", 16, 0.9, engine::c_white},
        {"Misterio with a ball", 13, 17, 1, nullptr, 0, 0, 0},
        {"Monkey with a ball keeps it", 1, 5, 1, "stablero_18", 5, 0.8, engine::c_white},
        {"Poker", 17, 5, 0, nullptr, 0, 0, 0},
        {"PAC", 22, 5, 0, nullptr, 0, 0, 0},
        {"Monkey hole 21", 1, 21, 0, nullptr, 0, 0, 0},
        {"Cute hole 27", 20, 27, 0, nullptr, 0, 0, 0},
    };
    for (const label_case& c : cases) {
        SCOPED_TRACE(c.what);
        const hole_label l = label_for(c.mesa, c.idd, c.estado);
        if (!c.sprite) {
            EXPECT_EQ(l.sprite, nullptr);
            continue;
        }
        // A failed ASSERT leaves the whole test, so the rows after this one are not checked
        // either; the trace above names the row.
        ASSERT_NE(l.sprite, nullptr);
        EXPECT_STREQ(l.sprite, c.sprite);
        EXPECT_EQ(l.frame, c.frame);
        EXPECT_DOUBLE_EQ(l.scale, c.scale);
        EXPECT_EQ(l.color, c.color);
    }
}

// A numbered hole shows the very number that a ball in it lights.
TEST(HoleLabels, NumbersMatchWhatTheHoleLights) {
    // These are the same seven machines that have a run window in the run-completion test.
    for (int mesa : {1, 2, 3, 4, 18, 20, 21}) {
        const int holes = mesa == 20 ? 26 : 20;
        for (int idd = 1; idd <= holes; ++idd) {
            const int n = scoring_row(mesa, idd).number;
            // Number 0 means that a ball here lights no number, so there is nothing to compare the
            // frame with.
            if (n == 0) continue;
            const hole_label l = label_for(mesa, idd, 0);
            ASSERT_NE(l.sprite, nullptr) << mesa << " " << idd;
            EXPECT_STREQ(l.sprite, "stablero_18");
            EXPECT_EQ(l.frame, n) << "mesa " << mesa << " hole " << idd;
        }
    }
}

// On Carnaval the number shown is the wheel steps the hole adds.
TEST(HoleLabels, CarnavalShowsTheWheelSteps) {
    for (int idd = 1; idd <= 20; ++idd) {
        const int steps = scoring_row(23, idd).wheel_steps;
        EXPECT_EQ(label_for(23, idd, 0).frame, steps) << idd;  // frame 0, the shared mark, on 12..15
    }
}

// The shared-line mark stands on exactly the unnumbered holes that count the machine's shared line.
TEST(HoleLabels, SharedLineMarks) {
    struct shared_case {
        int mesa, holes, line, frame;
    };
    const std::vector<shared_case> cases{{1, 20, 9, 0},  {2, 20, 9, 0},  {3, 20, 9, 0},  {4, 20, 9, 0},
                                         {15, 20, 9, 0}, {19, 20, 9, 0}, {18, 20, 1, 0}, {23, 20, 5, 0},
                                         {20, 26, 11, 0}, {20, 26, 12, 21}};
    for (const shared_case& c : cases) {
        std::set<int> marked, counting;
        for (int idd = 1; idd <= c.holes; ++idd) {
            const hole_label l = label_for(c.mesa, idd, 0);
            const hole_row row = scoring_row(c.mesa, idd);
            // The null test must come first, because a std::string cannot be built from a null
            // pointer. Numbered holes are left out here and in the counting set below, so a
            // numbered hole that also counts the line upsets neither.
            if (l.sprite && std::string(l.sprite) == "stablero_18" && l.frame == c.frame && row.number == 0 &&
                (c.mesa != 23 || row.wheel_steps == 0))
                marked.insert(idd);
            bool counts = false;
            for (int line : row.lines) counts = counts || line == c.line;
            if (counts && row.number == 0 && row.wheel_steps == 0) counting.insert(idd);
        }
        // Equal sets rule out both errors: a mark on a hole that does not count the line, and a
        // counting hole without its mark.
        EXPECT_EQ(marked, counting) << "mesa " << c.mesa << " line " << c.line;
        // The comparison adds 1 when true, so four marks are expected, or five for each line of
        // machine 20. This also stops two empty sets from passing as equal.
        EXPECT_EQ(marked.size(), 4u + (c.mesa == 20)) << "mesa " << c.mesa;
    }
}

TEST(HoleLabels, HalloweenColours) {
    // Colours hold red in the lowest byte and blue in the highest: 255 is pure red, 65280 is 255 *
    // 256 and so green, and 16776960 is green plus blue, which gives cyan.
    const std::vector<std::pair<int, std::vector<int>>> colours{
        {16776960, {2, 5, 10, 17}},  // cyan, line 11
        {255, {1, 4, 7, 20}},        // red, line 12
        {16711935, {3, 9, 16, 18}},  // magenta, line 13
        {65280, {6, 8, 11, 19}},     // green, line 14
    };
    std::set<int> seen;
    for (const auto& [colour, ids] : colours)
        for (int idd : ids) {
            const hole_label l = label_for(5, idd, 0);
            EXPECT_STREQ(l.sprite, "stablero_bolas");
            EXPECT_EQ(l.frame, 0);
            EXPECT_EQ(l.color, colour) << idd;
            seen.insert(idd);
        }
    // Four groups of four ids give 16 only if no hole is listed twice. With holes 12 to 15 below,
    // that covers all 20 holes.
    EXPECT_EQ(seen.size(), 16u);
    for (int idd = 12; idd <= 15; ++idd) EXPECT_EQ(halloween_colour(5, idd), engine::c_white);
}

class LabelDraw : public hole_fixture {};

// The label is the last thing drawn, unturned and opaque, at the hole's position.
TEST_F(LabelDraw, LastUnturnedAtTheHole) {
    // The gift line and the Mini entries give the hole hints to draw, and the turn of 77 would
    // show up in the label's angle if the label used it.
    table(21);
    g().fruta[1] = 7;
    g().Mini[1] = g().Mini[3] = 1;
    hueco& h = hole(14);
    h.rot_feik = 77;
    const auto c = draw(h);
    // At least two sprites must come before the label, or being last would prove nothing. It is an
    // ASSERT because back() on an empty vector is undefined.
    ASSERT_GE(c.got.size(), 3u);
    const auto& l = c.got.back();
    EXPECT_EQ(l.sprite, "rock_tile");
    EXPECT_EQ(l.frame, 2);
    EXPECT_EQ(l.angle, 0);
    EXPECT_DOUBLE_EQ(l.xscale, 0.8);
    EXPECT_DOUBLE_EQ(l.yscale, 0.8);
    EXPECT_EQ(l.alpha, 1);
    EXPECT_EQ(l.x, h.x);
    EXPECT_EQ(l.y, h.y);
}

TEST_F(LabelDraw, StaysWithABallAndPastTheHintLimit) {
    table(5);
    hueco& h = hole(20);
    h.estado = 1;
    g().bolas = 12;
    const auto c = draw(h);
    // Exactly two sprites are left for a taken hole with bolas at 12, the label being the second;
    // the size must hold before got[1] is read.
    ASSERT_EQ(c.got.size(), 2u);
    EXPECT_EQ(c.got[1].sprite, "stablero_bolas");
    EXPECT_EQ(c.got[1].color, 255);
}

}  // namespace
