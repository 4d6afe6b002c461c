// The Cute table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

const machine_registrar registered{{
    .mesa = 20,
    .name = "Cute",
    .room = "Pinball_Cute",
    .tile = 11,
    .title = "ADORABLE",
    .rule = ball_rule{5, 8, true},
    .flags = flag_range{195, 207},
    .round_setup = arm_random_bonus_draw,
    .ghost_zeros = true,
}};

}  // namespace
