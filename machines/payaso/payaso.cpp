// The Payaso table.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 4,
    .name = "Payaso",
    .room = "Pinball_Payaso",
    .tile = 3,
    .title = "EL PAYASO",
    .rule = ball_rule{4, 7, true},
    .flags = flag_range{29, 38},
}};

}  // namespace
