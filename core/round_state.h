#pragma once
// The round phase of the table buttons (see round_phase in core/round_globals.h) and the money
// rules shared by the bet, the stake and the round end.
//
// The buttons set the phase where they act themselves (round start, stop, extra ball, collect,
// a bet after a finished round) and the round end sets `ended`. What the ball rule and the
// lever's countdown do between two presses is read back from the table: the window is open
// while `incierto` counts or the lever's last countdown step (at most 60 frames) is armed; a
// running round with no ball on the table and none on its way waits for a delayed round end.
#include "core/round_globals.h"

class pinball_game;

// The phase now, brought up to date with the table first.
round_phase round_phase_now(pinball_game& game);
void round_phase_set(pinball_game& game, round_phase p);

// In the extra-ball window, its last 60 frames (count at 0, round end still to come) included.
bool round_window_open(pinball_game& game);
// A bet may be staked and play may start or collect: no round runs and no end is pending.
bool round_between_rounds(pinball_game& game);

// ---- money
constexpr double bet_cap = 1e300;
constexpr double win_cap_times_bet = 10000;
constexpr double minimum_stake = 10;
// Money is double throughout; near the cap two amounts that differ by rounding alone are the
// same amount.
constexpr double money_tolerance = 1e-12;
// a <= b, allowing for rounding relative to b.
bool money_at_most(double a, double b);
// The bet already stands at the cap (within rounding).
bool bet_at_cap(double apuesta);
// The bet step's powers of ten: 10^k for k = 1..301, exact as written.
double power_of_ten(int k);
constexpr int bet_step_top_power = 301;

// ---- the coins offer without money
// The video offer of 1000 coins when a rewarded video is loaded and no notice dialog stands;
// with `notice_without_video`, the "No tienes dinero suficiente" notice when none is loaded.
void offer_coins(pinball_game& game, bool notice_without_video);

// ---- sounds that lock the buttons
bool round_intro_sounds_playing(pinball_game& game);  // inicio_payaso or aregalo
