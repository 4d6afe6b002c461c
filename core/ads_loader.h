#pragma once
// The advert loader: per-kind loading/loaded state, kept in the ads globals.
class pinball_game;

// Creates every loader global that does not exist yet with its initial value (not loading,
// not loaded, no failures); existing values are left alone.
void scr_admob_loader_init(pinball_game& game);
