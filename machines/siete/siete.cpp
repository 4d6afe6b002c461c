// The 777 table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// Runs 4 to 11 or more, then the nine lines.
prize_table prizes() {
    // Eight rows, 10 to 17, one for each run length from 4 up to the open-ended 11.
    auto rows = run_rows(10, 17);
    // Nine lines counted from 19 fill 19 to 27, the span given as flag_range in the registration.
    append(rows, nine_lines(4, 3, lines_high, 19));
    return {.rows = rows};
}

room_spec room() {
    using namespace room_kit;
    // The `l` and `n` prefixes are the ones the lamp boards pass to their builder, so the names
    // must match in both places.
    return table(true, with(holes(20), {lamps("l", id_range(1, 44)), lamps("n", id_range(1, 16))}));
}

// prizes() and room() run while this object is being built in static initialisation, so they must
// not lean on objects of other source files that may not be built yet. The run window of 4 goes
// with the shortest run in the prize rows.
const machine_registrar registered{{
    .mesa = 3,
    .name = "777",
    .room = "Pinball_777",
    .tile = 2,
    .title = "777",
    .rule = ball_rule{4, 6, true},
    .flags = flag_range{19, 27},
    .round_setup = arm_random_bonus_draw,
    .voices = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{lines_777(), number_layout::standard, after_row::runs_then_clear},
    .labels = hole_label_style::numbers,
    .run_window = 4,
    .drawing = hole_drawing_rule{.hint_limit = 7,
                                 .bonus_mark = true,
                                 .threshold = line_thresholds({{1, 8, 4}, {9, 9, 3}})},
    .free_lines = {{{1, 8}, {1, 8}, {1, 8}}},
    .holes = hole_look{rgb(206, 206, 216), rgb(86, 86, 98), rgb(255, 255, 255), rgb(18, 0, 4), rgb(86, 8, 18),
                       rgb(255, 212, 70), rgb(255, 150, 10), rgb(70, 220, 255), rgb(60, 220, 90), rgb(255, 215, 60),
                       rgb(150, 10, 22), rgb(255, 220, 100), rgb(255, 244, 210), rgb(58, 0, 6)},
    .pieces = room(),
}};

}  // namespace
