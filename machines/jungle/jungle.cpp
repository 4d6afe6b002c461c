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

const sheet_lines jungle_lines = {
    {},
    {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 6}, {1, 5}, {3, 4},
    {1, 8}, {4, 5, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
};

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
    .sheet = scoring_sheet{jungle_lines, number_layout::standard, after_row::runs_then_clear},
    .labels = hole_label_style::numbers,
    .run_window = 4,
    .drawing = hole_drawing_rule{.hint_limit = 6, .threshold = line_thresholds({{1, 9, 3}})},
    .free_lines = {{{1, 8}, {}, {}}},
}};

}  // namespace
