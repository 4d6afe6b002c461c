// The Cute table.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 20,
    .name = "Cute",
    .room = "Pinball_Cute",
    .tile = 11,
    .title = "ADORABLE",
    .rule = ball_rule{5, 8, true},
    .flags = flag_range{195, 207},
}};

}  // namespace
