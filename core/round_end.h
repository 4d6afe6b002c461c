#pragma once
// The end of a round, on every machine: settles the win by the machine's prize table, caps it
// at 10,000 times the bet, applies a waiting luck boost, plays the end jingle, clears the stake,
// locks the table buttons for 150 frames, writes the prize flags after a won round, counts the
// round for the advert policy and may offer a video or show an interstitial. The win is not
// paid into the balance here: it waits for the play button or the back-to-menu button.
// Called by the ball rule, the lever's countdown, the play button in the extra-ball window, the
// dispenser's delayed ends and the special machines; it does nothing while `game_final` is set.
class pinball_game;

void game_ending(pinball_game& game);

// Frames the table buttons stay locked after a round end.
constexpr int round_lockout_frames = 150;
// Milliseconds of the running clock between two interstitials, and rounds between them.
constexpr double interstitial_gap_ms = 300000;
constexpr double interstitial_rounds = 3;
constexpr double boost_after_losses = 3;

// Creates `_last_interstitial_time` (-300000) when missing; true when the gap since the last
// interstitial has passed.
bool interstitial_gap_passed(pinball_game& game);
// Shows the loaded interstitial (when the loader holds one) and starts the gap and the round
// count again; true when shown.
bool show_interstitial_now(pinball_game& game);
