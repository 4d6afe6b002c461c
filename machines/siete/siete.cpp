// The 777 table.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 3,
    .name = "777",
    .room = "Pinball_777",
    .tile = 2,
    .title = "777",
    .rule = ball_rule{4, 6, true},
    .flags = flag_range{19, 27},
}};

}  // namespace
