// The Monkey table: the round start plays its own jingle before the gift sound.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// Runs 4 to 11 or more, then the nine lines.
prize_table prizes() {
    // The span 10 to 17 holds eight numbers, one for each run length from 4 to 11, and begins
    // right after the flag range 1 to 9, so the two do not overlap. The runs stay ahead of the
    // lines in the list.
    auto rows = run_rows(10, 17);
    append(rows, nine_lines(3, 3, lines_low, 1));
    return {.rows = rows};
}

room_spec room() {
    using namespace room_kit;
    return table(false, with(holes(20), {lamps("l", id_range(1, 36)), lamps("n", id_range(1, 16))}));
}

// The run window of 4 agrees with the shortest run in the prize rows. Number 1 is repeated by the
// tile's look and the room name by the background theme, so change them together.
const machine_registrar registered{{
    .mesa = 1,
    .name = "Monkey",
    .room = "Pinball_Monkey",
    .tile = 0,
    .title = "MONO LOCO",
    .rule = ball_rule{4, 4, false},
    .flags = flag_range{1, 9},
    .start_sounds = {"inicio", "aregalo"},
    .voices = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{monkey_lines(), number_layout::standard, after_row::runs_then_clear},
    .labels = hole_label_style::numbers,
    .run_window = 4,
    .drawing = hole_drawing_rule{.hint_limit = 5, .threshold = line_thresholds({{1, 9, 3}})},
    .holes = hole_look{rgb(214, 160, 60), rgb(104, 64, 18), rgb(255, 232, 150), rgb(8, 5, 2), rgb(62, 38, 14),
                       rgb(255, 214, 80), rgb(255, 70, 30), rgb(70, 220, 255), rgb(60, 220, 90), rgb(255, 60, 60),
                       rgb(118, 70, 28), rgb(255, 214, 60), rgb(255, 244, 200), rgb(58, 28, 6)},
    .pieces = room(),
}};

}  // namespace
