// The 777 table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

const machine_registrar registered{{
    .mesa = 3,
    .name = "777",
    .room = "Pinball_777",
    .tile = 2,
    .title = "777",
    .rule = ball_rule{4, 6, true},
    .flags = flag_range{19, 27},
    .round_setup = arm_random_bonus_draw,
    .voices = true,
}};

}  // namespace
