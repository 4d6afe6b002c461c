#pragma once
// Services of other parts of the game that the round flow calls and that are not built in yet:
// the round gifts and the lamps' gift blink (tables), the card board's hands and the time-ball
// recall (dormant). The weak references let the round flow stand before that code is linked in;
// a caller skips one that is missing (a null address).
class pinball_game;

void regalos(pinball_game& game) __attribute__((weak));
void Regalos_Numeros(pinball_game& game) __attribute__((weak));
void premios_poker(pinball_game& game) __attribute__((weak));
void Tiempo_System(pinball_game& game) __attribute__((weak));
