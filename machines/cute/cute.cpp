// The Cute table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// Runs from 5, then thirteen lines.
prize_table prizes() {
    auto rows = run_rows(14, 20);
    constexpr std::array<double, 12> m{1, 2, 4, 6, 8, 10, 15, 20, 30, 40, 50, 80};
    for (int i = 1; i <= 12; ++i) rows.push_back(add(i, 4, m[static_cast<std::size_t>(i - 1)], 194 + i));
    rows.push_back(add(13, 5, 90, 207));
    return {.rows = rows};
}

// Entry 0 is left empty so that counting starts at 1. Twenty-six entries follow it, as many as
// `holes(26)` places in the room, and they hold line numbers from 1 to 13.
const sheet_lines cute_lines = {
    {},
    {1, 2, 9}, {3, 5, 13}, {1, 2, 6}, {1, 4, 5}, {2, 7, 13}, {1, 3, 9}, {3, 10, 13},
    {3, 4, 7, 12}, {5, 6, 8, 11}, {4, 5, 7, 12}, {2, 10, 13}, {5, 6, 10, 11}, {2, 4, 7, 11},
    {1, 3, 4, 11}, {3, 6, 9, 11}, {1, 4, 10, 12}, {1, 2, 8}, {1, 3, 4, 12}, {1, 2, 8},
    {3, 5, 10, 12}, {2, 8, 9}, {3, 6, 7}, {2, 5, 13}, {1, 4, 13}, {2, 3, 7}, {6, 8, 9},
};

// Its two decorations stand hidden from their creation on.
room_spec room() {
    using namespace room_kit;
    room_spec r = table(true, with(holes(26), {lamps("c", id_range(1, 66)), lamps("n", id_range(1, 16))}));
    r.hidden = 2;
    return r;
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
    .sheet = scoring_sheet{cute_lines, number_layout::cute, after_row::clear_then_cute_runs},
    .labels = hole_label_style::cute,
    .run_window = 5,
    .drawing = hole_drawing_rule{.hint_limit = 9,
                                 .bonus_mark = true,
                                 .threshold = line_thresholds({{1, 12, 4}, {13, 13, 5}})},
    .free_lines = {{{1, 5}, {6, 10}, {11, 13}}},  // three different lines, always
    .runs = run_rule{.shortest = 5, .first_line = 14, .clear_first = 14},  // fruta_10..fruta_13 are prize lines
    .holes = hole_look{rgb(255, 166, 212), rgb(192, 92, 152), rgb(255, 244, 252), rgb(40, 10, 50), rgb(118, 64, 150),
                       rgb(255, 122, 184), rgb(255, 150, 0), rgb(40, 200, 255), rgb(120, 220, 120), rgb(255, 120, 180),
                       rgb(255, 255, 255), rgb(240, 110, 170), rgb(176, 48, 124), rgb(255, 255, 255)},
    .pieces = room(),
}};

}  // namespace
