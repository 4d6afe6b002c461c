#include "machines/poker/poker_hands.h"

#include "core/globals.h"
#include "machines/poker/poker_cards.h"

namespace {

constexpr int ace = 1, ten = 10, king = 13;
// Straights by their lowest rank: 1 (A-2-3-4-5) up to 10 (10-J-Q-K-A). A straight flush is one of
// the first nine; the tenth of one suit is the royal flush.
constexpr int last_straight = 10, last_straight_flush = 9;

// The n-th rank of a run, the ace standing again above the king.
int rank_at(int n) { return n == king + 1 ? ace : n; }

bool held(const globals& g, int suit, int rank) { return poker_card_flag(g, suit, rank) == 1; }

int cards_of_rank(const globals& g, int rank) {
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit) n += held(g, suit, rank) ? 1 : 0;
    return n;
}

// How many of the five ranks of the run starting at `low` are held: in any suit (suit 0), by
// the rank flags, or within one suit by the card flags.
int run_ranks_held(const globals& g, int low, int suit) {
    int n = 0;
    for (int k = low; k < low + 5; ++k) {
        const int r = rank_at(k);
        n += (suit == 0 ? g.numero[static_cast<std::size_t>(r)] == 1 : held(g, suit, r)) ? 1 : 0;
    }
    return n;
}

bool some_run(const globals& g, int last_low, int suit, int needed) {
    for (int low = 1; low <= last_low; ++low)
        if (run_ranks_held(g, low, suit) >= needed) return true;
    return false;
}

bool some_rank_with(const globals& g, int at_least) {
    for (int r = ace; r <= king; ++r)
        if (cards_of_rank(g, r) >= at_least) return true;
    return false;
}

bool some_suit_over(const globals& g, double count) {
    for (int s = 1; s <= 4; ++s)
        if (g.color[static_cast<std::size_t>(s)] > count) return true;
    return false;
}

bool some_suit_run(const globals& g, int low, int last_low, int needed) {
    for (int s = 1; s <= 4; ++s)
        for (int l = low; l <= last_low; ++l)
            if (run_ranks_held(g, l, s) >= needed) return true;
    return false;
}

bool any_card(const globals& g) {
    for (int s = 1; s <= 4; ++s)
        for (int r = ace; r <= king; ++r)
            if (held(g, s, r)) return true;
    return false;
}

}  // namespace

poker_hand_flags poker_judge_without_joker(const globals& g, poker_hand_flags p) {
    // Each pair rank after the first makes two pairs, however many ranks pair up.
    for (int r = ace; r <= king; ++r)
        if (cards_of_rank(g, r) >= 2) (p[1] == 1 ? p[2] : p[1]) = 1;
    if (some_rank_with(g, 3)) p[3] = 1;
    if (some_run(g, last_straight, 0, 5)) p[4] = 1;
    if (some_suit_over(g, 4)) p[5] = 1;
    if (p[3] == 1 && p[2] == 1) p[6] = 1;
    if (some_rank_with(g, 4)) p[7] = 1;
    if (some_suit_run(g, 1, last_straight_flush, 5)) p[8] = 1;
    if (some_suit_run(g, ten, ten, 5)) p[10] = 1;
    if (g.bonus_1 > 4) p[11] = 1;
    return p;
}

poker_hand_flags poker_judge_with_joker(const globals& g, poker_hand_flags p) {
    if (any_card(g)) p[1] = 1;
    // The joker makes the first pair rank a trio and a second one a full house.
    for (int r = ace; r <= king; ++r)
        if (cards_of_rank(g, r) >= 2) (p[3] == 1 ? p[6] : p[3]) = 1;
    if (some_rank_with(g, 3)) p[7] = 1;
    if (some_run(g, last_straight, 0, 4)) p[4] = 1;
    if (some_suit_over(g, 3)) p[5] = 1;
    if (some_rank_with(g, 4)) p[9] = 1;
    if (some_suit_run(g, 1, last_straight_flush, 4)) p[8] = 1;
    if (some_suit_run(g, ten, ten, 4)) p[10] = 1;
    if (g.bonus_1 > 3) p[11] = 1;
    return p;
}

void Premios(globals& g) { g.premio = poker_judge_without_joker(g, g.premio); }
void Premios_Joker(globals& g) { g.premio = poker_judge_with_joker(g, g.premio); }
