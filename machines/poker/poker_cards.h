#pragma once
// The Poker deck: card ids 1..53 (27 the joker) as the card holes, card lamps and the free
// card of a round know them, the rule that marks a card as held, the reset of the card state
// and the free card.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/globals.h"

class pinball_game;

// Suits are numbered as the suit counts: 1 pijas, 2 corazon, 3 flor, 4 diamante.
// Ranks: 1 ace, 2..9, 10 the ten (written 0), 11 jack, 12 queen, 13 king.
struct poker_card {
    int id = 0;
    bool is_joker = false;
    int suit = 0;  // 0 for the joker
    int rank = 0;  // 0 for the joker
    bool bonus = false;
    std::string name;  // "pijas_A", ..., "joker"
};

constexpr int poker_joker_id = 27;

// The card of an id, or nullptr outside 1..53.
const poker_card* poker_card_of(int id);
// The id of a card by its name ("flor_0", "joker"), 0 for no such card.
int poker_card_id(std::string_view name);
// The card flag of a suit and rank (both in range), e.g. pijas_A for (1, 1).
double& poker_card_flag(globals& g, int suit, int rank);
double poker_card_flag(const globals& g, int suit, int rank);
// The cards held (flag 1), one bit each in suit-major order (bit (suit - 1) * 13 + rank - 1).
std::uint64_t poker_held_cards(const globals& g);

// Marks card `id` as held: the joker sets `joker`; any other card not yet held sets its flag
// and rank flag and counts in its suit and, for a bonus card, in `bonus_1`. A card already
// held, or an id outside 1..53, changes nothing. Returns whether anything changed.
bool poker_mark_card(globals& g, int id);

// Clears the card state, the hand flags and the ball count; the round's hand is unpaid again.
void Poker_Reset(globals& g);
void Poker_Reset(pinball_game& game);

// The free card of a round on the Poker table: one id drawn from 1..53 and marked.
void regalos_pokersito(pinball_game& game);
