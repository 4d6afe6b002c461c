// The Dracula table: its gift holes spin the reels and pay the gift lines.
#include "core/machine.h"
#include "machines/dracula/dracula_system.h"

namespace {

const machine_registrar registered{{
    .mesa = 15,
    .name = "Dracula",
    .room = "Pinball_Dracula",
    .tile = 4,
    .title = "DRÁCULA",
    .rule = ball_rule{4, 4, false},
    .flags = flag_range{124, 132},
    .landing_feature = dracula_system,
}};

}  // namespace
