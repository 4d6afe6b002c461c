// The two hand judges as case tables over held cards, and the rules that tie them together.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "machines/poker/poker_cards.h"
#include "machines/poker/poker_hands.h"

namespace {

std::unique_ptr<globals> holding(const std::string& cards) {
    auto g = std::make_unique<globals>();
    std::istringstream in(cards);
    for (std::string name; in >> name;) {
        const int id = poker_card_id(name);
        EXPECT_NE(id, 0) << name;
        poker_mark_card(*g, id);
    }
    return g;
}

std::set<int> raised(const poker_hand_flags& f) {
    std::set<int> s;
    for (int i = 1; i <= 11; ++i)
        if (f[static_cast<std::size_t>(i)] == 1) s.insert(i);
    return s;
}

struct hand_case {
    const char* cards;
    std::set<int> flags;
};

void check(const hand_case& c, bool joker) {
    auto g = holding(c.cards);
    ASSERT_EQ(g->joker, joker ? 1 : 0) << c.cards;
    const poker_hand_flags f = joker ? poker_judge_with_joker(*g) : poker_judge_without_joker(*g);
    EXPECT_EQ(raised(f), c.flags) << c.cards;
}

TEST(PokerHands, WithoutTheJoker) {
    const hand_case cases[] = {
        {"", {}},
        {"pijas_A", {}},
        {"pijas_6 flor_6", {1}},
        {"pijas_6 flor_6 diamante_6", {1, 3}},
        {"pijas_6 flor_6 diamante_6 corazon_6", {1, 3, 7}},
        {"pijas_6 flor_6 pijas_9 corazon_9", {1, 2}},
        // three pair ranks are still two pairs
        {"pijas_6 flor_6 pijas_9 corazon_9 flor_K diamante_K", {1, 2}},
        // two trios make a full house
        {"pijas_6 flor_6 corazon_6 pijas_9 corazon_9 flor_9", {1, 2, 3, 6}},
        {"pijas_6 flor_6 corazon_6 pijas_9 corazon_9", {1, 2, 3, 6}},
        {"pijas_A corazon_2 flor_3 diamante_4 pijas_5", {4}},
        {"flor_0 corazon_J pijas_Q diamante_K pijas_A", {4}},
        // no straight runs over the king
        {"corazon_J pijas_Q diamante_K pijas_A flor_2", {}},
        {"corazon_A corazon_3 corazon_5 corazon_7 corazon_9", {5}},
        {"corazon_A corazon_3 corazon_5 corazon_7", {}},
        {"flor_9 flor_0 flor_J flor_Q flor_K", {4, 5, 8}},
        {"flor_0 flor_J flor_Q flor_K flor_A", {4, 5, 10}},
        {"diamante_A diamante_2 diamante_3 diamante_4 diamante_5", {4, 5, 8}},
        // the five bonus cards, whatever else
        {"diamante_8 pijas_7 corazon_3 diamante_4 pijas_0", {11}},
        {"diamante_8 pijas_7 corazon_3 diamante_4", {}},
        {"diamante_8 pijas_7 corazon_3 diamante_4 pijas_0 corazon_8", {1, 11}},
        // a straight and a flush in different cards: both
        {"corazon_2 corazon_4 corazon_6 corazon_8 corazon_K pijas_3 pijas_5", {4, 5}},
    };
    for (const hand_case& c : cases) check(c, false);
}

TEST(PokerHands, WithTheJoker) {
    const hand_case cases[] = {
        {"joker", {}},
        {"joker pijas_A", {1}},
        {"joker pijas_A corazon_7", {1}},
        {"joker pijas_6 flor_6", {1, 3}},
        {"joker pijas_6 flor_6 pijas_9 corazon_9", {1, 3, 6}},
        {"joker pijas_6 flor_6 diamante_6", {1, 3, 7}},
        {"joker flor_6 diamante_6 corazon_6", {1, 3, 7}},
        {"joker pijas_6 flor_6 diamante_6 corazon_6", {1, 3, 7, 9}},
        {"joker pijas_6 flor_6 diamante_6 pijas_9 corazon_9", {1, 3, 6, 7}},
        {"joker corazon_2 flor_3 diamante_4 pijas_5", {1, 4}},
        {"joker pijas_A corazon_2 diamante_4 pijas_5", {1, 4}},
        {"joker corazon_J pijas_Q diamante_K pijas_A", {1, 4}},
        {"joker pijas_Q diamante_K pijas_A flor_2", {1}},
        {"joker corazon_A corazon_4 corazon_7 corazon_9", {1, 5}},
        {"joker corazon_A corazon_4 corazon_7", {1}},
        {"joker flor_0 flor_J flor_Q flor_K", {1, 4, 5, 8, 10}},
        {"joker flor_J flor_Q flor_K flor_A", {1, 4, 5, 10}},
        {"joker flor_A flor_2 flor_3 flor_4", {1, 4, 5, 8}},
        {"joker diamante_8 pijas_7 corazon_3 diamante_4", {1, 11}},
        {"joker diamante_8 pijas_7 corazon_3", {1}},
    };
    for (const hand_case& c : cases) check(c, true);
}

// The judges raise and never lower: judged twice without clearing, one pair reads as two.
TEST(PokerHands, RaiseOntoTheFlagsTheyAreGiven) {
    auto g = holding("pijas_6 flor_6");
    poker_hand_flags once = poker_judge_without_joker(*g);
    EXPECT_EQ(raised(once), (std::set<int>{1}));
    EXPECT_EQ(raised(poker_judge_without_joker(*g, once)), (std::set<int>{1, 2}));
    poker_hand_flags preset{};
    preset[9] = 1;
    EXPECT_EQ(raised(poker_judge_without_joker(*g, preset)), (std::set<int>{1, 9}));
    // The controller's calls work on the globals' own flags.
    g->premio.fill(0);
    Premios(*g);
    EXPECT_EQ(raised(g->premio), (std::set<int>{1}));
}

// Over random hands of up to six cards: adding the joker raises every hand the cards make
// without it, two pairs turning into a full house; five of a kind only with the joker, two pairs
// only without it.
TEST(PokerHands, TheJokerOnlyImprovesAHand) {
    std::mt19937 rng(7);
    for (int round = 0; round < 4000; ++round) {
        auto g = std::make_unique<globals>();
        const int n = static_cast<int>(rng() % 7);
        for (int k = 0; k < n; ++k) {
            int id = 1 + static_cast<int>(rng() % 53);
            if (id == poker_joker_id) id = 1;
            poker_mark_card(*g, id);
        }
        const auto without = raised(poker_judge_without_joker(*g));
        poker_mark_card(*g, poker_joker_id);
        const auto with = raised(poker_judge_with_joker(*g));
        EXPECT_FALSE(without.count(9));
        EXPECT_FALSE(with.count(2));
        for (int f : without) {
            if (f == 2) {
                EXPECT_TRUE(with.count(6)) << "round " << round;
            } else {
                EXPECT_TRUE(with.count(f)) << "flag " << f << " round " << round;
            }
        }
    }
}

}  // namespace
