#pragma once
// Runs of consecutive lit numbers (1..16, no wrap) and the run flags that pay them.
#include "core/globals.h"

class pinball_game;

// True when some window of n consecutive numbers, all within 1..16, is lit (light above 0).
bool check_numinic_window(const globals& g, int n);
bool check_numinic_window(pinball_game& game, int n);

// Length of the longest lit run (0 when nothing is lit).
int longest_numinic_run(const globals& g);

// The run flags of the current machine, by its run rule.
void Alien_System(globals& g);
void Alien_System(pinball_game& game);

// The same for Cute and Rock, whose sheets run it after clearing the hole's run hint.
void cute_numeros(globals& g);
void cute_numeros(pinball_game& game);

// Clears the current machine's run flags (on Carnaval every counter).
void frutas_reset(globals& g);
void frutas_reset(pinball_game& game);
