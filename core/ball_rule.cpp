#include "core/ball_rule.h"

namespace {

using F = rule_feature;
using E = rule_end;

const ball_rule rules[] = {
    {1, "Monkey", F::none, 4, 4, false, E::game_ending_now},
    {2, "Jungle", F::none, 4, 5, false, E::game_ending_now},
    {3, "777", F::none, 4, 6, true, E::game_ending_now},
    {4, "Payaso", F::none, 4, 7, true, E::game_ending_now},
    {5, "Halloween", F::none, 4, 6, true, E::game_ending_now},
    {13, "Misterio", F::none, 4, 6, false, E::game_ending_now},
    {15, "Dracula", F::dracula_system, 4, 4, false, E::game_ending_now},
    {16, "Metro", F::metro_system, 4, 6, false, E::metro_dispenser},
    {17, "Poker", F::poker_card_capture, 4, 5, false, E::poker_controller},
    {18, "Alien", F::none, 6, 10, false, E::alien_dispenser},
    {19, "Dinosaurs", F::dracula_system, 4, 6, false, E::game_ending_now},
    {20, "Cute", F::none, 5, 8, true, E::game_ending_now},
    {21, "Rock", F::none, 7, 9, true, E::game_ending_now},
    {23, "Carnaval", F::none, 5, 7, false, E::carnaval_wheel},
    // Dormant machine numbers that no room selects.
    {12, "card board", F::none, 4, 5, false, E::game_ending_now},
    {14, "time balls", F::none, 4, 6, false, E::game_ending_now},
};

}  // namespace

const ball_rule* ball_rule_of(int mesa) {
    for (const auto& r : rules)
        if (r.mesa == mesa) return &r;
    return nullptr;
}

rule_stage rule_stage_of(const ball_rule& r, double b) {
    if (b < r.A) return rule_stage::free_ball;
    if (b < r.B) return rule_stage::extra_window;
    return rule_stage::last_ball;
}
