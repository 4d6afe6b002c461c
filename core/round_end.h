#pragma once
// The end of a round: computes the win, locks the buttons for 150 frames. Called by the lever's
// countdown, the dispenser's delayed ends, the ball rule and the special machines; it does
// nothing while the round-ended flag is set.
class pinball_game;

void game_ending(pinball_game& game);
