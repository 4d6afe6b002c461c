#pragma once
// The two hand judges of the Poker table. Both read only the card state (card flags, rank flags,
// suit counts, bonus count) and raise hand flags onto the flags they are given; they never lower
// one, so the controller clears the flags before every judgement. Without the joker a rank with
// two or more cards is a pair rank (a trio or four of a kind counts once) and two pair ranks are
// two pairs; with it the joker fills one gap of any hand, so it raises five of a kind
// (flag 9) and never two pairs (flag 2).
#include <array>

struct globals;

// Hand flags 1..11 (index 0 unused): 1 pair, 2 two pairs, 3 three of a kind, 4 straight,
// 5 flush, 6 full house, 7 four of a kind, 8 straight flush, 9 five of a kind, 10 royal flush,
// 11 the five bonus cards.
using poker_hand_flags = std::array<double, 12>;

poker_hand_flags poker_judge_without_joker(const globals& cards, poker_hand_flags flags = {});
poker_hand_flags poker_judge_with_joker(const globals& cards, poker_hand_flags flags = {});

// The controller's calls: the judge raises `premio_1`..`premio_11` as they stand.
void Premios(globals& g);
void Premios_Joker(globals& g);
