// The hole's draw pass: the order of its layers, the angle each layer draws at and adds, the
// random-bonus mark, the run hint, and the machines' own layers (gift holes, Metro stops, Poker
// cards, Rock jackpots, the Carnaval wheel target).
#include "machines/metro/metro_routes.h"
#include "machines/poker/poker_cards.h"
#include "machines/poker/poker_hints.h"
#include "tests/holedraw/hole_fixture.h"
#include "tests/support/harness.h"

namespace {

using holedraw_test::hole_fixture;
using holedraw_test::recording_canvas;

using frames_t = std::vector<int>;

class HoleDraw : public hole_fixture {};

TEST_F(HoleDraw, EmptyHoleDrawsItsBaseAtItsAngleThenItsLabel) {
    table(1);
    hole(7).rot_feik = 33;
    const auto c = draw(hole(7));
    ASSERT_EQ(c.got.size(), 2u);
    EXPECT_EQ(c.got[0].sprite, "shueco");
    EXPECT_EQ(c.got[0].frame, 0);
    EXPECT_EQ(c.got[0].angle, 33);
    EXPECT_EQ(c.got[0].xscale, 1);
    EXPECT_EQ(c.got[0].color, engine::c_white);
    EXPECT_EQ(c.got[0].alpha, 1);
    EXPECT_EQ(c.got[0].x, hole(7).x);
    EXPECT_EQ(c.got[1].sprite, "stablero_18");
    EXPECT_EQ(hole(7).rot_feik, 33);  // nothing turned
}

TEST_F(HoleDraw, HoleWithABallShowsItsStateFrameUnturnedEvenWithHints) {
    table(1);
    g().fruta[1] = 3;
    hueco& h = hole(1);
    h.estado = 1;
    h.reala = 1;
    h.rot_feik = 50;
    const auto c = draw(h);
    EXPECT_EQ(c.hole_frames(), frames_t{1});
    EXPECT_EQ(c.got[0].angle, 0);
    EXPECT_EQ(h.rot_feik, 50);
    EXPECT_EQ(c.got.back().sprite, "stablero_18");  // the label stays while the ball rests
}

TEST_F(HoleDraw, RandomBonusMarkStandsInPlaceOfEverythingElse) {
    for (int mesa : {3, 4, 5, 20, 21}) {
        SCOPED_TRACE(mesa);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        table(mesa, mesa == 20 ? 26 : 20);
        for (auto& f : g().fruta) f = 0;
        g().fruta[1] = mesa == 21 ? 7 : 4;  // hole 3 one short on every one of them
        hueco& h = hole(3);
        h.reala = 1;
        for (double r : {18.0, 19.0, 20.0}) {
            h.random_estado = r;
            h.rot_feik = 10;
            const auto c = draw(h);
            EXPECT_EQ(c.hole_frames(), frames_t{3});
            EXPECT_EQ(c.got[0].angle, 13);
            EXPECT_EQ(h.rot_feik, 13);
            EXPECT_NE(c.got.back().sprite, "shueco");  // and its label
        }
        h.random_estado = 17;
        EXPECT_EQ(draw(h).hole_frames(), (frames_t{5, 2}));
        // It stands in place of the state frame too.
        h.random_estado = 19;
        h.estado = 1;
        EXPECT_EQ(draw(h).hole_frames(), frames_t{3});
    }
}

TEST_F(HoleDraw, NoRandomBonusMarkOnTheOtherMachines) {
    for (int mesa : {1, 2, 13, 15, 16, 18, 19, 23}) {
        SCOPED_TRACE(mesa);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        table(mesa);
        hole(4).random_estado = 20;
        EXPECT_FALSE(draw(hole(4)).has_hole_frame(3));
    }
}

TEST_F(HoleDraw, RunHintUnderTheOneShortRing) {
    table(1);
    g().fruta[1] = 3;
    hueco& h = hole(1);
    h.reala = 1;
    h.rot_feik = 20;
    const auto c = draw(h);
    EXPECT_EQ(c.hole_frames(), (frames_t{5, 2}));
    EXPECT_EQ(c.got[0].angle, 20);  // the run hint adds nothing of its own
    EXPECT_EQ(c.got[1].angle, 23);
    EXPECT_EQ(h.rot_feik, 23);
}

TEST_F(HoleDraw, GiftNumbersNeverShowTheRunHint) {
    table(20, 26);
    hueco& h = hole(21);  // number 11 on Cute
    h.reala = 1;
    h.rot_feik = 40;
    for (auto [g1, g2] : {std::pair{11.0, 0.0}, std::pair{3.0, 11.0}}) {
        g().yamelaregalaste1 = g1;
        g().yamelaregalaste2 = g2;
        const auto c = draw(h);
        EXPECT_EQ(c.hole_frames(), frames_t{0});
        EXPECT_EQ(c.got[0].angle, 0);  // the plain frame, unturned
    }
    g().yamelaregalaste1 = 21;  // the hole id is not its number
    g().yamelaregalaste2 = 0;
    EXPECT_EQ(draw(h).hole_frames(), frames_t{5});
}

TEST_F(HoleDraw, CarnavalNeverShowsTheRunHintAndShowsItsWheelTarget) {
    table(23);
    hueco& h = hole(9);
    h.reala = 1;
    h.rot_feik = 5;
    EXPECT_EQ(draw(h).hole_frames(), frames_t{0});
    h.alarma_carnaval = 1;
    g().fruta[2] = 4;  // hole 9's line, one short
    auto c = draw(h);
    EXPECT_EQ(c.hole_frames(), (frames_t{0, 2, 1}));
    EXPECT_EQ(c.got[0].angle, 5);
    EXPECT_EQ(c.got[1].angle, 8);
    EXPECT_EQ(c.got[2].angle, 11);
    g().bolas = 8;
    EXPECT_EQ(draw(h).hole_frames(), frames_t{0});
    g().bolas = 2;
    h.estado = 1;
    EXPECT_EQ(draw(h).hole_frames(), frames_t{1});  // a full hole shows no target
}

TEST_F(HoleDraw, MachinesWithoutADrawingRuleDrawNothing) {
    for (double mesa : {0.0, 12.0, 14.0, 22.0, 101.0, 1.5}) {
        SCOPED_TRACE(mesa);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        table(1);
        g().mesa = mesa;
        g().fruta[1] = 3;
        hole(1).random_estado = 20;
        hole(1).rot_feik = 7;
        EXPECT_TRUE(draw(hole(1)).got.empty());
        EXPECT_EQ(hole(1).rot_feik, 7);
    }
}

// ---- gift holes ------------------------------------------------------------------------------

TEST_F(HoleDraw, GiftMarkSetsTheMarkTheLandingReads) {
    for (int mesa : {15, 19}) {
        SCOPED_TRACE(mesa);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        for (auto& r : g().regalo_dracula) r = 0;
        table(mesa);
        g().regalo_dracula[5] = 1;
        hueco& gift = hole(5);
        gift.rot_feik = 10;
        auto c = draw(gift);
        EXPECT_EQ(c.hole_frames(), (frames_t{0, 4}));
        EXPECT_EQ(c.got[1].angle, 12);  // 2 degrees a frame
        EXPECT_EQ(gift.sisoyjaja, 1);
        EXPECT_EQ(c.got.back().sprite, "stablero_18");
        // Whatever the ball count.
        g().bolas = 9;
        gift.sisoyjaja = 0;
        EXPECT_EQ(draw(gift).hole_frames(), (frames_t{0, 4}));
        EXPECT_EQ(gift.sisoyjaja, 1);
        // A ball resting in it hides the mark but keeps it.
        g().bolas = 1;
        gift.estado = 1;
        EXPECT_EQ(draw(gift).hole_frames(), frames_t{1});
        EXPECT_EQ(gift.sisoyjaja, 1);
        // Never a hole that is no gift hole of the round.
        draw(hole(6));
        EXPECT_EQ(hole(6).sisoyjaja, 0);
    }
}

TEST_F(HoleDraw, NoGiftMarksOffDraculaAndDinosaurs) {
    table(1);
    g().regalo_dracula[5] = 1;
    EXPECT_FALSE(draw(hole(5)).has_hole_frame(4));
    EXPECT_EQ(hole(5).sisoyjaja, 0);
}

// The gift mark is set by the drawing in every run: a headless run on the null canvas sets it too.
TEST_F(HoleDraw, HeadlessFramesSetTheGiftMark) {
    table(15);
    g().regalo_dracula[7] = 1;
    frames(1);
    EXPECT_EQ(hole(7).sisoyjaja, 1);
    EXPECT_EQ(hole(8).sisoyjaja, 0);
}

// ---- Metro stops -----------------------------------------------------------------------------

class MetroStops : public hole_fixture {
protected:
    void SetUp() override {
        hole_fixture::SetUp();
        metro_init_config(*gm);
        table(16);
        for (auto& s : g().idmetro) s = 0;
    }
};

TEST_F(MetroStops, TheLastStationOfARouteShowsTheStopMark) {
    g().estilometro = 1;  // facil 2, 10; loco 3, 8, 12, 18, 19
    g().idmetro[2] = 1;
    EXPECT_EQ(holes_drawing(4), std::vector<int>{10});
    hole(10).rot_feik = 0;
    auto c = draw(hole(10));
    EXPECT_EQ(c.hole_frames(), (frames_t{0, 4}));
    EXPECT_EQ(hole(10).rot_feik, 2);
    for (int s : {3, 8, 12, 18}) g().idmetro[s] = 1;
    EXPECT_EQ(holes_drawing(4), (std::vector<int>{10, 19}));
    // Paid stations no longer count as visited.
    g().idmetro[2] = 2;
    EXPECT_EQ(holes_drawing(4), std::vector<int>{19});
    // Whatever the ball count, only while the hole is empty.
    g().bolas = 7;
    EXPECT_EQ(draw(hole(19)).hole_frames(), (frames_t{0, 4}));
    hole(19).estado = 1;
    EXPECT_EQ(draw(hole(19)).hole_frames(), frames_t{1});
}

TEST_F(MetroStops, RouteSetOutsideTheTablesMarksNothing) {
    for (int s = 1; s <= 20; ++s) g().idmetro[s] = 1;
    for (double set : {0.0, 4.0, -1.0, 1.5}) {
        g().estilometro = set;
        EXPECT_EQ(holes_drawing(4), std::vector<int>{}) << set;
    }
}

// ---- Rock jackpots ---------------------------------------------------------------------------

class RockJackpots : public hole_fixture {
protected:
    void SetUp() override {
        hole_fixture::SetUp();
        table(21);
    }
    template <std::size_t N>
    void light(std::array<double, N>& set, std::initializer_list<int> lamps) {
        for (int i : lamps) set[i] = 1;
    }
};

TEST_F(RockJackpots, HintsInTheOrderGrandMayorMinorMini) {
    light(g().Grand, {1, 3, 4, 5});
    light(g().Mayor, {1, 2, 3, 4});
    light(g().Minor, {1, 2, 3, 4});
    hueco& h = hole(6);  // lights Grand_2, Mayor_5, Minor_5
    h.rot_feik = 0;
    const auto c = draw(h);
    EXPECT_EQ(c.hole_frames(), (frames_t{0, 9, 8, 7}));
    EXPECT_EQ(c.got[1].angle, 3);
    EXPECT_EQ(c.got[2].angle, 6);
    EXPECT_EQ(c.got[3].angle, 9);
    EXPECT_EQ(h.rot_feik, 9);
}

TEST_F(RockJackpots, HoleFourteenNeedsOnlyMiniOneAndThree) {
    g().Mini[1] = g().Mini[3] = 1;
    EXPECT_EQ(draw(hole(14)).hole_frames(), (frames_t{0, 6}));
    g().Mini[2] = 1;
    EXPECT_EQ(draw(hole(14)).hole_frames(), (frames_t{0, 6}));
    g().Mini[3] = 0;
    EXPECT_EQ(draw(hole(14)).hole_frames(), frames_t{0});
}

TEST_F(RockJackpots, WhichHolesShowEachSet) {
    struct set_case {
        const char* set;
        std::array<double, 6>* lamps;
        int count, frame;
        std::vector<int> holes;
    };
    const std::vector<set_case> cases{
        {"Grand", &g().Grand, 5, 9, {1, 6, 10, 12, 17}},
        {"Mayor", &g().Mayor, 5, 8, {6, 8, 12, 13, 15}},
        {"Minor", &g().Minor, 5, 7, {6, 8, 10, 13, 14}},
    };
    for (const set_case& c : cases) {
        SCOPED_TRACE(c.set);
        // All lit: every hole of the set shows it.
        for (int i = 1; i <= c.count; ++i) (*c.lamps)[i] = 1;
        EXPECT_EQ(holes_drawing(c.frame), c.holes);
        for (int i = 1; i <= c.count; ++i) (*c.lamps)[i] = 0;
        // One lamp missing: only its hole shows the set.
        for (int missing = 1; missing <= c.count; ++missing) {
            for (int i = 1; i <= c.count; ++i) (*c.lamps)[i] = i == missing ? 0 : 1;
            EXPECT_EQ(holes_drawing(c.frame).size(), 1u) << "missing " << missing;
        }
        for (int i = 1; i <= c.count; ++i) (*c.lamps)[i] = 0;
    }
    for (int i = 1; i <= 4; ++i) g().Mini[i] = 1;
    EXPECT_EQ(holes_drawing(6), (std::vector<int>{8, 10, 14}));
}

TEST_F(RockJackpots, OnlyBelowTheLimitAndOnEmptyHoles) {
    light(g().Grand, {1, 2, 3, 4});
    g().bolas = 9;
    EXPECT_TRUE(draw(hole(17)).has_hole_frame(9));
    g().bolas = 10;
    EXPECT_FALSE(draw(hole(17)).has_hole_frame(9));
    g().bolas = 0;
    hole(17).estado = 1;
    EXPECT_FALSE(draw(hole(17)).has_hole_frame(9));
}

TEST_F(RockJackpots, AfterTheOneShortRing) {
    light(g().Mini, {1, 3});
    g().fruta[1] = 7;
    EXPECT_EQ(draw(hole(14)).hole_frames(), (frames_t{0, 2, 6}));
}

// ---- Poker cards -----------------------------------------------------------------------------

int card_id(const std::string& name) {
    for (int id = 1; id <= 53; ++id)
        if (poker_card_of(id)->name == name) return id;
    ADD_FAILURE() << name;
    return 0;
}

class PokerGlows : public hole_fixture {
protected:
    void hold(std::initializer_list<const char*> cards) {
        for (const char* c : cards) poker_mark_card(g(), card_id(c));
    }
    int glows(const char* card) { return poker_card_glows(g(), card_id(card)); }
};

TEST_F(PokerGlows, StraightsPairsAndFlushes) {
    struct glow_case {
        const char* what;
        std::vector<const char*> held;
        std::vector<std::pair<const char*, int>> glows;
    };
    const std::vector<glow_case> cases{
        {"nothing held", {}, {{"pijas_A", 0}, {"corazon_5", 0}, {"joker", 1}}},
        {"2 3 4 5: aces and sixes",
         {"pijas_2", "corazon_3", "flor_4", "diamante_5"},
         {{"pijas_A", 1}, {"flor_A", 1}, {"corazon_6", 1}, {"diamante_7", 0}, {"pijas_9", 0}}},
        {"10 J Q K: aces and nines",
         {"pijas_0", "corazon_J", "flor_Q", "diamante_K"},
         {{"corazon_A", 1}, {"diamante_A", 1}, {"pijas_9", 1}, {"flor_8", 0}}},
        {"a rank held: the pair", {"flor_6"}, {{"corazon_6", 1}, {"pijas_6", 1}, {"flor_6", 0}}},
        {"two of a rank held: still one pair glow", {"flor_6", "pijas_6"}, {{"corazon_6", 1}}},
        {"four hearts: the flush",
         {"corazon_2", "corazon_9", "corazon_J", "corazon_K"},
         {{"corazon_5", 1}, {"corazon_Q", 1}, {"pijas_5", 0}}},
        {"five hearts: no flush glow",
         {"corazon_2", "corazon_9", "corazon_J", "corazon_K", "corazon_7"},
         {{"corazon_5", 0}, {"corazon_Q", 0}}},
        {"the joker", {"joker"}, {{"pijas_5", 1}, {"diamante_K", 1}, {"joker", 0}}},
        {"3 4 6 7 and 8: the five completes two straights",
         {"pijas_3", "pijas_4", "corazon_6", "corazon_7", "flor_8"},
         {{"diamante_5", 2}, {"pijas_5", 2}}},
        {"held card never glows", {"pijas_2", "corazon_3", "flor_4", "diamante_5", "pijas_A"}, {{"pijas_A", 0}}},
    };
    for (const glow_case& c : cases) {
        SCOPED_TRACE(c.what);
        Poker_Reset(g());
        for (const char* card : c.held) poker_mark_card(g(), card_id(card));
        for (const auto& [card, n] : c.glows) EXPECT_EQ(glows(card), n) << card;
    }
    EXPECT_EQ(poker_card_glows(g(), 0), 0);
    EXPECT_EQ(poker_card_glows(g(), 54), 0);
}

TEST_F(PokerGlows, EachGlowTurnsThreeDegreesAndTheBaseTurnsWithThem) {
    poker_table();
    Poker_Reset(g());
    // Four straights through the five (2-6 to 5-9), the pair and four diamonds: six glows.
    hold({"pijas_3", "pijas_4", "corazon_6", "corazon_7", "flor_8", "corazon_5", "diamante_2", "diamante_9",
          "diamante_J", "diamante_K"});
    hueco& five = *holes[card_id("diamante_5") - 1];
    five.rot_feik = 30;
    const auto c = draw(five);
    EXPECT_EQ(c.hole_frames(), (frames_t{0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.got[0].angle, 30);
    EXPECT_EQ(c.got[1].angle, 33);
    EXPECT_EQ(c.got[6].angle, 48);
    EXPECT_EQ(five.rot_feik, 48);
    EXPECT_EQ(c.got.size(), 7u);  // no label on a card hole
    // The joker's hole glows until the joker is held.
    hueco& joker = *holes[26];
    EXPECT_EQ(draw(joker).hole_frames(), (frames_t{0, 1}));
    hold({"joker"});
    EXPECT_EQ(draw(joker).hole_frames(), frames_t{0});
    // A hole holding its ball shows only that.
    five.estado = 1;
    EXPECT_EQ(draw(five).hole_frames(), frames_t{1});
}

// Each of the seven scripts acts on its own block of card ids only.
TEST_F(PokerGlows, EachScriptActsOnItsOwnBlock) {
    poker_table();
    Poker_Reset(g());
    using script = void (*)(pinball_game&, hueco&, engine::canvas&);
    const std::vector<std::tuple<script, int, int>> blocks{{poker_1_7, 1, 8},   {poker_2_7, 9, 15},
                                                           {poker_3_7, 16, 23}, {poker_4_7, 24, 30},
                                                           {poker_5_7, 31, 38}, {poker_6_7, 39, 45},
                                                           {poker_7_7, 46, 53}};
    hold({"joker"});  // every card not held glows once
    for (const auto& [run, first, last] : blocks)
        for (hueco* h : holes) {
            recording_canvas c;
            run(*gm, *h, c);
            const bool inside = h->ide >= first && h->ide <= last;
            EXPECT_EQ(c.got.size(), inside && h->ide != 27 ? 1u : 0u) << "card " << h->ide << " in " << first;
        }
}

// ---- Misterio --------------------------------------------------------------------------------

TEST_F(HoleDraw, MisterioDrawsInItsOwnOrder) {
    table(13);
    g().fruta[2] = 3;
    hueco& h = hole(7);  // line 2
    h.rot_feik = 100;
    h.reala = 1;  // never a run hint here
    auto c = draw(h);
    EXPECT_EQ(c.hole_frames(), (frames_t{0, 2}));
    EXPECT_EQ(c.got[0].angle, 0);  // the state frame, always unturned
    EXPECT_EQ(c.got[1].angle, 103);
    ASSERT_EQ(c.got.size(), 3u);
    EXPECT_EQ(c.got[2].sprite, "stablermisterio");
    EXPECT_EQ(c.got[2].frame, 6);
    EXPECT_DOUBLE_EQ(c.got[2].xscale, 0.9);
    // The highlight and the label follow the identity of the moment.
    h.idd = 8;
    c = draw(h);
    EXPECT_EQ(c.hole_frames(), frames_t{0});
    EXPECT_EQ(c.got.back().frame, 7);
    // From seven balls no highlight; with a ball no label either.
    h.idd = 7;
    g().bolas = 7;
    EXPECT_EQ(draw(h).hole_frames(), frames_t{0});
    g().bolas = 0;
    h.estado = 1;
    c = draw(h);
    EXPECT_EQ(c.hole_frames(), frames_t{1});
    EXPECT_EQ(c.got.size(), 1u);
}

}  // namespace

namespace {

// The same in the real Dracula room, headless with no picture at all: the draw events still run.
TEST(HeadlessRoom, DraculaGiftHolesAreMarkedWithoutAPicture) {
    test::harness_options o;
    o.offscreen = false;  // the engine's null canvas
    test::harness h(o);
    h.start();
    h.g().tutorial_visto = 1;
    h.goto_room("Pinball_Dracula");
    h.run(1);
    for (hueco* x : h.each<hueco>()) EXPECT_EQ(x->sisoyjaja, 0) << x->idd;
    h.g().regalo_dracula[11] = 1;
    h.run(1);
    int marked = 0;
    for (hueco* x : h.each<hueco>()) {
        EXPECT_EQ(x->sisoyjaja, x->idd == 11 ? 1 : 0) << x->idd;
        marked += x->sisoyjaja == 1;
    }
    EXPECT_EQ(marked, 1);
}

}  // namespace
