// The Poker deck and the marking of held cards.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "machines/poker/poker_cards.h"
#include "tests/scoring/globals_diff.h"

namespace {

using counts = std::map<std::string, double>;
using scoring_test::describe;
using scoring_test::diff;
using scoring_test::snapshot;

// Card ids as the Poker room hands them to its card holes.
const std::map<int, std::string> card_ids = {
    {1, "pijas_A"},     {2, "corazon_Q"},   {3, "flor_4"},      {4, "diamante_9"},  {5, "pijas_5"},
    {6, "corazon_0"},   {7, "flor_2"},      {8, "diamante_K"},  {9, "diamante_8"},  {10, "flor_6"},
    {11, "corazon_J"},  {12, "pijas_7"},    {13, "diamante_J"}, {14, "pijas_6"},    {15, "corazon_3"},
    {16, "corazon_K"},  {17, "pijas_2"},    {18, "diamante_0"}, {19, "flor_5"},     {20, "corazon_9"},
    {21, "pijas_4"},    {22, "diamante_Q"}, {23, "flor_A"},     {24, "pijas_3"},    {25, "corazon_7"},
    {26, "flor_8"},     {27, "joker"},      {28, "flor_3"},     {29, "diamante_7"}, {30, "pijas_8"},
    {31, "corazon_A"},  {32, "pijas_Q"},    {33, "diamante_4"}, {34, "flor_9"},     {35, "corazon_5"},
    {36, "pijas_0"},    {37, "diamante_2"}, {38, "flor_K"},     {39, "diamante_3"}, {40, "flor_J"},
    {41, "corazon_6"},  {42, "flor_7"},     {43, "diamante_6"}, {44, "pijas_J"},    {45, "corazon_8"},
    {46, "pijas_K"},    {47, "corazon_2"},  {48, "flor_0"},     {49, "diamante_5"}, {50, "pijas_9"},
    {51, "corazon_4"},  {52, "flor_Q"},     {53, "diamante_A"},
};
const std::set<int> bonus_ids = {9, 12, 15, 33, 36};
const std::map<std::string, int> suit_number = {{"pijas", 1}, {"corazon", 2}, {"flor", 3}, {"diamante", 4}};
const std::map<char, int> rank_number = {{'A', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5},  {'6', 6}, {'7', 7},
                                         {'8', 8}, {'9', 9}, {'0', 10}, {'J', 11}, {'Q', 12}, {'K', 13}};

// What marking one card on an empty table changes.
counts first_mark(int id) {
    const std::string& name = card_ids.at(id);
    if (name == "joker") return {{"joker", 1}};
    auto us = name.find('_');
    counts c = {{name, 1},
                {"numero_" + std::to_string(rank_number.at(name[us + 1])), 1},
                {"color_" + std::to_string(suit_number.at(name.substr(0, us))), 1}};
    if (bonus_ids.count(id)) c["bonus_1"] = 1;
    return c;
}

TEST(PokerCards, DeckHoldsEachCardOnce) {
    std::set<std::string> seen;
    for (int id = 1; id <= 53; ++id) {
        const poker_card* c = poker_card_of(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->name, card_ids.at(id)) << id;
        EXPECT_EQ(c->bonus, bonus_ids.count(id) == 1) << id;
        EXPECT_EQ(c->is_joker, id == poker_joker_id);
        seen.insert(c->name);
    }
    EXPECT_EQ(seen.size(), 53u);
    EXPECT_EQ(poker_card_of(0), nullptr);
    EXPECT_EQ(poker_card_of(54), nullptr);
    EXPECT_EQ(poker_card_of(-1), nullptr);
}

// Each id, marked on an empty table, changes exactly its card flag, rank flag, suit count and
// bonus count (the joker only `joker`); marking it again changes nothing.
TEST(PokerCards, MarkingEveryIdOnceAndTwice) {
    for (int id = 1; id <= 53; ++id) {
        globals g;
        g.mesa = 17;
        auto before = snapshot(g);
        EXPECT_TRUE(poker_mark_card(g, id));
        auto got = diff(before, snapshot(g));
        EXPECT_EQ(got, first_mark(id)) << "id " << id << ": " << describe(got);
        auto once = snapshot(g);
        EXPECT_FALSE(poker_mark_card(g, id));
        EXPECT_EQ(diff(once, snapshot(g)), counts{}) << "id " << id << " again";
    }
    for (int id : {0, 54, -3, 100}) {
        globals g;
        auto before = snapshot(g);
        EXPECT_FALSE(poker_mark_card(g, id));
        EXPECT_EQ(diff(before, snapshot(g)), counts{}) << "id " << id;
    }
}

TEST(PokerCards, CountsOverSeveralCards) {
    globals g;
    // flor_6 then corazon_6: the rank flag stays 1, two suits count one each.
    poker_mark_card(g, 10);
    poker_mark_card(g, 41);
    EXPECT_EQ(g.numero[6], 1);
    EXPECT_EQ(g.color[3], 1);
    EXPECT_EQ(g.color[2], 1);
    // pijas_0: the ten and a bonus card.
    poker_mark_card(g, 36);
    EXPECT_EQ(g.numero[10], 1);
    EXPECT_EQ(g.color[1], 1);
    EXPECT_EQ(g.bonus_1, 1);
    // All five bonus cards, one of them twice (a free card caught again), give 5.
    for (int id : {9, 12, 15, 33, 36, 9}) poker_mark_card(g, id);
    EXPECT_EQ(g.bonus_1, 5);
    // Every card of one suit gives that suit count 13.
    globals d;
    for (int id = 1; id <= 53; ++id)
        if (card_ids.at(id).rfind("diamante_", 0) == 0) poker_mark_card(d, id);
    EXPECT_EQ(d.color[4], 13);
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(d.numero[r], 1) << r;
}

TEST(PokerCards, ResetClearsEverything) {
    globals g;
    g.mesa = 17;
    auto clean = snapshot(g);
    for (int id = 1; id <= 53; ++id) poker_mark_card(g, id);
    for (int i = 1; i <= 11; ++i) g.premio[i] = 1;
    g.bolas = 6;
    Poker_Reset(g);
    EXPECT_EQ(diff(clean, snapshot(g)), counts{});
}

}  // namespace
