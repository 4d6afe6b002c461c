// The time-ball table (machine 14): the clock's hour and hand, the slot table, the take-back
// table, time balls freeing holes, and the retry button's two chances.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/buttons.h"
#include "core/round_actions.h"
#include "dormant/time_balls/time_balls.h"
#include "holes/system_tab.h"
#include "tests/scoring/table_fixture.h"

namespace {

using scoring_test::table_fixture;

// Hours fold onto a twelve-hour dial and the hand turns -30 degrees for each one: 15 folds to 3,
// and 3 * -30 = -90. Both 0 and 12 fold to 0, which leaves the hand at angle 0.
TEST(TimeBallClock, HourFoldAndHand) {
    struct hour_case {
        int hour, folded;
        double angle;
    };
    for (const auto& c : std::vector<hour_case>{{15, 3, -90}, {0, 0, 0}, {12, 0, 0}, {23, 11, -330},
                                                {11, 11, -330}, {1, 1, -30}, {13, 1, -30}}) {
        EXPECT_EQ(time_balls::fold_hour(c.hour), c.folded) << c.hour;
        EXPECT_EQ(time_balls::hand_angle(time_balls::fold_hour(c.hour)), c.angle) << c.hour;
    }
}

// A row with 23 distinct integers, the lowest 1 and the highest 23, must hold each number from 1
// to 23, so no two time balls share a slot within an hour.
TEST(TimeBallSlots, EveryHourIsAPermutationAndHourZeroTheIdentity) {
    const auto& t = time_balls::slot_table();
    for (int h = 0; h < 12; ++h) {
        std::set<int> seen(t[h].begin(), t[h].end());
        EXPECT_EQ(seen.size(), 23u) << "hour " << h;
        EXPECT_EQ(*seen.begin(), 1) << "hour " << h;
        EXPECT_EQ(*seen.rbegin(), 23) << "hour " << h;
        // Columns count from zero, so index 8 is time ball 9.
        EXPECT_EQ(t[h][8], 9) << "time ball 9 keeps its point at hour " << h;
    }
    for (int n = 1; n <= 23; ++n) EXPECT_EQ(t[0][n - 1], n);
}

// Hour 0 gives the balls their own points, and the other hours trade them: ball 23 at hour 0 and
// ball 1 at hour 2 both map to (716, 1174).
TEST(TimeBallSlots, PointsByHour) {
    struct slot_case {
        int hour;
        double n, x, y;
    };
    for (const auto& c : std::vector<slot_case>{{3, 1, 476, 1714},
                                                {0, 1, 161, 1353},
                                                {0, 23, 716, 1174},
                                                {7, 9, 556, 1534},
                                                {11, 9, 556, 1534},
                                                {2, 1, 716, 1174},
                                                {11, 20, 476, 1353}}) {
        const auto p = time_balls::slot_for(c.hour, c.n);
        ASSERT_TRUE(p.has_value()) << c.hour << " " << c.n;
        EXPECT_EQ(p->x, c.x) << c.hour << " " << c.n;
        EXPECT_EQ(p->y, c.y) << c.hour << " " << c.n;
    }
    // The number arrives as a double, so a fraction such as 2.5 has to be refused as well as
    // anything outside 1 to 23.
    for (double n : {0.0, 24.0, -1.0, 2.5}) EXPECT_FALSE(time_balls::slot_for(4, n).has_value()) << n;
}

TEST(TimeBallTakeBack, IsTheScoringRowOfEveryHole) {
    for (int n = 1; n <= 23; ++n) {
        // Both lists are sorted because only their contents matter, not their order; a line listed
        // twice would still have to appear twice in the other.
        std::vector<int> a = time_balls::take_back(n), b = scoring_row(14, n).lines;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "hole " << n;
        EXPECT_FALSE(a.empty()) << "hole " << n;
    }
    EXPECT_TRUE(time_balls::take_back(0).empty());
    EXPECT_TRUE(time_balls::take_back(24).empty());
}

class TimeBalls : public table_fixture {
protected:
    // The ball is created on the hole's own point, so the two overlap from the first frame.
    bola_tiempo& time_ball(hueco* over, double idd) {
        auto& t = gm->create<bola_tiempo>(over->x, over->y);
        t.idd = idd;
        return t;
    }
    botones& retry_button() {
        auto& b = gm->create<botones>(100, 2600);
        b.idd = 8;
        return b;
    }
};

// Each field starts at a value other than its reset value, so a reset that was left out would
// show.
TEST_F(TimeBalls, AMarkedBallFreesATakenHoleAndTheRoundHasABallLess) {
    table(14, 5);
    hueco* h = hole(2);
    h->estado = 1;
    h->rot_feik = 40;
    h->image_index = 3;
    h->random_estado = 19;
    h->set_mask("sball_60");
    gm->g.bolas = 3;
    bola_tiempo& t = time_ball(h, 0);  // no number: it stays put
    t.matar = 1;
    frames(1);
    EXPECT_EQ(h->estado, 0);
    EXPECT_EQ(h->rot_feik, 0);
    EXPECT_EQ(h->image_index, 0);
    EXPECT_EQ(h->random_estado, 0);
    EXPECT_EQ(h->mask_index, nullptr);
    EXPECT_EQ(gm->g.bolas, 2);
    EXPECT_EQ(gm->count<bola_tiempo>(), 0);
}

TEST_F(TimeBalls, AnUnmarkedBallPassesOver) {
    table(14, 5);
    hueco* h = hole(2);
    h->estado = 1;
    gm->g.bolas = 3;
    time_ball(h, 0);
    frames(3);
    EXPECT_EQ(h->estado, 1);
    EXPECT_EQ(gm->g.bolas, 3);
    EXPECT_EQ(gm->count<bola_tiempo>(), 1);
}

// The target (476, 1714) is ball 1's slot at hour 3. The start is read after the landing, so drift
// up to then does not count towards the ten frames.
TEST_F(TimeBalls, ALandingLeavesOneTimeBallThatDriftsToItsSlot) {
    table(14, 5);
    gm->g.horaprro = 3;
    land(1);
    ASSERT_EQ(gm->count<bola_tiempo>(), 1);
    bola_tiempo* t = gm->first<bola_tiempo>();
    EXPECT_EQ(t->idd, 1);
    const double x0 = t->x, y0 = t->y;
    frames(10);
    // 10 % of the way each frame: about 65 % after ten frames
    EXPECT_NEAR((t->x - x0) / (476 - x0), 1 - std::pow(0.9, 10), 0.02);
    EXPECT_NEAR((t->y - y0) / (1714 - y0), 1 - std::pow(0.9, 10), 0.02);
}

TEST_F(TimeBalls, TiempoSystemTakesBackTheHolesCountsAndMarks) {
    table(14, 10);
    gm->g.fruta = {};
    auto& t = time_ball(hole(9), 9);
    auto& other = gm->create<bola_tiempo>(10, 10);
    Tiempo_System(*gm);
    for (int line : {1, 4, 5, 9}) EXPECT_EQ(gm->g.fruta[line], -1) << line;
    for (int line : {2, 3, 6, 7, 8, 10}) EXPECT_EQ(gm->g.fruta[line], 0) << line;
    EXPECT_EQ(t.matar, 1);
    EXPECT_EQ(other.matar, 1);
}

// Each accepted press costs the bet of 10: the balance goes 1000, 990, 980 while the chances go 2,
// 1, 0. The third press has a time ball to act on but no chance left, so counts and balance stay
// as they were.
TEST_F(TimeBalls, TwoRetriesThenNone) {
    table(14, 5);
    gm->g.saldo = 1000;
    gm->g.apuesta = 10;
    gm->g.bolas = 2;
    botones& b = retry_button();
    for (int k = 1; k <= 3; ++k) {
        gm->g.fruta = {};
        time_ball(hole(2), 2);
        boton_4(b);
        const bool acted = k <= 2;
        EXPECT_EQ(gm->g.chancesperror, acted ? 2 - k : 0) << k;
        EXPECT_EQ(gm->g.fruta[1], acted ? -1 : 0) << k;
        EXPECT_EQ(gm->g.saldo, 1000 - 10 * std::min(k, 2)) << k;
        // Clears this pass's ball so that the next press finds only the one made for it.
        remove_time_balls(*gm);
    }
}

TEST_F(TimeBalls, NoRetryWithoutATimeBall) {
    table(14, 5);
    gm->g.saldo = 1000;
    gm->g.apuesta = 10;
    boton_4(retry_button());
    EXPECT_EQ(gm->g.chancesperror, 2);
    EXPECT_EQ(gm->g.saldo, 1000);
}

TEST_F(TimeBalls, NoRetryAfterTheRoundEnd) {
    table(14, 7);
    gm->g.saldo = 1000;
    gm->g.apuesta = 10;
    // Starting from 1 shows that the round's end puts the chances back to 2.
    gm->g.chancesperror = 1;
    botones& b = retry_button();
    for (int idd = 1; idd <= 7; ++idd) land(idd);  // the seventh ball ends the round
    ASSERT_EQ(gm->g.game_final, 1);
    EXPECT_EQ(gm->count<bola_tiempo>(), 0);
    EXPECT_EQ(gm->g.chancesperror, 2);
    // Read after the round has ended, so that only the button press is measured.
    const double saldo = gm->g.saldo;
    boton_4(b);
    EXPECT_EQ(gm->g.chancesperror, 2);
    EXPECT_EQ(gm->g.saldo, saldo);
}

}  // namespace
