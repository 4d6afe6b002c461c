// The Misterio table: every new ball sets the holes shuffling their numbers.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

prize_table prizes() {
    return {.rows = {add(1, 3, 5, 109), add(2, 3, 10, 110), add(3, 3, 15, 111), add(4, 3, 25, 112),
                     add(5, 3, 50, 113)}};
}

// One line per identity, in turn 1..5.
const sheet_lines misterio_lines = {
    {},
    {1}, {2}, {3}, {4}, {5}, {1}, {2}, {3}, {4}, {5},
    {1}, {2}, {3}, {4}, {5}, {1}, {2}, {3}, {4}, {5},
};

room_spec room() {
    using namespace room_kit;
    return table(true, with(holes(20), {lamps("l", id_range(1, 20))}));
}

// Number 13 is repeated by the tile's look, and the room name by the background and the lamp room,
// so they have to change together. Objects of one file are initialised from top to bottom, so
// misterio_lines already has its rows when the sheet takes it.
const machine_registrar registered{{
    .mesa = 13,
    .name = "Misterio",
    .room = "Pinball_Misterio",
    .tile = 7,
    .title = "MISTERIO",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{109, 113},
    .shuffles_holes = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{misterio_lines, number_layout::none, after_row::nothing},
    .labels = hole_label_style::misterio,
    .drawing = hole_drawing_rule{.hint_limit = 7,
                                 .run_hint_base = false,
                                 .threshold = line_thresholds({{1, 5, 3}}),
                                 .layer = hole_drawing_rule::shuffle},
    .free_lines = {{{1, 5}, {}, {}}},
    .holes = hole_look{rgb(116, 96, 226), rgb(38, 20, 110), rgb(186, 242, 255), rgb(2, 2, 16), rgb(30, 36, 104),
                       rgb(120, 232, 255), rgb(255, 170, 30), rgb(120, 255, 200), rgb(60, 220, 90), rgb(255, 60, 200),
                       rgb(22, 16, 66), rgb(120, 220, 255), rgb(208, 246, 255), rgb(8, 0, 40)},
    .pieces = room(),
}};

}  // namespace
