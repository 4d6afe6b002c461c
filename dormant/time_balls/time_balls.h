#pragma once
// The time balls of the dormant time-ball table (no room creates one).
class pinball_game;

// A landing removes every time ball.
void remove_time_balls(pinball_game& game);
