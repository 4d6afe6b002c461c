// The Alien table: the round ends 10 frames after the last ball, once the run detection of the
// dispenser's alarm 2 has seen the last landing.
#include "core/dispenser_end.h"
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 18,
    .name = "Alien",
    .room = "Pinball_Alien",
    .tile = 8,
    .title = "ALIENÍGENAS",
    .rule = ball_rule{6, 10, false},
    .flags = flag_range{177, 185},
    .end = dispenser_end_path(0, 10),
}};

}  // namespace
