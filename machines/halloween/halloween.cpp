// The Halloween table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using namespace prize_kit;

// No runs; line 9 sets two flags; lines 11 to 14.
prize_table prizes() {
    auto rows = nine_lines(4, 3, lines_low, 39);
    rows[8].flags = {47, 48};
    append(rows, {add(11, 3, 20, 49), add(12, 3, 10, 50), add(13, 3, 30, 51), add(14, 3, 40, 52)});
    return {.rows = rows};
}

const machine_registrar registered{{
    .mesa = 5,
    .name = "Halloween",
    .room = "Pinball_Halloween",
    .tile = 9,
    .title = "HALLOWEEN",
    .rule = ball_rule{4, 6, true},
    .flags = flag_range{39, 52},
    .round_setup = arm_random_bonus_draw,
    .voices = true,
    .prizes = prizes(),
}};

}  // namespace
