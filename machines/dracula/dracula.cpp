// The Dracula table: its gift holes spin the reels and pay the gift lines.
#include "core/machine.h"
#include "machines/dracula/dracula_gifts.h"

namespace {

const machine_registrar registered{with_gift_holes({
    .mesa = 15,
    .name = "Dracula",
    .room = "Pinball_Dracula",
    .tile = 4,
    .title = "DRÁCULA",
    .rule = ball_rule{4, 4, false},
    .flags = flag_range{124, 132},
    .voices = true,
    .ghost_zeros = true,
})};

}  // namespace
