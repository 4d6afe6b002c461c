// The Monkey table: the round start plays its own jingle before the gift sound.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 1,
    .name = "Monkey",
    .room = "Pinball_Monkey",
    .tile = 0,
    .title = "MONO LOCO",
    .rule = ball_rule{4, 4, false},
    .flags = flag_range{1, 9},
    .start_sounds = {"inicio", "aregalo"},
    .voices = true,
}};

}  // namespace
