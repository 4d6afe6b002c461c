// The Halloween table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// No runs; line 9 sets two flags; lines 11 to 14.
prize_table prizes() {
    auto rows = nine_lines(4, 3, lines_low, 39);
    rows[8].flags = {47, 48};
    append(rows, {add(11, 3, 20, 49), add(12, 3, 10, 50), add(13, 3, 30, 51), add(14, 3, 40, 52)});
    return {.rows = rows};
}

// 777's lines plus one of the lines 11..14 on every numbered hole.
const sheet_lines halloween_lines = {
    {},
    {1, 7, 12}, {2, 4, 11}, {1, 5, 13}, {3, 4, 12}, {1, 6, 11}, {2, 7, 14}, {2, 8, 12}, {2, 3, 6, 14},
    {1, 4, 5, 13}, {3, 4, 6, 11}, {1, 8, 14}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9},
    {3, 8, 13}, {1, 2, 11}, {4, 8, 13}, {6, 7, 14}, {5, 7, 12},
};

room_spec room() {
    using namespace room_kit;
    // The lamp numbers skip 45 to 50: 44 lamps in the first range and 16 in the second make 60.
    return table(true, with(holes(20), {lamps("l", join(id_range(1, 44), id_range(51, 66)))}));
}

// Building this object calls prizes() and room() during static initialisation. It also reads
// `halloween_lines`, which has to stay above it, because objects in one source file are
// initialised in the order they are defined.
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
    .sheet = scoring_sheet{halloween_lines, number_layout::standard, after_row::clear},
    .labels = hole_label_style::halloween,
    .drawing = hole_drawing_rule{.hint_limit = 9,
                                 .bonus_mark = true,
                                 .threshold = line_thresholds({{1, 8, 4}, {9, 9, 3}, {11, 14, 3}})},
    .free_lines = {{{1, 8}, {}, {}}},
    .holes = hole_look{rgb(250, 128, 22), rgb(104, 38, 0), rgb(255, 214, 130), rgb(6, 0, 12), rgb(52, 16, 72),
                       rgb(255, 170, 40), rgb(150, 255, 60), rgb(80, 230, 255), rgb(150, 255, 60), rgb(120, 40, 160),
                       rgb(34, 10, 44), rgb(255, 140, 30), rgb(255, 226, 170), rgb(16, 0, 8)},
    .pieces = room(),
}};

}  // namespace
