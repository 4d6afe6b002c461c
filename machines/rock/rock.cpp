// The Rock table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

const machine_registrar registered{{
    .mesa = 21,
    .name = "Rock",
    .room = "Pinball_Rock",
    .tile = 12,
    .title = "ROCK",
    .rule = ball_rule{7, 9, true},
    .flags = flag_range{208, 216},
    .round_setup = arm_random_bonus_draw,
    .ghost_zeros = true,
}};

}  // namespace
