// The Dinosaurs table: Dracula's gift holes on a field of its own.
#include "core/machine.h"
#include "machines/dracula/dracula_gifts.h"

namespace {

const machine_registrar registered{with_gift_holes({
    .mesa = 19,
    .name = "Dinosaurs",
    .room = "Pinball_Dinosaurs",
    .tile = 5,
    .title = "DINOSAURIOS",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{186, 194},
    .ghost_zeros = true,
})};

}  // namespace
