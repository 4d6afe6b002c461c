// The Halloween table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

const machine_registrar registered{{
    .mesa = 5,
    .name = "Halloween",
    .room = "Pinball_Halloween",
    .tile = 9,
    .title = "HALLOWEEN",
    .rule = ball_rule{4, 6, true},
    .flags = flag_range{39, 52},
    .round_setup = arm_random_bonus_draw,
    .voices = true,
}};

}  // namespace
