// The Cute table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using namespace prize_kit;

// Runs from 5, then thirteen lines.
prize_table prizes() {
    auto rows = run_rows(14, 20);
    constexpr std::array<double, 12> m{1, 2, 4, 6, 8, 10, 15, 20, 30, 40, 50, 80};
    for (int i = 1; i <= 12; ++i) rows.push_back(add(i, 4, m[static_cast<std::size_t>(i - 1)], 194 + i));
    rows.push_back(add(13, 5, 90, 207));
    return {.rows = rows};
}

const machine_registrar registered{{
    .mesa = 20,
    .name = "Cute",
    .room = "Pinball_Cute",
    .tile = 11,
    .title = "ADORABLE",
    .rule = ball_rule{5, 8, true},
    .flags = flag_range{195, 207},
    .round_setup = arm_random_bonus_draw,
    .ghost_zeros = true,
    .prizes = prizes(),
}};

}  // namespace
