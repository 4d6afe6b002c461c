// The Jungle table.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 2,
    .name = "Jungle",
    .room = "Pinball_Jungle",
    .tile = 1,
    .title = "JUNGLA",
    .rule = ball_rule{4, 5, false},
    .flags = flag_range{10, 18},
    .voices = true,
}};

}  // namespace
