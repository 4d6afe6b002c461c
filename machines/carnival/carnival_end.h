#pragma once
// The last Carnaval ball waits for the wheel: the wheel's alarm 2 ends the round once the
// steps still to turn are used up.
class pinball_game;

// Arms the wheel's wait for the round end (its alarm 2) `frames` from now.
void carnaval_end_after_steps(pinball_game& game, int frames);
