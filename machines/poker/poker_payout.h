#pragma once
// The Poker controller pays the hand and then ends the round; every road of the round end (the
// last ball, the play button in the extra-ball window, the lever's countdown) goes through it.
class pinball_game;

// The hand controller the Poker round end waits for.
inline constexpr const char* poker_controller = "controles";
// Frames from the road's end to the payout.
constexpr int poker_payout_frames = 10;

// Arms the controller's payout (its alarm 1) `frames` from now; without a controller the round
// ends at once (game_ending), so that a Poker round never waits for good.
void poker_pay_hand_in(pinball_game& game, int frames);
