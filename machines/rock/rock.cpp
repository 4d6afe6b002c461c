// The Rock table.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 21,
    .name = "Rock",
    .room = "Pinball_Rock",
    .tile = 12,
    .title = "ROCK",
    .rule = ball_rule{7, 9, true},
    .flags = flag_range{208, 216},
}};

}  // namespace
