#pragma once
// Start-up: gives every global its initial value and loads the save files, once per run.
class pinball_game;

// Runs every start-up step in one go. Its callers run it only while start-up has not run yet
// (game.g.started() is false).
void global_valores(pinball_game& game);
