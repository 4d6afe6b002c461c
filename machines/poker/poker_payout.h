#pragma once
// The Poker controller pays the hand and then ends the round; the ball rule, the play button in
// the extra-ball window and the lever's countdown all end a Poker round through it.
class pinball_game;

// Arms the controller's payout (its alarm 1) `frames` from now; without a controller the round
// ends at once (game_ending), so that a Poker round never waits for good.
void poker_pay_hand_in(pinball_game& game, int frames);
