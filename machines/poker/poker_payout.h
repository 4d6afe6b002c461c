#pragma once
// The Poker hand as the table shows and pays it: the text of the best hand, its multiple of the
// bet and the prize flags of every hand held, and the payout that ends the round. The ball rule,
// the play button in the extra-ball window and the lever's countdown all end a Poker round
// through the payout, which runs 10 frames after it is armed.
#include <string>

#include "machines/poker/poker_hands.h"

class pinball_game;

// The hand controller the Poker round end waits for.
inline constexpr const char* poker_controller = "controles";
// Frames from the road's end to the payout.
constexpr int poker_payout_frames = 10;

// One hand of the pay table: the hand flag, the text shown, the multiple of the bet and the prize
// flag it sets.
struct poker_pay_row {
    int hand;
    const char* text;
    double multiple;
    int prize_flag;
};

// Flags 1..10 in the order of value, then the bonus, which adds its multiple to the hand's.
const poker_pay_row (&poker_pay_rows())[10];
const poker_pay_row& poker_bonus_row();
constexpr const char* poker_no_hand_text = "CARTA ALTA - X0";
// The prize flags written to the save file after every payout: 1..199.
constexpr int poker_saved_prize_flags = 199;

// The text of the best hand among the flags: the highest hand, with the bonus in front of it.
std::string poker_hand_text(const poker_hand_flags& flags);
// The win that the flags pay on `bet`: the highest hand's multiple, plus 500 with the bonus.
double poker_hand_win(const poker_hand_flags& flags, double bet);

// Arms the controller's payout `frames` from now; re-arming before it fires only moves it. Once
// the hand of the round is paid, a later arming does nothing (the stake is gone by then and a
// second payout would wipe the win). Without a controller the round ends at once (game_ending),
// so that a Poker round never waits for good.
void poker_pay_hand_in(pinball_game& game, int frames);

// The payout itself (the controller's alarm 1): unless the round has ended or its hand is paid,
// the win of the hand, its prize flags, the round end, the holes emptied, the extra-ball count
// cleared and the prize flags 1..199 saved.
void poker_pay_hand(pinball_game& game);
