// The time-ball table, machine 14: no room selects it.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 14,
    .name = "time balls",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{114, 123},
}};

}  // namespace
