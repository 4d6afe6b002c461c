#pragma once
// The card board of machine 12: 53 card holes (the cards of the Poker holes with the same ids),
// judged once at the round end by a pay table of its own; the line counters fruta_1..fruta_10
// serve as its hand flags.
#include <array>
#include <optional>

#include "core/globals.h"
#include "engine/engine.h"

class pinball_game;

namespace card_board {

// The board's suits: 1 pijas, 2 corazon, 3 diamante, 4 flor (not the Poker table's order).
int board_suit(int hole);  // 0 for the joker or an id outside 1..53
// Ranks 2..14 (the ace 14); 0 for the joker or an id outside 1..53.
int board_rank(int hole);
// The hole of a card by board rank and suit, 0 for none.
int hole_of(int rank, int suit);

// A pay-table row: the hand flag (line counter), its pay in bets, prize flag, marker position.
struct hand_row {
    int flag;
    double pay;
    int prize;
    double x, y;
};
// The rows in the order the round end pays them (only the first set one pays).
const std::array<hand_row, 10>& pay_table();
// The first set hand flag's row, if any.
std::optional<hand_row> best_hand(const globals& g);

// Catches the card of hole `idd` (a card already caught changes nothing).
void catch_card(globals& g, int idd);
// Clears the board counters poker_1..poker_60.
void clear_board(globals& g);

}  // namespace card_board

// The hand evaluation at the round end: sets a hand flag for every hand the caught cards hold.
void premios_poker(globals& g);

// The pay-table marker: on the paid hand's row while the win waits, outside the room otherwise.
class poker_premio_jaja : public engine::instance {
    ENGINE_OBJECT(poker_premio_jaja)
public:
    void on_create() override;
    void on_step() override;
    static constexpr double away = -5000;
};
