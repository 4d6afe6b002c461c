#include "machines/carnival/carnival_wheel.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/hueco.h"
#include "core/round_end.h"
#include "machines/carnival/carnival_hints.h"

ENGINE_REGISTER_OBJECT(carnaval_ruleta)

namespace carnival {

namespace {
// Exact rest angles; position 17 is a full turn, the same picture as 0.
constexpr std::array<double, positions + 1> targets = {
    0,       -21.17,  -42.35,  -63.53,  -84.71,  -105.88, -127.05, -148.22, -169.39,
    -190.56, -211.73, -232.91, -254.09, -275.27, -296.45, -317.64, -338.81, -360};

// The groups keep the colours of their rows on the lamp board.
constexpr int gold = 10, cyan = 5, magenta = 8, lime = 3;

const std::array<wheel_group, 4> wheel_groups = {{
    {'A', {3, 7, 10, 14, 17}, gold},
    {'B', {1, 2, 9, 11, 0}, cyan},
    {'C', {4, 5, 12, 13, 0}, magenta},
    {'D', {6, 8, 15, 16, 0}, lime},
}};
}  // namespace

double target_angle(int p) { return p >= 0 && p <= positions ? targets[static_cast<std::size_t>(p)] : 0; }

int flag_of(int p) { return p >= 1 && p <= 16 ? 7 + p : 7; }

const std::array<wheel_group, 4>& groups() { return wheel_groups; }

const wheel_group& group_of(int p) {
    if (p == 0) p = positions;
    for (const wheel_group& g : wheel_groups)
        for (int q : g.positions)
            if (q == p) return g;
    return wheel_groups[0];
}

}  // namespace carnival

namespace {
int position_now(const globals& g) { return static_cast<int>(g.deboestar); }
}  // namespace

void carnaval_ruleta::on_create() {
    image_angle = 0;
    image_speed = 0;
    if (!sprite_index) set_sprite("s_carnaval_ruleta");
    alarm[0] = carnival::first_tick;
    alarm[1] = carnival::first_tick;
}

void carnaval_ruleta::tick(pinball_game& game) {
    auto& g = game.g;
    if (g.aumentador_brutal > 0) {
        g.deboestar += 1;
        if (g.deboestar == carnival::positions + 1) {
            // Past 17 comes 1: the full turn is the picture of 0, from which it glides on.
            image_angle = 0;
            g.deboestar = 1;
        }
        g.aumentador_brutal -= 1;
        for (hueco* h : game.each<hueco>()) h->alarma_carnaval = 0;
        // Re-armed by every step, so the hints come only once the wheel rests.
        alarm[1] = carnival::hint_after_step;
    } else {
        flag_rest(game);
    }
    alarm[0] = carnival::tick_every;
}

void carnaval_ruleta::flag_rest(pinball_game& game) {
    game.g.fruta[static_cast<std::size_t>(carnival::flag_of(position_now(game.g)))] = 1;
}

void carnaval_ruleta::end_wait(pinball_game& game) {
    if (game.g.aumentador_brutal <= 0) {
        // The round waited for the wheel: where it came to rest counts, even when the end test
        // comes before the rest tick that lights that position.
        flag_rest(game);
        game_ending(game);
    } else {
        alarm[2] = carnival::end_retest;
    }
}

void carnaval_ruleta::on_alarm(int n) {
    auto& gm = game();
    switch (n) {
        case 0: tick(gm); break;
        case 1: carnaval_hint_pass(gm); break;
        case 2: end_wait(gm); break;
        default: break;
    }
}

void carnaval_ruleta::on_step() {
    image_angle += carnival::glide * (carnival::target_angle(position_now(game().g)) - image_angle);
}
