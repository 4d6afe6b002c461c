// The Jungle table.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// Runs 4 to 11 or more, then the nine lines.
prize_table prizes() {
    // The runs are built first and the nine lines appended, so the rows keep that order.
    auto rows = run_rows(10, 17);
    append(rows, nine_lines(3, 3, lines_low, 10));
    return {.rows = rows};
}

// The empty first entry lets the index run from 1 to 20, like the ids from holes(20); entry 12,
// for example, is {4, 5, 9}. Entries 8, 9, 10, 13 and 14 differ from monkey_lines(), so the shared
// table cannot replace this one.
const sheet_lines jungle_lines = {
    {},
    {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 6}, {1, 5}, {3, 4},
    {1, 8}, {4, 5, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
};

room_spec room() {
    using namespace room_kit;
    // Passing true gives the buttons ids 1 to 3 instead of 1 and 2, and the stoppers stay at their
    // default {1, 2, 2}.
    return table(true, with(holes(20), {lamps("l", id_range(1, 36)), lamps("n", id_range(1, 16))}));
}

// Built during static initialisation, so jungle_lines has to stay defined above it.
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
    .holes = hole_look{rgb(110, 168, 64), rgb(30, 70, 20), rgb(210, 245, 130), rgb(3, 12, 3), rgb(30, 62, 26),
                       rgb(190, 255, 100), rgb(255, 170, 20), rgb(70, 220, 255), rgb(255, 210, 40), rgb(220, 40, 40),
                       rgb(24, 74, 32), rgb(200, 240, 90), rgb(255, 255, 255), rgb(8, 36, 10)},
    .pieces = room(),
}};

}  // namespace
