// Landing: the settle test, the hole and still ball, and every machine's ball rule, played out
// with real balls settling in real holes.
#include <gtest/gtest.h>

#include "core/ball_rule.h"
#include "machines/poker/poker_cards.h"
#include "tests/scoring/table_fixture.h"

namespace {

using scoring_test::create_named;
using scoring_test::table_fixture;

TEST(SettleTest, Bounds) {
    struct settle_case {
        double vspeed, estado;
        bool settles;
    };
    for (const auto& c : std::vector<settle_case>{{0, 0, true},
                                                  {0.19999, 0, true},
                                                  {-0.19999, 0, true},
                                                  {0.2, 0, false},
                                                  {-0.2, 0, false},
                                                  {0.5, 0, false},
                                                  {-3, 0, false},
                                                  {0, 1, false}})
        EXPECT_EQ(settles(c.vspeed, c.estado), c.settles) << c.vspeed << " on estado " << c.estado;
}

class Landing : public table_fixture {};

TEST_F(Landing, ExactlyPointTwoDoesNotSettle) {
    table(1, 3);
    for (double v : {0.2, -0.2}) {
        ball* b = drop_ball(hole(1), v);
        frames(1);
        EXPECT_EQ(hole(1)->estado, 0) << v;
        EXPECT_FALSE(b->removed()) << v;
        b->destroy();
    }
    drop_ball(hole(1), 0.1);
    frames(1);
    EXPECT_EQ(hole(1)->estado, 1);
}

TEST_F(Landing, FullHoleTakesNoBall) {
    table(1, 3);
    hole(2)->estado = 1;
    ball* b = drop_ball(hole(2));
    frames(1);
    EXPECT_FALSE(b->removed());
    EXPECT_EQ(gm->g.bolas, 0);
}

TEST_F(Landing, MarksTheHoleScoresAndLeavesAStillBall) {
    table(1, 20);
    gm->g.pelotitaskin = 7;
    drop_ball(hole(13), 0, 20, 10);
    frames(1);
    hueco* h = hole(13);
    EXPECT_EQ(balls(), 0);  // the landed ball is freed at the end of the frame
    EXPECT_EQ(h->estado, 1);
    EXPECT_EQ(h->temporal, 7);
    EXPECT_EQ(h->rot_feik, 1);
    EXPECT_TRUE(gm->audio.is_playing("caida"));
    // Monkey hole 13: lines 1, 3, 6 and 9.
    for (int line : {1, 3, 6, 9}) EXPECT_EQ(gm->g.fruta[line], 1) << line;
    EXPECT_EQ(gm->g.fruta[2], 0);
    EXPECT_EQ(gm->g.bolas, 1);
    EXPECT_EQ(disp->preparado, 1);  // the next free ball, served by the dispenser's next step
    // The number voice, one frame later.
    frames(1);
    EXPECT_TRUE(gm->audio.is_playing("B2"));
    EXPECT_EQ(disp->preparado, 0);
    ASSERT_EQ(gm->count<falsa_pelotita>(), 1);
}

TEST_F(Landing, StillBallSlidesInAndTurnsIntoAStamp) {
    table(1, 3);
    gm->g.pelotitaskin = 11;
    hueco* h = hole(2);
    drop_ball(h, 0, 30, -20);
    frames(1);
    falsa_pelotita* s = gm->first<falsa_pelotita>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->temporal, 11);
    double dx = s->x - h->x, dy = s->y - h->y;
    EXPECT_DOUBLE_EQ(dx, 30);
    EXPECT_DOUBLE_EQ(dy, -20);
    frames(1);  // 30 per cent of the way, once per frame of overlap
    EXPECT_NEAR(s->x - h->x, dx * 0.7, 1e-9);
    EXPECT_NEAR(s->y - h->y, dy * 0.7, 1e-9);
    frames(1);
    EXPECT_NEAR(s->x - h->x, dx * 0.49, 1e-9);
    EXPECT_EQ(s->x_x, h->x);
    EXPECT_EQ(s->y_y, h->y);
    frames(86);
    EXPECT_EQ(gm->count<estampa_pelotita>(), 0);
    frames(2);
    EXPECT_EQ(gm->count<falsa_pelotita>(), 0);
    estampa_pelotita* st = gm->first<estampa_pelotita>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->x, h->x);
    EXPECT_EQ(st->y, h->y);
    EXPECT_EQ(st->temporal, 11);
    EXPECT_EQ(st->image_index, 11);
    EXPECT_EQ(st->image_speed, 0);
    frames(300);
    EXPECT_EQ(gm->count<estampa_pelotita>(), 1);  // until the table is cleared
}

TEST_F(Landing, BallOverTwoFreeHolesLandsOnce) {
    table(1, 0);
    hueco* a = hole_at(1, 600, 1000);
    hueco* b = hole_at(2, 660, 1000);
    drop_ball(a, 0, 30);  // overlaps both
    frames(1);
    EXPECT_EQ(a->estado + b->estado, 1);
    EXPECT_EQ(gm->g.bolas, 1);
    EXPECT_EQ(gm->count<falsa_pelotita>(), 1);
    // Hole 1 raised lines 1 and 7; hole 2 would have raised 2 and 4.
    EXPECT_EQ(gm->g.fruta[1] + gm->g.fruta[2], 1);
}

// The count of balls before each landing decides; one table per machine.
struct rule_walk {
    const char* name;
    int mesa;
    int window_from;  // first landing (1-based) after which the window opens; 0 none
    int last;         // the landing that ends the round
};

void PrintTo(const rule_walk& w, std::ostream* os) { *os << w.name; }

class BallRuleWalk : public table_fixture, public ::testing::WithParamInterface<rule_walk> {};

TEST_P(BallRuleWalk, FreeBallsWindowAndEnd) {
    const rule_walk w = GetParam();
    table(w.mesa, 20);
    // Holes 12..15: no numbers, no wheel steps, no runs in the way.
    const int ids[] = {12, 13, 14, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16};
    for (int k = 1; k <= w.last; ++k) {
        SCOPED_TRACE(std::string(w.name) + " landing " + std::to_string(k));
        gm->g.incierto = 0;
        lever->alarm[1] = -1;
        land(holes[ids[k - 1] - 1]);  // by place: Misterio re-draws the ids for every ball
        EXPECT_EQ(gm->g.bolas, k);
        const bool free_ball = w.window_from == 0 ? k < w.last : k < w.window_from;
        const bool window = !free_ball && k < w.last;
        EXPECT_EQ(disp->preparado, free_ball ? 1 : 0);
        EXPECT_EQ(gm->g.incierto, window ? 5 : 0);
        EXPECT_EQ(lever->alarm[1], window ? 60 : -1);
        EXPECT_EQ(gm->g.game_final, k == w.last ? 1 : 0);
        frames(1);  // the dispenser serves the request
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, BallRuleWalk,
                         ::testing::Values(rule_walk{"Monkey", 1, 0, 5}, rule_walk{"Jungle", 2, 5, 6},
                                           rule_walk{"777", 3, 5, 7}, rule_walk{"Payaso", 4, 5, 8},
                                           rule_walk{"Halloween", 5, 5, 7}, rule_walk{"Misterio", 13, 5, 7},
                                           rule_walk{"Dracula", 15, 0, 5}, rule_walk{"Dinosaurs", 19, 5, 7},
                                           rule_walk{"Cute", 20, 6, 9}, rule_walk{"Rock", 21, 8, 10},
                                           rule_walk{"CardBoard", 12, 5, 6}, rule_walk{"TimeBalls", 14, 5, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Landing, AlienDelaysTheEndAndDetectsRunsFiveFramesAfterEachLanding) {
    table(18, 20);
    // Numbers 1..3 lit: the landing in hole 4 completes a run of four.
    for (int n = 1; n <= 3; ++n) gm->g.Numinic[n] = 1;
    land(4);
    EXPECT_EQ(gm->g.Numinic[4], 1);
    EXPECT_EQ(gm->g.fruta[10], 0);  // not in the landing itself
    frames(4);
    EXPECT_EQ(gm->g.fruta[10], 0);
    frames(1);
    EXPECT_EQ(gm->g.fruta[10], 4);  // five frames after the ball's removal

    // Six more free balls, then the window for b = 6..9, then the last ball.
    const int ids[] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 11};
    for (int k = 0; k < 10; ++k) {
        const double b = gm->g.bolas;
        land(ids[k]);
        EXPECT_EQ(gm->g.incierto, b >= 6 && b <= 9 ? 5 : 0) << "b " << b;
        EXPECT_EQ(disp->preparado, b < 6 ? 1 : 0) << "b " << b;
        gm->g.incierto = 0;
        if (k < 9) frames(6);
    }
    EXPECT_EQ(gm->g.bolas, 11);
    // Numbers 12..16 were lit (a run of five); the last ball, with b = 10, lights 11: its run
    // of six is flagged 5 frames after the landing, and the round ends 10 frames after it.
    EXPECT_EQ(gm->g.game_final, 0);
    EXPECT_EQ(gm->g.fruta[11], 4);
    frames(4);
    EXPECT_EQ(gm->g.fruta[12], 0);
    frames(1);
    EXPECT_EQ(gm->g.fruta[12], 4);
    EXPECT_EQ(gm->g.fruta[11], 0);
    EXPECT_EQ(gm->g.game_final, 0);
    frames(4);
    EXPECT_EQ(gm->g.game_final, 0);
    frames(1);
    EXPECT_EQ(gm->g.game_final, 1);
}

TEST_F(Landing, RandomBonusOn777) {
    table(3, 20);
    hole(2)->random_estado = 18;
    hole(5)->random_estado = 20;
    hole(9)->random_estado = 19;
    land(2);
    // Counted twice: number 2, lines 2 and 4.
    EXPECT_EQ(gm->g.Numinic[2], 2);
    EXPECT_EQ(gm->g.fruta[2], 2);
    EXPECT_EQ(gm->g.fruta[4], 2);
    for (hueco* h : holes) EXPECT_EQ(h->random_estado, 0) << h->idd;
    // The second free ball finds every mark cleared.
    land(5);
    EXPECT_EQ(gm->g.Numinic[5], 1);
}

TEST_F(Landing, RandomBonusMarkOfSeventeenCountsOnce) {
    table(4, 20);
    hole(7)->random_estado = 17;
    land(7);
    EXPECT_EQ(gm->g.Numinic[7], 1);
    EXPECT_EQ(gm->g.fruta[10], 1);
}

TEST_F(Landing, RandomBonusNotTakenInTheWindowOrByTheLastBall) {
    table(5, 20);
    gm->g.bolas = 4;  // this landing opens the window
    hole(3)->random_estado = 20;
    land(3);
    EXPECT_EQ(gm->g.Numinic[3], 1);
    EXPECT_EQ(hole(3)->random_estado, 20);  // the marks stay
    gm->g.bolas = 6;  // the last ball
    hole(1)->random_estado = 19;
    land(1);
    EXPECT_EQ(gm->g.Numinic[1], 1);
    EXPECT_EQ(gm->g.game_final, 1);
}

TEST_F(Landing, RandomBonusOnlyOnItsMachines) {
    table(2, 20);  // Jungle keeps the marks and never doubles
    hole(4)->random_estado = 20;
    land(4);
    EXPECT_EQ(gm->g.fruta[4], 1);
    EXPECT_EQ(hole(4)->random_estado, 20);
}

TEST_F(Landing, CarnavalWaitsForTheWheelOnlyWithStepsPending) {
    table(23, 20);
    engine::instance* wheel = create_named("carnaval_ruleta", 600, 300);
    gm->g.bolas = 7;
    land(13);  // no wheel steps
    EXPECT_EQ(gm->g.game_final, 1);
    EXPECT_EQ(wheel->alarm[2], -1);

    gm->g.game_final = 0;
    gm->g.bolas = 7;
    land(1);  // one step
    EXPECT_EQ(gm->g.aumentador_brutal, 1);
    EXPECT_EQ(gm->g.game_final, 0);
    EXPECT_EQ(wheel->alarm[2], 60);
}

TEST_F(Landing, PacHasNoRule) {
    table(22, 3);
    land(2);
    EXPECT_EQ(hole(2)->estado, 1);
    EXPECT_EQ(gm->count<falsa_pelotita>(), 1);
    EXPECT_EQ(gm->g.bolas, 0);
    EXPECT_EQ(disp->preparado, 0);
    EXPECT_EQ(gm->g.incierto, 0);
    EXPECT_EQ(gm->g.game_final, 0);
}

TEST_F(Landing, MetroVisitsTheStationAndEndsFifteenFramesLater) {
    table(16, 20);
    engine::instance* panel = create_named("logica_metro", 420, 200);
    land(9);
    EXPECT_EQ(gm->g.idmetro[9], 1);
    EXPECT_EQ(panel->alarm[1], 1);
    gm->g.bolas = 6;
    land(10);
    EXPECT_EQ(gm->g.idmetro[10], 1);
    EXPECT_EQ(disp->alarm[5], 15);
    frames(14);
    EXPECT_EQ(gm->g.game_final, 0);
    frames(1);
    EXPECT_EQ(gm->g.game_final, 1);
}

TEST_F(Landing, PokerCatchesTheCardOnceAndPaysAfterTheLastBall) {
    table(17, 0);
    engine::instance* ctl = create_named("controles", 750, 220);
    // Two holes carrying the same card: the second catch counts nothing.
    hueco* a = hole_at(0, 400, 1000);
    hueco* b = hole_at(0, 800, 1000);
    a->ide = 43;  // diamante_6
    b->ide = 43;
    hueco* joker = hole_at(0, 400, 1400);
    joker->ide = 27;
    drop_ball(a);
    frames(1);
    EXPECT_EQ(gm->g.diamante_6, 0);  // one frame later
    frames(1);
    EXPECT_EQ(gm->g.diamante_6, 1);
    EXPECT_EQ(gm->g.numero[6], 1);
    EXPECT_EQ(gm->g.color[4], 1);
    drop_ball(b);
    frames(2);
    EXPECT_EQ(gm->g.color[4], 1);
    EXPECT_EQ(gm->g.fruta[1], 0);  // no scoring table on Poker
    gm->g.bolas = 5;               // the extra ball's landing is the last
    drop_ball(joker);
    frames(1);
    EXPECT_EQ(ctl->alarm[1], 10);
    EXPECT_EQ(gm->g.game_final, 0);
    frames(1);
    EXPECT_EQ(gm->g.joker, 1);
    EXPECT_EQ(gm->g.color[4], 1);
}

TEST_F(Landing, DraculaGiftHole) {
    table(15, 20);
    create_named("Rodillos_5x5", 500, 200);
    engine::instance* line_lamp = create_named("logica_medio_dracula", 100, 200);
    line_lamp->set_field("activo", 1);
    auto* button = &gm->create<botones>(100, 2600);
    gm->g.regalo_dracula_2 = {0, 3, 5, 7};
    hole(12)->sisoyjaja = 1;
    land(12);
    // Hole 12 raises 4, 5 and 9; the gift lines 3, 5 and 7 one more each.
    EXPECT_EQ(gm->g.fruta[3], 1);
    EXPECT_EQ(gm->g.fruta[5], 2);
    EXPECT_EQ(gm->g.fruta[7], 1);
    EXPECT_EQ(gm->g.regalo_dracula_2[1] + gm->g.regalo_dracula_2[2] + gm->g.regalo_dracula_2[3], 0);
    EXPECT_EQ(*line_lamp->get_field("activo"), 0);
    EXPECT_EQ(line_lamp->alarm[0], 1);
    EXPECT_EQ(button->alarm[0], 61);
    // The jingle, wherever the sound table has it.
    if (engine::find_sound("aregalo")) {
        EXPECT_TRUE(gm->audio.is_playing("aregalo"));
    }
    // The fifth ball's gift hole applies the lines and draws none.
    gm->g.bolas = 4;
    gm->g.regalo_dracula_2 = {0, 1, 2, 8};
    button->alarm[0] = -1;
    hole(1)->sisoyjaja = 1;
    land(1);
    EXPECT_EQ(gm->g.fruta[8], 1);
    EXPECT_EQ(button->alarm[0], -1);
    EXPECT_EQ(gm->g.game_final, 1);
}

TEST_F(Landing, DinosaursAppliesTwoGiftLines) {
    table(19, 20);
    gm->g.regalo_dracula_2 = {0, 3, 5, 7};
    gm->g.bolas = 5;  // the first extra ball still draws new lines
    auto* button = &gm->create<botones>(100, 2600);
    hole(16)->sisoyjaja = 1;
    land(16);  // lines 3 and 8
    EXPECT_EQ(gm->g.fruta[3], 2);
    EXPECT_EQ(gm->g.fruta[5], 1);
    EXPECT_EQ(gm->g.fruta[7], 0);
    EXPECT_EQ(gm->g.regalo_dracula_2[3], 7);
    EXPECT_EQ(button->alarm[0], 61);
}

TEST_F(Landing, TimeBallsGoWithEveryLanding) {
    table(14, 5);
    const std::int64_t a = create_named("bola_tiempo", 100, 300)->id;
    const std::int64_t b = create_named("bola_tiempo", 200, 300)->id;
    land(3);
    EXPECT_EQ(engine::find_object("bola_tiempo") != nullptr, true);
    // The landing's frame freed them: look them up, never read them.
    EXPECT_EQ(gm->find(a), nullptr);
    EXPECT_EQ(gm->find(b), nullptr);
    // The only one left is the one the landing leaves for its own ball.
    int left = 0;
    for (engine::instance* i : gm->all_instances())
        if (i->object_name() == "bola_tiempo" && !i->removed()) {
            ++left;
            EXPECT_EQ(i->get_field("idd").value_or(0), 3);
        }
    EXPECT_EQ(left, 1);
}

// The card state at the start of a Poker round: cleared, then one free card.
TEST_F(Landing, PokerRoundStartDealsOneFreeCard) {
    table(17, 0);
    for (int round = 0; round < 200; ++round) {
        for (int id = 1; id <= 53; ++id) poker_mark_card(gm->g, id);
        gm->g.bolas = 3;
        Poker_Reset(*gm);
        regalos_pokersito(*gm);
        int held = static_cast<int>(gm->g.joker);
        for (int s = 1; s <= 4; ++s)
            for (int r = 1; r <= 13; ++r) held += static_cast<int>(poker_card_flag(gm->g, s, r));
        ASSERT_EQ(held, 1) << "round " << round;
        EXPECT_EQ(gm->g.bolas, 0);
        EXPECT_EQ(gm->g.color[1] + gm->g.color[2] + gm->g.color[3] + gm->g.color[4], 1 - gm->g.joker);
    }
    gm->g.mesa = 1;  // the free card is the Poker table's alone
    Poker_Reset(*gm);
    regalos_pokersito(*gm);
    EXPECT_EQ(gm->g.color[1] + gm->g.color[2] + gm->g.color[3] + gm->g.color[4] + gm->g.joker, 0);
}

}  // namespace

namespace {

// Entering the Poker room clears whatever card state the last visit left.
TEST_F(Landing, PokerRoomEntryClearsTheCards) {
    if (!engine::find_room("Pinball_Poker")) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    ASSERT_NE(engine::find_room("Pinball_Poker"), nullptr);
    for (int id = 1; id <= 53; ++id) poker_mark_card(gm->g, id);
    gm->g.premio[4] = 1;
    gm->goto_room("Pinball_Poker");
    frames(1);
    ASSERT_TRUE(gm->room_is("Pinball_Poker"));
    EXPECT_EQ(gm->g.mesa, 17);
    EXPECT_EQ(gm->g.joker + gm->g.bonus_1 + gm->g.premio[4], 0);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(gm->g.color[s], 0) << s;
        for (int r = 1; r <= 13; ++r) EXPECT_EQ(poker_card_flag(gm->g, s, r), 0) << s << "/" << r;
    }
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(gm->g.numero[r], 0) << r;
}

}  // namespace
