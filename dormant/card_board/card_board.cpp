// The card board of machine 12: no room selects it.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 12,
    .name = "card board",
    .rule = ball_rule{4, 5, false},
    .flags = flag_range{99, 108},
}};

}  // namespace
