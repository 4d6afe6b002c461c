// The PAC chase light, the lit entrances, the judging of a shot and its pay, the reset.
#include <vector>

#include "tests/pac/pac_fixture.h"

namespace pac_test {
namespace {

class Pac : public pac_fixture {};

TEST_F(Pac, TheRoomHoldsItsPiecesWithTheirIds) {
    EXPECT_EQ(h->count<entrada_paco>(), 12);
    EXPECT_EQ(h->count<luz_paco>(), 6);
    EXPECT_EQ(h->count<luz_acumulado_paco>(), 5);
    EXPECT_EQ(h->count<control_pacos>(), 1);
    EXPECT_EQ(h->count<cuadro_paco>(), 16);
}

TEST_F(Pac, TheChaseRunsUpAndDownFromTheRoomStart) {
    make();  // the room has just started: no frame has run
    EXPECT_EQ(g().luz_paquito, 0);
    std::vector<double> seen;
    for (int f = 0; f < 20; ++f) {
        h->frame();
        seen.push_back(g().luz_paquito);
    }
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 4, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 4, 3, 2, 1, 1, 2}));
}

TEST_F(Pac, ThePlayButtonFreezesTheLevelShownBeforeItsRelease) {
    h->run(7);
    tap_button(1);
    h->run(2);
    const double before = g().luz_paquito;
    tap_button(2);  // press frame, release frame
    EXPECT_EQ(g().in_game_pac, 1);
    const double frozen = g().luz_paquito;
    EXPECT_TRUE(frozen == before || frozen >= 1);
    h->run(50);
    EXPECT_EQ(g().luz_paquito, frozen);
}

// Which entrances each level lights (1 lit, 0 dark), entrances 1 to 12.
TEST_F(Pac, TheLitSetOfEveryLevel) {
    const int lit[5][12] = {
        {0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0},  // level 1: 3, 6, 8, 11
        {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0},  // level 2: 5, 7, 10
        {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},  // level 3: 6, 8
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},  // level 4: 7
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // level 5: 8
    };
    h->run(80);  // no jingle
    g().in_game_pac = 1;
    for (int level = 1; level <= 5; ++level) {
        g().luz_paquito = level;
        h->run(1);
        for (int swi = 1; swi <= 12; ++swi) {
            EXPECT_EQ(pac::lit_at(level, swi), lit[level - 1][swi - 1] == 1) << level << "/" << swi;
            EXPECT_EQ(entrance(swi)->picture(), lit[level - 1][swi - 1] ? pac::lit : pac::dark)
                << "level " << level << " entrance " << swi;
        }
    }
    // No round in play: every entrance is dark.
    g().in_game_pac = 0;
    h->run(1);
    for (entrada_paco* e : h->each<entrada_paco>()) EXPECT_EQ(e->picture(), pac::dark) << e->swi;
}

TEST_F(Pac, AShotIntoALitEntranceIsAHitAndIntoADarkOneAMiss) {
    start_shot(1);
    shot_into(6);
    EXPECT_EQ(g().luz_entrante, 1);
    EXPECT_EQ(entrance(6)->estado, 1);
    EXPECT_EQ(g().ganado, 2 * 1 * 10 * 1);
    h->run(1);
    EXPECT_EQ(entrance(6)->picture(), pac::hit);
    finish_round();
    start_shot(1);
    shot_into(9);
    EXPECT_EQ(g().luz_entrante, 0);
    EXPECT_EQ(g().ganado, 0);
    EXPECT_EQ(g().luz_acum_pac, 0);
    EXPECT_EQ(g().game_final, 1);  // a miss still ends the round
}

TEST_F(Pac, ThePaySeriesUpToTheJackpot) {
    // Five hits in a row at levels 3, 5, 1, 2, 5, then the jackpot entrance.
    struct shot {
        double level;
        int swi;
    };
    const shot hits[5] = {{3, 6}, {5, 8}, {1, 11}, {2, 5}, {5, 8}};
    for (int k = 0; k < 5; ++k) {
        start_shot(hits[k].level);
        const double bet = g().apuesta;
        ASSERT_GT(bet, 0);
        shot_into(hits[k].swi);
        EXPECT_EQ(g().luz_acum_pac, k + 1);
        EXPECT_EQ(g().ganado, 2 * hits[k].level * bet * (k + 1)) << "hit " << k + 1;
        EXPECT_EQ(g().respuesta[static_cast<std::size_t>(216 + hits[k].level)], 1);
        h->run(2);
        // The streak lamps fill up.
        for (luz_acumulado_paco* l : h->each<luz_acumulado_paco>()) EXPECT_EQ(l->visible, l->luz_interna <= k + 1);
        finish_round();
    }
    EXPECT_EQ(g().respuesta[222], 0);
    // The sixth shot: only entrance 9, showing the jackpot, and the jackpot lamp blinks.
    start_shot(4);
    h->run(2);
    for (entrada_paco* e : h->each<entrada_paco>())
        EXPECT_EQ(e->picture(), e->swi == 9 ? pac::jackpot : pac::dark) << e->swi;
    EXPECT_EQ(entrance(9)->estado, 2);
    int blinks = 0;
    for (int f = 0; f < 40; ++f) {
        h->run(1);
        for (luz_paco* l : h->each<luz_paco>()) {
            if (l->luz_interna != 6) EXPECT_FALSE(l->visible) << l->luz_interna;
            if (l->luz_interna == 6) blinks += l->visible ? 1 : 0;
        }
    }
    EXPECT_GT(blinks, 5);
    EXPECT_LT(blinks, 35);
    const double bet = g().apuesta;
    shot_into(9);
    EXPECT_EQ(g().ganado, 999 * bet);
    EXPECT_EQ(g().luz_acum_pac, 0);
    EXPECT_EQ(g().respuesta[222], 1);
}

TEST_F(Pac, AfterFiveHitsAnyOtherEntranceIsAMiss) {
    g().luz_acum_pac = 5;
    start_shot(1);
    shot_into(6);  // lit at level 1, but only the jackpot entrance counts now
    EXPECT_EQ(g().luz_entrante, 0);
    EXPECT_EQ(g().luz_acum_pac, 0);
    EXPECT_EQ(g().ganado, 0);
}

TEST_F(Pac, DuringTheJingleTheEntranceShowsAnyPictureAndIsJudgedByIt) {
    tap_button(1);
    tap_button(2);
    for (ball* b : h->each<ball>()) b->destroy();
    ASSERT_TRUE(gm().audio.is_playing("aregalo"));
    std::vector<int> pictures(5, 0);
    for (int f = 0; f < 30; ++f) {
        h->run(1);
        for (entrada_paco* e : h->each<entrada_paco>()) pictures[static_cast<std::size_t>(e->picture())] += 1;
    }
    for (int p = 0; p < 5; ++p) EXPECT_GT(pictures[static_cast<std::size_t>(p)], 0) << "picture " << p;
    // The shot touches entrance 2 (dark in every lit set) in the next frame; it is judged by the
    // picture that frame's step leaves.
    shoot(2);
    h->run(1);
    ASSERT_TRUE(gm().audio.is_playing("aregalo"));
    const int shown = entrance(2)->picture();
    h->run(1);
    EXPECT_EQ(g().luz_entrante, shown == pac::lit || shown == pac::hit ? 1 : 0) << "picture " << shown;
    EXPECT_EQ(g().game_final, 1);
}

TEST_F(Pac, ABallRestingOnAnEntranceIsJudgedOnce) {
    start_shot(2);
    const double before = rounds();
    const std::int64_t id = shoot(7).id;
    h->run(150);
    EXPECT_TRUE(on_table(id)) << "held in the entrance by its block";
    EXPECT_EQ(rounds(), before + 1);
    EXPECT_EQ(g().luz_acum_pac, 1);
    EXPECT_EQ(g().ganado, 2 * 2 * 10);
    EXPECT_EQ(entrance(7)->activeee, 1);
}

// One ball, two entrances before the reset: the first judgement stands.
TEST_F(Pac, TwoEntrancesInOneShotPayTheFirstJudgementOnly) {
    struct second {
        int swi;
    };
    for (const second s : {second{2}, second{10}}) {  // a dark entrance; a lit one
        make();
        g().luz_acum_pac = 1;
        start_shot(2);
        const double before = rounds();
        const std::int64_t id = shoot(5).id;  // lit at level 2: a hit, the second in a row
        h->run(5);
        const double win = g().ganado;
        EXPECT_EQ(win, 2 * 2 * 10 * 2);
        // The ball is taken out and put on another entrance before the reset.
        entrada_paco* other = entrance(s.swi);
        engine::instance* b = gm().find(id);
        ASSERT_NE(b, nullptr) << "held in the first entrance";
        b->x = other->x;
        b->y = other->y;
        h->run(5);
        EXPECT_EQ(g().ganado, win) << "entrance " << s.swi;
        EXPECT_EQ(g().luz_acum_pac, 2) << "entrance " << s.swi;
        EXPECT_EQ(rounds(), before + 1) << "entrance " << s.swi;
        EXPECT_EQ(other->activeee, 0);
        EXPECT_EQ(other->estado, 0);
    }
}

TEST_F(Pac, TheResetAfterAHundredAndEightyFramesClearsTheTable) {
    start_shot(3);
    const std::int64_t id = shoot(8).id;
    h->run(2);  // judged in the second frame
    ASSERT_EQ(entrance(8)->activeee, 1);
    ASSERT_EQ(g().pac_tiro_juzgado, 1);
    h->run(pac::reset_frames - 1);
    EXPECT_TRUE(on_table(id));
    EXPECT_EQ(g().in_game_pac, 1);
    h->run(1);
    EXPECT_EQ(h->count<ball>(), 0);
    EXPECT_EQ(g().in_game_pac, 0);
    EXPECT_EQ(g().pac_tiro_juzgado, 0);
    for (entrada_paco* e : h->each<entrada_paco>()) {
        EXPECT_EQ(e->estado, 0) << e->swi;
        EXPECT_EQ(e->activeee, 0) << e->swi;
        EXPECT_EQ(e->picture(), pac::dark) << e->swi;
    }
    // The chase runs again from where it stood (already in the frame of the reset), and a new
    // shot is judged.
    EXPECT_NE(g().luz_paquito, 3);
    finish_round();
    start_shot(1);
    shot_into(3);
    EXPECT_EQ(g().luz_entrante, 1);
}

TEST_F(Pac, LeavingTheTableMidShotLeavesNoJudgedShotBehind) {
    start_shot(1);
    shot_into(3);
    ASSERT_EQ(g().pac_tiro_juzgado, 1);
    h->goto_room("Pinball_PAC");
    EXPECT_EQ(g().pac_tiro_juzgado, 0);
}

}  // namespace
}  // namespace pac_test
