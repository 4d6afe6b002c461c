#pragma once
// The round gifts that every round starts with, called by the play button at the round start
// (on Payaso when its intro ends, 550 frames after the press):
//
//   regalos(g);                         // free line counters drawn, table lamps start blinking
//   g.g.valor_gratis[1..3] = 0..16;     // the caller draws the numbers...
//   Regalos_Numeros(g);                 // ...and this lights them
//
// The free line counters are only drawn here (`valor_gratis_4`..`valor_gratis_6`); the table
// lamps' gift alarm sets them 61 frames later, on top of the round the play button cleared.
// Every draw comes from the game's one generator, so a fixed seed gives the same gifts.
#include <array>

class pinball_game;

// Reseeds the generator, starts the lamps' gift blink (and arms their gift alarm) when the room
// holds table lamps, and draws the free line counters of the current machine.
void regalos(pinball_game& g);
// Lights the pre-lit numbers `valor_gratis_1` and `valor_gratis_2` (1..16; 0 lights nothing) and
// keeps them in `yamelaregalaste1` and `yamelaregalaste2`.
void Regalos_Numeros(pinball_game& g);
