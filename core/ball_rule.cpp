#include "core/ball_rule.h"

#include "core/dispenser.h"
#include "core/game.h"
#include "core/lever.h"
#include "core/round_end.h"
#include "holes/hueco.h"
#include "holes/system_tab.h"
#include "machines/carnival/carnival_end.h"
#include "machines/dracula/dracula_system.h"
#include "machines/metro/metro_system.h"
#include "machines/poker/poker_payout.h"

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

namespace {

void take_end_path(pinball_game& game, rule_end end) {
    switch (end) {
        case rule_end::game_ending_now:
            game_ending(game);
            break;
        case rule_end::metro_dispenser:
            for (disepensador* d : game.each<disepensador>()) d->alarm[5] = 15;
            break;
        case rule_end::poker_controller:
            poker_pay_hand_in(game, 10);
            break;
        case rule_end::alien_dispenser:
            for (disepensador* d : game.each<disepensador>()) d->alarm[0] = 10;
            break;
        case rule_end::carnaval_wheel:
            // The last hole's steps are already counted: wait for the wheel to turn them.
            if (game.g.aumentador_brutal <= 0) game_ending(game);
            else carnaval_end_after_steps(game, 60);
            break;
    }
}

}  // namespace

void run_ball_rule(pinball_game& game, hueco& hole) {
    auto& g = game.g;
    const ball_rule* r = ball_rule_of(static_cast<int>(g.mesa));
    if (!r) return;  // PAC: every shot is settled by its entrance
    const double b = g.bolas;

    switch (r->feature) {
        case rule_feature::dracula_system: dracula_system(game, hole); break;
        case rule_feature::metro_system: metro_system(game, hole); break;
        case rule_feature::poker_card_capture: hole.alarm[3] = 1; break;
        case rule_feature::none: break;
    }

    switch (rule_stage_of(*r, b)) {
        case rule_stage::free_ball:
            if (r->random_bonus) {
                if (hole.random_estado > 17) System_tab(game, hole);
                // Only the first free ball after the draw can take a bonus.
                for (hueco* h : game.each<hueco>()) h->random_estado = 0;
            }
            g.bolas += 1;
            for (disepensador* d : game.each<disepensador>()) d->preparado = 1;
            break;
        case rule_stage::extra_window:
            g.bolas += 1;
            g.incierto = 5;
            for (palanca* p : game.each<palanca>()) p->alarm[1] = 60;
            break;
        case rule_stage::last_ball:
            g.bolas += 1;
            take_end_path(game, r->end);
            break;
    }
}
