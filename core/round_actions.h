#pragma once
// The four round actions of the table buttons. Each runs as the calling button and acts only
// when the button's `idd` is its own: boton_1 the bet (1), boton_2 play / collect / stop (2),
// boton_3 the extra ball (3), boton_4 the retry of the dormant time-ball table (8).
class botones;
class pinball_game;

void boton_1(botones& caller);
void boton_2(botones& caller);
void boton_3(botones& caller);
void boton_4(botones& caller);

// Whether boton_1 would stake the caller's step now (the bet ladder grows its step only on
// repeats that place a bet).
bool bet_takes_step(botones& caller);

// The parts of play, for the round-state clears and their tests. `play_button` receives the
// Payaso intro and the Dracula gift-line alarms.
void round_start(pinball_game& game, botones& play_button);
void round_collect(pinball_game& game);
void round_stop(pinball_game& game);

// The clearing routines of play.
void _reset_numinics(pinball_game& game);
void _reset_jackpots(pinball_game& game);
void _reset_idmetro(pinball_game& game);
void _reset_frutas_poker_palos(pinball_game& game);

// Starts music track `cancion`, looped; the track that plays is stopped first.
void play_music_track(pinball_game& game);
// Parked countdown of the lever while a bought ball runs.
constexpr int countdown_parked = 6000000;
