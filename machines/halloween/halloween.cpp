// The Halloween table.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 5,
    .name = "Halloween",
    .room = "Pinball_Halloween",
    .tile = 9,
    .title = "HALLOWEEN",
    .rule = ball_rule{4, 6, true},
    .flags = flag_range{39, 52},
}};

}  // namespace
