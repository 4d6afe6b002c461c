// The Metro table: each landing visits a station; the round ends after the route payout, which
// the dispenser's alarm 5 waits for.
#include "core/dispenser_end.h"
#include "core/machine.h"
#include "machines/metro/metro_system.h"

namespace {

const machine_registrar registered{{
    .mesa = 16,
    .name = "Metro",
    .room = "Pinball_Metro",
    .tile = 6,
    .title = "METRO",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{133, 141},
    .landing_feature = metro_system,
    .end = dispenser_end_path(5, 15),
}};

}  // namespace
