#pragma once
// The ball rule of every machine (its row in the machine's descriptor): after a landing, the next
// free ball, the extra-ball window or the end of the round by the machine's end path.
#include "core/machine.h"

class pinball_game;
class hueco;

// The rule of a machine, or nullptr for PAC and numbers without a rule.
const ball_rule* ball_rule_of(int mesa);

// Runs the rule of the current machine for a landing in `hole` (after the scoring).
void run_ball_rule(pinball_game& game, hueco& hole);
