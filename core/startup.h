#pragma once
// Start-up: gives every global its initial value and loads the save files, once per run.
class pinball_game;

// Runs every start-up step in one go. Its callers run it only while start-up has not run yet
// (game.g.started() is false).
void global_valores(pinball_game& game);

// A machine's own start-up step (Metro's route tables), registered from its folder by a static
// registrar; start-up runs them, in registration order, where the machines' globals get their
// initial values.
void add_machine_startup(void (*step)(pinball_game&));
