// The Jungle table.
#include "core/machine.h"

namespace {

using namespace prize_kit;

// Runs 4 to 11 or more, then the nine lines.
prize_table prizes() {
    auto rows = run_rows(10, 17);
    append(rows, nine_lines(3, 3, lines_low, 10));
    return {.rows = rows};
}

const machine_registrar registered{{
    .mesa = 2,
    .name = "Jungle",
    .room = "Pinball_Jungle",
    .tile = 1,
    .title = "JUNGLA",
    .rule = ball_rule{4, 5, false},
    .flags = flag_range{10, 18},
    .voices = true,
    .prizes = prizes(),
}};

}  // namespace
