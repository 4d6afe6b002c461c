// The PAC table: no holes and no ball rule; every shot is settled by the entrance it takes.
#include "core/machine.h"

namespace {

const machine_registrar registered{{
    .mesa = 22,
    .name = "PAC",
    .room = "Pinball_PAC",
    .tile = 13,
    .title = "PAC",
    .flags = flag_range{217, 222},
}};

}  // namespace
