// The Rock table: a random-bonus draw at every round start.
#include "core/machine.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// Runs from 5, five lines, the four jackpot sets.
prize_table prizes() {
    using F = prize_family;
    // The 14 is also first_line in the run rule of the registration below, so the two have to
    // change together.
    auto rows = run_rows(14, 20);
    // The last arguments run from 208 to 216 without a gap over both groups, the same span as
    // flag_range in the registration.
    append(rows, {add(1, 7, 10, 208), add(2, 7, 20, 209), add(3, 7, 30, 210), add(4, 7, 50, 211),
                  add(9, 5, 90, 212)});
    // Mini counts to 4 and the other families to 5, as many as each has in rock_lamps.
    append(rows, {add_all(F::Mini, 1, 4, 25, 213), add_all(F::Minor, 1, 5, 50, 214),
                  add_all(F::Mayor, 1, 5, 100, 215), add_all(F::Grand, 1, 5, 200, 216)});
    return {.rows = rows};
}

// Entry 0 is empty so that entries 1 to 20 can be indexed by hole number; keep all 21 entries even
// where a hole has no line.
const sheet_lines rock_lines = {
    {},
    {2, 3}, {1, 3, 9}, {1, 2}, {1, 2}, {2, 3, 9}, {1, 3}, {3, 4, 9}, {}, {1, 2, 3}, {},
    {3, 4, 9}, {4}, {1, 2}, {1, 2}, {4}, {1, 2, 4}, {}, {1, 2, 4}, {3, 4, 9}, {3, 4, 9},
};

using J = jackpot_lamp;
// Indexed like rock_lines, with an empty entry 0. Each family and number pair stands in exactly
// one entry: hole 14 alone holds Mini 2 and Mini 4, while hole 6 holds one lamp from each of three
// families.
const std::vector<std::vector<jackpot_lamp>> rock_lamps = {
    {},
    {{J::Grand, 1}},
    {},
    {},
    {},
    {},
    {{J::Minor, 5}, {J::Mayor, 5}, {J::Grand, 2}},
    {},
    {{J::Mini, 1}, {J::Minor, 1}, {J::Mayor, 1}},
    {},
    {{J::Mini, 3}, {J::Minor, 3}, {J::Grand, 4}},
    {},
    {{J::Mayor, 2}, {J::Grand, 3}},
    {{J::Minor, 4}, {J::Mayor, 4}},
    {{J::Mini, 2}, {J::Mini, 4}, {J::Minor, 2}},
    {{J::Mayor, 3}},
    {},
    {{J::Grand, 5}},
    {},
    {},
    {},
};

// The 57 `r` lamps and 16 `n` lamps must agree with the ids the lamp boards use, whose last `r` id
// is 57.
room_spec room() {
    using namespace room_kit;
    return table(true, with(holes(20), {lamps("r", id_range(1, 57)), lamps("n", id_range(1, 16))}));
}

// Built during static initialisation, in the order of definition within the file, so rock_lines
// and rock_lamps must stay above this object, which reads them.
const machine_registrar registered{{
    .mesa = 21,
    .name = "Rock",
    .room = "Pinball_Rock",
    .tile = 12,
    .title = "ROCK",
    .rule = ball_rule{7, 9, true},
    .flags = flag_range{208, 216},
    .round_setup = arm_random_bonus_draw,
    .ghost_zeros = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{rock_lines, number_layout::standard, after_row::clear_then_cute_runs, rock_lamps},
    .labels = hole_label_style::rock,
    .run_window = 5,
    .drawing = hole_drawing_rule{.hint_limit = 10,
                                 .bonus_mark = true,
                                 .threshold = line_thresholds({{1, 4, 7}, {9, 9, 5}}),
                                 .layer = hole_drawing_rule::jackpot_hints},
    .free_lines = {{{1, 2}, {3, 4}, {}}},  // two different lines, always
    .runs = run_rule{.shortest = 5, .first_line = 14},
    .holes = hole_look{rgb(48, 42, 62), rgb(10, 8, 16), rgb(255, 80, 206), rgb(4, 0, 8), rgb(44, 10, 64),
                       rgb(255, 80, 206), rgb(255, 226, 30), rgb(60, 232, 255), rgb(60, 220, 90), rgb(255, 60, 60),
                       rgb(22, 0, 34), rgb(255, 64, 204), rgb(206, 252, 255), rgb(46, 0, 70)},
    .pieces = room(),
}};

}  // namespace
