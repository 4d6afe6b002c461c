#pragma once
// The ball rule of every machine: after a landing, the next free ball, the extra-ball window
// or the end of the round, and by which path the round ends.
class pinball_game;
class hueco;

// What a machine runs on a landing before its rule decides.
enum class rule_feature { none, dracula_system, metro_system, poker_card_capture };

// How a machine's last ball ends the round.
enum class rule_end {
    game_ending_now,         // the round end at once
    metro_dispenser,         // the dispenser's alarm 5, 15 frames
    poker_controller,        // the Poker controller's alarm 1, 10 frames (pays the hand first)
    alien_dispenser,         // the dispenser's alarm 0, 10 frames (after the run detection)
    carnaval_wheel,          // at once, or the wheel's alarm 2 in 60 frames while steps are pending
};

struct ball_rule {
    int mesa;
    const char* machine;
    rule_feature feature;
    int A;  // below A settled balls: another free ball follows
    int B;  // from A to below B: the extra-ball window; from B on: the last ball
    bool random_bonus;
    rule_end end;
};

// The rule of a machine, or nullptr for PAC and numbers without a rule.
const ball_rule* ball_rule_of(int mesa);

enum class rule_stage { free_ball, extra_window, last_ball };
// The stage that a landing reaches with b balls settled before it.
rule_stage rule_stage_of(const ball_rule& r, double b);

// Runs the rule of the current machine for a landing in `hole` (after the scoring).
void run_ball_rule(pinball_game& game, hueco& hole);
