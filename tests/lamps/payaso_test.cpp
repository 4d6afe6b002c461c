// Payaso's round start as the play button drives it: the multiplier spins from the press, stops
// at frame 480, the gifts come at 550, the first ball at 610 and the free line counters at 611;
// the round end pays line 10 with the value the spin stopped at.
#include <set>

#include "core/ball.h"
#include "core/dispenser.h"
#include "lamps_fixture.h"
#include "tables/azar.h"
#include "tables/regalos.h"

namespace lamps_test {
namespace {

// The play button's side of the Payaso intro, as the round start and the button's alarms 0, 1
// and 2 run it (the real button comes with the round flow).
class payaso_play_stand_in : public engine::instance {
    ENGINE_OBJECT(payaso_play_stand_in)
public:
    void press() {
        for (azar* a : game().each<azar>()) a->emped = 1;
        for (luz_pinball_v2* l : game().each<luz_pinball_v2>()) l->active = 0;
        alarm[0] = 480;
        alarm[1] = 550;
    }
    void on_alarm(int n) override {
        auto& gm = game();
        if (n == 0) {
            for (azar* a : gm.each<azar>()) a->emped = 0;
        } else if (n == 1) {
            regalos(gm);
            for (int k = 1; k <= 20; ++k) gm.g.Numinic[k] = 0;
            for (int k = 1; k <= 3; ++k) gm.g.valor_gratis[k] = static_cast<double>(gm.rng.irandom(16));
            Regalos_Numeros(gm);
            alarm[2] = 60;
        } else if (n == 2) {
            for (disepensador* d : gm.each<disepensador>()) d->preparado = 1;
        }
    }
};
ENGINE_REGISTER_OBJECT(payaso_play_stand_in)

class Payaso : public lamps_fixture {};

TEST_F(Payaso, ShowsARestingValueOnEntry) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        enter("Pinball_Payaso");
        azar* a = game->first<azar>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->emped, 0);
        const double v = tables::azar_multiplier(*game);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
        frames(5);
        EXPECT_EQ(tables::azar_multiplier(*game), v);  // resting until the first spin
        seen.insert(static_cast<int>(v));
    }
    EXPECT_GE(seen.size(), 8u);
}

TEST_F(Payaso, TimelineFromThePlayPress) {
    enter("Pinball_Payaso");
    frames(3);
    auto& play = game->create<payaso_play_stand_in>(0, 0);
    azar* a = game->first<azar>();
    ASSERT_NE(a, nullptr);
    for (int k = 1; k <= 20; ++k) g().fruta[k] = 0;
    play.press();  // frame 0: the press
    std::set<int> spun;
    int changes = 0;
    double last = a->image_index;
    for (int f = 1; f <= 479; ++f) {
        frames(1);
        ASSERT_EQ(a->emped, 1) << f;
        spun.insert(static_cast<int>(a->image_index));
        changes += a->image_index != last;
        last = a->image_index;
    }
    EXPECT_EQ(spun, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_GT(changes, 380);  // a new value every frame, 1 in 10 the same again
    frames(1);                // 480: the spin stops before this frame's step
    EXPECT_EQ(a->emped, 0);
    const double stopped = a->image_index;
    EXPECT_EQ(stopped, last);
    for (int f = 481; f <= 549; ++f) {
        frames(1);
        ASSERT_EQ(a->image_index, stopped);
        for (luz_pinball_v2* l : game->each<luz_pinball_v2>()) ASSERT_EQ(l->active, 0);
    }
    frames(1);  // 550: the gifts
    const auto lamps = game->each<luz_pinball_v2>();
    for (luz_pinball_v2* l : lamps) EXPECT_EQ(l->active, 1);
    for (int k = 1; k <= 3; ++k) {
        const int v = static_cast<int>(g().valor_gratis[k]);
        if (k <= 2 && v >= 1) {
            EXPECT_EQ(g().Numinic[v], 1) << "number " << v;
        }
    }
    EXPECT_EQ(g().yamelaregalaste1, g().valor_gratis[1]);
    EXPECT_EQ(g().yamelaregalaste2, g().valor_gratis[2]);
    const double free4 = g().valor_gratis[4], free5 = g().valor_gratis[5];
    EXPECT_GE(free4, 1);
    EXPECT_LE(free5, 8);
    EXPECT_EQ(g().valor_gratis[6], 0);
    for (int f = 551; f <= 609; ++f) {
        frames(1);
        ASSERT_FALSE(game->exists<ball>()) << f;
        for (int k = 1; k <= 13; ++k) ASSERT_EQ(g().fruta[k], 0) << f;
    }
    frames(1);  // 610: the first ball
    EXPECT_TRUE(game->exists<ball>());
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(g().fruta[k], 0) << "line " << k << " before 611";
    for (luz_pinball_v2* l : lamps) EXPECT_EQ(l->active, 1);
    frames(1);  // 611: the gift alarm
    EXPECT_EQ(g().fruta[static_cast<int>(free4)], 1);
    EXPECT_EQ(g().fruta[static_cast<int>(free5)], 1);
    for (luz_pinball_v2* l : lamps) EXPECT_EQ(l->active, 0);
    // The value stays through the round, and the prize table reads it.
    frames(200);
    EXPECT_EQ(a->image_index, stopped);
    EXPECT_EQ(tables::azar_multiplier(*game), stopped);
}

// The round end reads the first multiplier's frame; a room without one pays the line nothing.
TEST_F(Payaso, MultiplierReadByThePrizeTable) {
    enter("Pinball_Payaso");
    azar* a = game->first<azar>();
    ASSERT_NE(a, nullptr);
    for (int v = 1; v <= 10; ++v) {
        a->image_index = v;
        EXPECT_EQ(tables::azar_multiplier(*game), v);
    }
    game->change_room_now("sala_luces");
    EXPECT_EQ(tables::azar_multiplier(*game), 0);
}

// Leaving during the spin ends it with the room; the next visit rests on a fresh value.
TEST_F(Payaso, LeavingDuringTheSpin) {
    enter("Pinball_Payaso");
    game->first<azar>()->emped = 1;
    frames(10);
    game->change_room_now("Pinball_Payaso");
    azar* a = game->first<azar>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->emped, 0);
    const double v = a->image_index;
    frames(30);
    EXPECT_EQ(a->image_index, v);
}

}  // namespace
}  // namespace lamps_test
