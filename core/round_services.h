#pragma once
// Services of other parts of the game that the round flow calls and that are not built in yet:
// the card board's hands and the time-ball recall (dormant). The weak references let the round flow stand before that code is linked in;
// a caller skips one that is missing (a null address).
class pinball_game;

void premios_poker(pinball_game& game) __attribute__((weak));
void Tiempo_System(pinball_game& game) __attribute__((weak));
