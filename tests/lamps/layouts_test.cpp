// The four layouts of the table lamps, the number lamps and Alien's lamps: counter values to the
// lamps shown.
#include <vector>

#include "lamps_fixture.h"
#include "tables/lamp_layout.h"
#include "tables/lamp_rules.h"
#include "tables/luz_pinball_v2.h"
#include "tables/numero_detect.h"

namespace lamps_test {
namespace {

using tables::counter;
using tables::lamp_rule;

// The general ladder, the one Carnaval's room names for its line lamps, and the ones Rock and
// Cute register for their own selectors.
enum class lamp_layout { general, carnaval, rock, cute };
const tables::lamp_ladder& blocks_of(lamp_layout k) {
    static const tables::lamp_ladder none;
    switch (k) {
        case lamp_layout::carnaval: {
            const tables::lamp_room* r = tables::find_lamp_room("Pinball_Carnaval");
            return r ? r->line_lamps : none;
        }
        case lamp_layout::rock:
            return tables::selector_ladder("r") ? *tables::selector_ladder("r") : none;
        case lamp_layout::cute:
            return tables::selector_ladder("c") ? *tables::selector_ladder("c") : none;
        case lamp_layout::general:
            break;
    }
    return tables::general_ladder();
}
std::optional<lamp_rule> layout_rule(lamp_layout k, int id) { return tables::rule_in(blocks_of(k), id); }

// Each layout id names the counter and threshold it shows.
TEST(LampLayouts, IdsToCountersAndThresholds) {
    struct row {
        lamp_layout layout;
        int id;
        lamp_rule rule;
    };
    const row rows[] = {
        {lamp_layout::general, 1, {counter::fruta, 1, 0}},   {lamp_layout::general, 8, {counter::fruta, 2, 3}},
        {lamp_layout::general, 36, {counter::fruta, 9, 3}},  {lamp_layout::general, 37, {counter::fruta, 1, 4}},
        {lamp_layout::general, 44, {counter::fruta, 8, 4}},  {lamp_layout::general, 45, {counter::fruta, 10, 0}},
        {lamp_layout::general, 50, {counter::fruta, 10, 5}}, {lamp_layout::general, 51, {counter::fruta, 12, 0}},
        {lamp_layout::general, 54, {counter::fruta, 12, 3}}, {lamp_layout::general, 55, {counter::fruta, 11, 0}},
        {lamp_layout::general, 58, {counter::fruta, 11, 3}}, {lamp_layout::general, 59, {counter::fruta, 13, 0}},
        {lamp_layout::general, 66, {counter::fruta, 14, 3}}, {lamp_layout::general, 31, {counter::fruta, 8, 2}},
        {lamp_layout::carnaval, 1, {counter::fruta, 1, 0}},  {lamp_layout::carnaval, 20, {counter::fruta, 4, 4}},
        {lamp_layout::carnaval, 21, {counter::fruta, 5, 0}}, {lamp_layout::carnaval, 24, {counter::fruta, 5, 3}},
        {lamp_layout::carnaval, 25, {counter::fruta, 6, 0}}, {lamp_layout::carnaval, 30, {counter::fruta, 6, 5}},
        {lamp_layout::carnaval, 31, {counter::fruta, 7, 0}}, {lamp_layout::carnaval, 47, {counter::fruta, 23, 0}},
        {lamp_layout::rock, 1, {counter::fruta, 1, 0}},      {lamp_layout::rock, 32, {counter::fruta, 4, 7}},
        {lamp_layout::rock, 33, {counter::mini, 1, 0}},      {lamp_layout::rock, 36, {counter::mini, 4, 0}},
        {lamp_layout::rock, 37, {counter::minor, 1, 0}},     {lamp_layout::rock, 41, {counter::minor, 5, 0}},
        {lamp_layout::rock, 42, {counter::mayor, 1, 0}},     {lamp_layout::rock, 46, {counter::mayor, 5, 0}},
        {lamp_layout::rock, 47, {counter::grand, 1, 0}},     {lamp_layout::rock, 51, {counter::grand, 5, 0}},
        {lamp_layout::rock, 52, {counter::fruta, 9, 0}},     {lamp_layout::rock, 57, {counter::fruta, 9, 5}},
        {lamp_layout::cute, 1, {counter::fruta, 1, 0}},      {lamp_layout::cute, 60, {counter::fruta, 12, 4}},
        {lamp_layout::cute, 61, {counter::fruta, 13, 0}},    {lamp_layout::cute, 66, {counter::fruta, 13, 5}},
    };
    for (const row& r : rows) {
        const auto got = layout_rule(r.layout, r.id);
        ASSERT_TRUE(got.has_value()) << static_cast<int>(r.layout) << " id " << r.id;
        EXPECT_EQ(*got, r.rule) << static_cast<int>(r.layout) << " id " << r.id << ": counter " << got->index
                                << " threshold " << got->threshold;
    }
    for (auto [layout, last] : {std::pair{lamp_layout::general, 66}, {lamp_layout::carnaval, 47},
                                {lamp_layout::rock, 57}, {lamp_layout::cute, 66}}) {
        EXPECT_FALSE(layout_rule(layout, 0).has_value());
        EXPECT_FALSE(layout_rule(layout, last + 1).has_value());
        for (int id = 1; id <= last; ++id) EXPECT_TRUE(layout_rule(layout, id).has_value()) << id;
    }
}

// A room's line lamps follow the ladder its lamp layout names, else the general one; a second
// ladder for a machine's own selector is refused.
TEST(LampLayouts, LineLampsFollowTheirRoomsLadder) {
    EXPECT_EQ(&tables::line_ladder("Pinball_Carnaval"), &blocks_of(lamp_layout::carnaval));
    EXPECT_EQ(&tables::line_ladder("Pinball_Monkey"), &tables::general_ladder());
    EXPECT_EQ(&tables::line_ladder(""), &tables::general_ladder());
    EXPECT_EQ(&tables::line_ladder("Pinball_Carnaval"), &blocks_of(lamp_layout::carnaval));
    EXPECT_EQ(tables::last_id(tables::general_ladder()), 66);
    EXPECT_THROW(tables::register_selector_ladder("r", {{1, 1, counter::fruta, 1, 1}}), std::logic_error);
    EXPECT_EQ(tables::last_id(blocks_of(lamp_layout::rock)), 57);
}

// Within a line the thresholds count up from 0 in id order, one lamp per ball.
TEST(LampLayouts, LinesFillOneLampPerBall) {
    for (auto layout : {lamp_layout::general, lamp_layout::carnaval, lamp_layout::rock, lamp_layout::cute}) {
        for (const auto& b : blocks_of(layout)) {
            for (int id = b.first_id; id <= b.last_id; ++id) {
                const auto r = *layout_rule(layout, id);
                const int off = id - b.first_id;
                EXPECT_EQ(r.index, b.first_index + off / b.per);
                EXPECT_EQ(r.threshold, b.base + off % b.per);
            }
        }
    }
}

class LampObjects : public lamps_fixture {};

// A line lamp with threshold t is shown only once its counter is above t; the counter of 3 shows
// the first three lamps of a line.
TEST_F(LampObjects, LineLampShownOnlyAboveItsThreshold) {
    start(3);
    std::vector<luz_pinball_v2*> line2;
    for (int id = 5; id <= 8; ++id) line2.push_back(&lamp("l", id));
    luz_pinball_v2& fifth = lamp("l", 38);
    for (int count = 0; count <= 6; ++count) {
        g().fruta[2] = count;
        frames(1);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(line2[j]->visible, count > j) << "count " << count << " lamp " << j;
        EXPECT_EQ(fifth.visible, count > 4) << "count " << count;
    }
}

TEST_F(LampObjects, LinesElevenAndTwelveTakeTheirIdsCrossed) {
    start(5);
    luz_pinball_v2& a = lamp("l", 51);
    luz_pinball_v2& b = lamp("l", 55);
    g().fruta[12] = 1;
    frames(1);
    EXPECT_TRUE(a.visible);
    EXPECT_FALSE(b.visible);
    g().fruta[12] = 0;
    g().fruta[11] = 1;
    frames(1);
    EXPECT_FALSE(a.visible);
    EXPECT_TRUE(b.visible);
}

TEST_F(LampObjects, NumberLampsWithTheirNumbers) {
    start(1);
    std::vector<luz_pinball_v2*> n;
    for (int k = 1; k <= 20; ++k) n.push_back(&lamp("n", k));
    g().Numinic[3] = 1;
    g().Numinic[7] = 2;  // two balls light it as one does
    g().Numinic[20] = 1;
    frames(1);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(n[k - 1]->visible, k == 3 || k == 7 || k == 20) << k;
    g().Numinic[7] = 0;
    frames(1);
    EXPECT_FALSE(n[6]->visible);
}

// l 31 is Carnaval's wheel position 0 in its room and line 8's third lamp everywhere else.
TEST_F(LampObjects, CarnavalLayoutOnlyInItsRoom) {
    start(23);
    luz_pinball_v2& l31 = lamp("l", 31);
    g().fruta[7] = 1;
    g().fruta[8] = 0;
    EXPECT_EQ(tables::lamp_shows(l31, blocks_of(lamp_layout::carnaval)), std::optional<bool>(true));
    EXPECT_EQ(tables::lamp_shows(l31, tables::general_ladder()), std::optional<bool>(false));
    g().fruta[7] = 0;
    g().fruta[8] = 3;
    EXPECT_EQ(tables::lamp_shows(l31, blocks_of(lamp_layout::carnaval)), std::optional<bool>(false));
    EXPECT_EQ(tables::lamp_shows(l31, tables::general_ladder()), std::optional<bool>(true));
    // Ids 48..66 have no Carnaval meaning: the lamp keeps what it shows.
    luz_pinball_v2& l50 = lamp("l", 50);
    g().fruta[10] = 6;
    EXPECT_FALSE(tables::lamp_shows(l50, blocks_of(lamp_layout::carnaval)).has_value());
    EXPECT_EQ(tables::lamp_shows(l50, tables::general_ladder()), std::optional<bool>(true));
}

TEST_F(LampObjects, CarnavalRoomShowsWheelPositions) {
    enter("Pinball_Carnaval");
    g().fruta[1] = 5;
    g().fruta[6] = 2;
    g().fruta[7] = 1;   // position 0
    g().fruta[23] = 1;  // position 16
    frames(1);
    for (luz_pinball_v2* l : game->each<luz_pinball_v2>()) {
        const int id = static_cast<int>(l->l);
        const bool want = (id >= 1 && id <= 5) || id == 25 || id == 26 || id == 31 || id == 47;
        EXPECT_EQ(l->visible, want) << "l " << id;
    }
}

TEST_F(LampObjects, RockJackpotsAndLines) {
    start(21);
    std::vector<luz_pinball_v2*> r;
    for (int id = 1; id <= 57; ++id) r.push_back(&lamp("r", id));
    g().fruta[1] = 8;  // the whole first line
    g().fruta[4] = 3;
    g().Mini[2] = 1;
    g().Minor[5] = 1;
    g().Mayor[1] = 1;
    g().Grand[3] = 1;
    g().fruta[9] = 9;  // far above the last threshold: the whole line
    frames(1);
    auto shown = [&](int id) { return r[id - 1]->visible; };
    for (int id = 1; id <= 8; ++id) EXPECT_TRUE(shown(id)) << id;
    for (int id = 9; id <= 24; ++id) EXPECT_FALSE(shown(id)) << id;
    for (int id = 25; id <= 32; ++id) EXPECT_EQ(shown(id), id <= 27) << id;
    for (int id = 33; id <= 51; ++id) EXPECT_EQ(shown(id), id == 34 || id == 41 || id == 42 || id == 49) << id;
    for (int id = 52; id <= 57; ++id) EXPECT_TRUE(shown(id)) << id;
}

TEST_F(LampObjects, CuteLayout) {
    start(20);
    std::vector<luz_pinball_v2*> c;
    for (int id = 1; id <= 66; ++id) c.push_back(&lamp("c", id));
    g().fruta[12] = 5;
    g().fruta[13] = 2;
    g().fruta[3] = 1;
    frames(1);
    for (int id = 1; id <= 66; ++id) {
        const bool want = (id >= 56 && id <= 60) || id == 61 || id == 62 || id == 11;
        EXPECT_EQ(c[id - 1]->visible, want) << "c " << id;
    }
}

// A later selector overrides an earlier one; a lamp with none keeps what it shows.
TEST_F(LampObjects, SelectorsInOrderAndNone) {
    start(1);
    luz_pinball_v2& both = lamp("n", 4);
    both.l = 1;
    luz_pinball_v2& none = lamp("n", 0);
    luz_pinball_v2& outside = lamp("l", 67);
    g().Numinic[4] = 1;
    g().fruta[1] = 0;
    frames(1);
    EXPECT_FALSE(both.visible);  // the line's test comes last
    EXPECT_TRUE(none.visible);   // as placed
    EXPECT_TRUE(outside.visible);
    none.visible = false;
    frames(1);
    EXPECT_FALSE(none.visible);
}

// Alien's lamps: numbers, and the run lamp of the longest run only; no blink.
TEST_F(LampObjects, AlienNumberAndRunLamps) {
    start(18);
    std::vector<numero_detect*> nums, runs;
    for (int k = 1; k <= 16; ++k) {
        auto& d = game->create<numero_detect>(0, 0);
        d.nim = k;
        nums.push_back(&d);
    }
    for (int k = 1; k <= 8; ++k) {
        auto& d = game->create<numero_detect>(0, 0);
        d.idexd = k;
        runs.push_back(&d);
    }
    auto& neither = game->create<numero_detect>(0, 0);
    for (auto* d : nums) EXPECT_FALSE(d->visible);  // hidden from creation
    for (int k = 1; k <= 5; ++k) g().Numinic[k] = 1;
    g().Numinic[9] = 2;
    g().fruta[11] = 4;  // the run of five, as the run detection flags it
    frames(1);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(nums[k - 1]->visible, k <= 5 || k == 9) << k;
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(runs[k - 1]->visible, k == 2) << k;
    EXPECT_FALSE(neither.visible);
    g().fruta[11] = 3;  // the test is greater than 3
    frames(1);
    EXPECT_FALSE(runs[1]->visible);
}

}  // namespace
}  // namespace lamps_test
