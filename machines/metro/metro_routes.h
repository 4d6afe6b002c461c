#pragma once
// The Metro route tables of the four levels ("facil", "medio", "dificil", "loco").
class pinball_game;

// Fills metro_facil, metro_medio, metro_dificil, metro_loco and their counts. A count is the
// number of route sets its table really holds, so no route set within the count is empty.
void metro_init_config(pinball_game& game);
