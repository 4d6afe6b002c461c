// The card board of machine 12: its cards and suit order, the hands its evaluation finds, and a
// round of landings through the round end with the marker and the board lamps.
#include <gtest/gtest.h>

#include "core/round_actions.h"
#include "dormant/card_board/card_board.h"
#include "tables/tablero.h"
#include "tests/scoring/table_fixture.h"

namespace {

using scoring_test::table_fixture;
using namespace card_board;

// Checks the card board from single cards up to a played round. Each hole stands for a card with a
// rank and a suit; catch_card records it in the globals, premios_poker turns the records into hand
// flags, and best_hand picks the hand that pays. The first tests call these directly on fresh
// globals, with every card caught before the evaluation. The CardBoard tests land balls on a built
// table instead, and follow the result into the win, the marker and the lamps, then check that
// collecting or starting a round clears the cards.
TEST(CardBoardCards, RanksAndTheBoardsOwnSuitOrder) {
    struct card_case {
        int hole, rank, suit;
    };
    // 1 pijas, 2 corazon, 3 diamante, 4 flor
    for (const auto& c : std::vector<card_case>{{17, 2, 1}, {47, 2, 2}, {37, 2, 3}, {7, 2, 4}, {33, 4, 3},
                                                {9, 8, 3}, {36, 10, 1}, {1, 14, 1}, {53, 14, 3}, {23, 14, 4},
                                                {52, 12, 4}, {22, 12, 3}, {27, 0, 0}}) {
        EXPECT_EQ(board_rank(c.hole), c.rank) << c.hole;
        EXPECT_EQ(board_suit(c.hole), c.suit) << c.hole;
    }
}

// The hand flags that a set of caught holes sets.
std::vector<int> flags_of(const std::vector<int>& holes) {
    // Fresh globals for each hand, since catches add up and cards of an earlier hand would count
    // in this one.
    globals g{};
    for (int h : holes) catch_card(g, h);
    premios_poker(g);
    std::vector<int> set;
    for (int k = 1; k <= 10; ++k)
        if (g.fruta[k] == 1) set.push_back(k);
    return set;
}

TEST(CardBoardHands, Cases) {
    struct hand_case {
        const char* what;
        std::vector<int> holes;
        std::vector<int> flags;
        double pays;
    };
    // Several flags can be set at once, and the lowest one decides the pay: three sevens and two
    // nines set 5 and 8 and pay 10 for flag 5. An ace ends a run at either end, but a run does not
    // pass through it, so jack to two sets nothing. A single pair sets no flag either.
    const std::vector<hand_case> cases{
        {"ten to ace of pijas", {36, 44, 32, 46, 1}, {1, 3, 6, 7}, 35},
        {"ten to ace mixed", {6, 44, 22, 46, 31}, {1, 7}, 35},
        {"five bonus cards", {9, 12, 15, 33, 36}, {10}, 500},
        {"four bonus cards", {9, 12, 15, 33}, {}, 0},
        {"three sevens, two nines", {12, 25, 29, 50, 20}, {5, 8}, 10},
        {"three sevens, three nines", {12, 25, 29, 50, 20, 4}, {5, 8}, 10},
        {"four sevens and one", {12, 25, 29, 42, 17}, {4, 8}, 15},
        {"two pairs and a king", {12, 25, 50, 20, 46}, {9}, 1},
        {"a pair and three", {12, 25, 17, 39, 46}, {}, 0},
        {"ace to five mixed", {1, 47, 39, 3, 5}, {7}, 5},
        {"jack to two", {44, 2, 16, 53, 7}, {}, 0},
        {"five diamonds, no run", {37, 33, 43, 9, 13}, {6}, 7},
        {"four diamonds", {37, 33, 43, 9}, {}, 0},
        {"five to nine of flor", {19, 10, 42, 26, 34}, {3, 6, 7}, 20},
        {"the joker alone", {27}, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flags_of(c.holes), c.flags) << c.what;
        globals g{};
        for (int h : c.holes) catch_card(g, h);
        premios_poker(g);
        const auto best = best_hand(g);
        // No flag means no best hand, which counts as a pay of 0 here.
        EXPECT_EQ(best ? best->pay : 0, c.pays) << c.what;
    }
}

TEST(CardBoardHands, ACardCaughtTwiceCountsOnce) {
    globals g{};
    catch_card(g, 9);
    catch_card(g, 9);
    // Hole 9 is the eight of diamante, so one catch shows under its hole, rank 8 and suit 3; the
    // second catch must leave all of these at 1.
    EXPECT_EQ(g.poker[9], 1);
    EXPECT_EQ(g.palo[8], 1);
    EXPECT_EQ(g.color[3], 1);
    EXPECT_EQ(g.poker[54], 1);
    catch_card(g, 27);
    // The joker has rank 0 and suit 0: it is recorded, but the four suit tallies still add up to
    // the one card from hole 9.
    EXPECT_EQ(g.poker[59], 1);
    EXPECT_EQ(g.color[1] + g.color[2] + g.color[3] + g.color[4], 1);
}

class CardBoard : public table_fixture {
protected:
    // Holes are numbered from 1 in rows of ten: hole 12 has i = 11 and stands at x 260, y 900. The
    // number given to hole_at is the one land and the lamps use.
    void board(int n = 53) {
        gm->g.mesa = 12;
        disp = &gm->create<disepensador>(40, 100);
        lever = &gm->create<palanca>(1120, 2650);
        for (int i = 0; i < n; ++i) hole_at(i + 1, 150 + (i % 10) * 110, 700 + (i / 10) * 200);
    }
    // The lamps work out their lit state while they draw.
    static void draw(const std::vector<tablero*>& lamps) {
        engine::null_canvas c;
        for (tablero* l : lamps) l->on_draw(c);
    }
};

TEST_F(CardBoard, ARoundPaysTheBestHandWithMarkerAndLamps) {
    board();
    auto& marker = gm->create<poker_premio_jaja>(0, 0);
    std::vector<tablero*> lamps;
    for (int k : {12, 25, 29, 50, 20, 46}) {
        auto& l = gm->create<tablero>(0, 0);
        l.idd = k;
        lamps.push_back(&l);
    }
    auto& dark = gm->create<tablero>(0, 0);
    dark.idd = 17;
    gm->g.saldo = 1000;
    gm->g.apuesta = 10;
    frames(1);
    // With no hand yet, the marker waits at its away position.
    EXPECT_EQ(marker.x, poker_premio_jaja::away);
    // three sevens, two nines, a king: the full house pays 10 x the bet
    for (int h : {12, 25, 29, 50, 20, 46}) land(h);
    // The sixth landing ends the round, so the win and the answers below can be read without a
    // further frame.
    ASSERT_EQ(gm->g.game_final, 1);
    // The full house pays 10 and the bet is 10, so the win is 100.
    EXPECT_EQ(gm->g.ganado, 100);
    EXPECT_EQ(gm->g.respuesta[104], 1);
    EXPECT_EQ(gm->g.respuesta[107], 0);  // only the first set flag pays
    // The marker moves in its own step, so it needs frames after the round end; the lamps need a
    // draw.
    frames(3);
    draw(lamps);
    draw({&dark});
    EXPECT_EQ(marker.x, 1320);
    EXPECT_EQ(marker.y, 1097);
    for (tablero* l : lamps) EXPECT_EQ(l->active, 1) << l->idd;
    EXPECT_EQ(dark.active, 0);

    // Collecting clears the caught cards, and the marker and lamps follow from that: the marker in
    // the next frames, the lamps at their next draw.
    round_collect(*gm);
    frames(3);
    EXPECT_EQ(marker.x, poker_premio_jaja::away);
    for (int k = 1; k <= 60; ++k) EXPECT_EQ(gm->g.poker[k], 0) << k;
    // Without this draw the lamps would still hold the active value from the draw before the
    // collect.
    draw(lamps);
    for (tablero* l : lamps) EXPECT_EQ(l->active, 0) << l->idd;
}

TEST_F(CardBoard, TheNextRoundStartsWithNoCard) {
    board();
    // Four cards, the joker among them, are caught and left uncollected, so the clearing below has
    // to come from round_start.
    for (int h : {1, 9, 27, 33}) land(h);
    ASSERT_EQ(gm->g.poker[27], 1);
    auto& play = gm->create<botones>(500, 2600);
    play.idd = 2;
    gm->g.saldo = 1000;
    gm->g.ganado = 0;
    round_start(*gm, play);
    for (int k = 1; k <= 60; ++k) EXPECT_EQ(gm->g.poker[k], 0) << k;
    // The rank and suit tallies are kept apart from the card records; one left over would join the
    // next round's cards.
    for (int r = 1; r <= 14; ++r) EXPECT_EQ(gm->g.palo[r], 0) << r;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(gm->g.color[s], 0) << s;
}

}  // namespace
