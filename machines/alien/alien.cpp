// The Alien table: the dispenser's alarm 2 looks for runs 5 frames after each ball leaves the
// table, and the round ends 10 frames after the last ball, once that detection has seen it.
#include "core/dispenser.h"
#include "core/dispenser_end.h"
#include "core/game.h"
#include "core/machine.h"
#include "machines/machine_kit.h"
#include "core/table_hooks.h"
#include "holes/number_runs.h"

namespace {

using engine::rgb;

using namespace prize_kit;

constexpr int run_detection_after = 5;

void ball_gone(pinball_game& game) {
    for (disepensador* d : game.each<disepensador>()) d->alarm[2] = run_detection_after;
}

void room_start(pinball_game& game) {
    for (int i = 1; i <= 20; ++i) game.g.Numinic[static_cast<std::size_t>(i)] = 0;
}

[[maybe_unused]] const bool plugged = [] {
    hooks().alien_system = [] { Alien_System(game()); };
    return true;
}();

// Line 1, then the runs, all adding, each with its flag.
prize_table prizes() {
    std::vector<prize_row> rows{add(1, 3, 50, 177)};
    append(rows, run_rows(10, 17, prize_effect::add, 178));
    return {.rows = rows};
}

// Only the four holes without a number raise a line.
const sheet_lines alien_lines = {
    {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {1}, {1}, {1}, {1}, {}, {}, {}, {}, {},
};

room_spec room() {
    using namespace room_kit;
    return table(true, with(holes(20), {lamps("l", id_range(1, 4)), ids("numero_detect", "nim", id_range(1, 16)),
                                        ids("numero_detect", "idexd", id_range(1, 8))}));
}

const machine_registrar registered{{
    .mesa = 18,
    .name = "Alien",
    .room = "Pinball_Alien",
    .tile = 8,
    .title = "ALIENÍGENAS",
    .rule = ball_rule{6, 10, false},
    .flags = flag_range{177, 185},
    .end = dispenser_end_path(0, 10),
    .room_start = room_start,
    .voices = true,
    .ball_gone = ball_gone,
    .ghost_zeros = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{alien_lines, number_layout::standard, after_row::nothing},
    .labels = hole_label_style::numbers,
    .run_window = 4,
    .drawing = hole_drawing_rule{.hint_limit = 11, .threshold = line_thresholds({{1, 1, 3}})},
    .holes = hole_look{rgb(66, 96, 118), rgb(18, 28, 42), rgb(170, 255, 210), rgb(0, 6, 4), rgb(10, 52, 32),
                       rgb(100, 255, 150), rgb(255, 170, 20), rgb(80, 210, 255), rgb(100, 255, 150), rgb(255, 60, 200),
                       rgb(10, 32, 34), rgb(100, 255, 150), rgb(210, 255, 226), rgb(0, 34, 10)},
    .pieces = room(),
    .board = board_look{.sprite = "stablero_18", .base = 17},
}};

}  // namespace
