#pragma once
// The last Carnaval ball waits for the wheel: the wheel's alarm 2 ends the round once the
// steps still to turn are used up.
class pinball_game;

// The wheel the Carnaval round end waits for.
inline constexpr const char* carnaval_wheel = "carnaval_ruleta";
// Frames from the last ball to the wheel's first look at its steps.
constexpr int carnaval_end_wait = 60;

// Arms the wheel's wait for the round end (its alarm 2) `frames` from now.
void carnaval_end_after_steps(pinball_game& game, int frames);
