// The Misterio table: every new ball sets the holes shuffling their numbers.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 13,
    .name = "Misterio",
    .room = "Pinball_Misterio",
    .tile = 7,
    .title = "MISTERIO",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{109, 113},
    .shuffles_holes = true,
}};

}  // namespace
